/*
 * Paints the picture last given to SetPicture, which only stores a copy and asks for a redraw.
 * draw() then fills the background, puts either the fitted picture or the message into the clipped
 * picture area, and adds the frame and the caption. Shapes go through FLTK's matrix at fractional
 * coordinates, while texts follow at rounded window pixels.
 */
#include "PreviewPane.h"

#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>

#include "Fonts.h"
#include "Utf8.h"

namespace {

Fl_Color Rgb(const TRgb& c) {
  return fl_rgb_color(static_cast<uchar>(c.r), static_cast<uchar>(c.g), static_cast<uchar>(c.b));
}

void Vertices(const std::vector<TPreviewPoint>& points) {
  for (const TPreviewPoint& p : points) fl_vertex(p.x, p.y);
}

void DrawText(const TPicText& t) {
  // FLTK draws texts at whole pixel sizes; a text below one pixel is not drawn at all.
  const int size = static_cast<int>(std::lround(t.height));
  if (size < 1) return;
  fl_font(FaceFont(PreviewFontFace(t.font, FontInstalled(t.font))), size);
  const int angle = static_cast<int>(std::lround(t.angle));
  for (const TPicGlyph& g : t.glyphs) {
    fl_draw(angle, ToUtf8(g.text).c_str(), static_cast<int>(std::lround(g.at.x)),
            static_cast<int>(std::lround(g.at.y)));
  }
}

}  // namespace

TPreviewPane::TPreviewPane()
    : Fl_Widget(PreviewPaneRect().left, PreviewPaneRect().top, PreviewPaneRect().width,
                PreviewPaneRect().height) {}

void TPreviewPane::SetPicture(const TPicture& picture) {
  picture_ = picture;
  redraw();
}

void TPreviewPane::draw() {
  const TWindowDesc& win = WindowLayout();
  fl_color(Rgb(win.background));
  fl_rectf(x(), y(), w(), h());
  // Layout positions are relative to the client area, the window's own coordinates.
  const TRect r = PreviewPictureRect();
  fl_color(Rgb(PreviewBackground()));
  fl_rectf(r.left, r.top, r.width, r.height);
  fl_push_clip(r.left, r.top, r.width, r.height);
  if (picture_.message.empty()) {
    DrawPicture(r.left, r.top, r.width, r.height);
  } else {
    DrawMessage(r.left, r.top, r.width, r.height);
  }
  fl_pop_clip();
  fl_color(FL_DARK3);
  // The frame lies one pixel outside the picture area, so it has to wait until the clip is popped.
  fl_rect(r.left - 1, r.top - 1, r.width + 2, r.height + 2);

  const TRect c = PreviewCaptionRect();
  fl_color(FL_FOREGROUND_COLOR);
  fl_font(FontFor(win.font.name), win.font.pixels);
  fl_push_clip(c.left, c.top, c.width, c.height);
  // The last 0 turns off FLTK's @ symbols, so an @ in the caption is drawn as a plain character.
  fl_draw(ToUtf8(picture_.caption).c_str(), c.left, c.top, c.width, c.height, FL_ALIGN_CENTER,
          nullptr, 0);
  fl_pop_clip();
}

void TPreviewPane::DrawPicture(int left, int top, int width, int height) const {
  const TPicture p = Fitted(picture_, width, height);
  fl_push_matrix();
  fl_translate(left, top);
  fl_line_style(FL_SOLID, 1);
  // Measured lines and arcs go first, so the picture's other lines paint over them where they
  // meet.
  for (const bool measured : {true, false}) {
    fl_color(Rgb(measured ? p.measuredColour : p.colour));
    for (const TPicLine& l : p.lines) {
      if (l.measured != measured) continue;
      fl_begin_line();
      fl_vertex(l.p1.x, l.p1.y);
      fl_vertex(l.p2.x, l.p2.y);
      fl_end_line();
    }
    for (const TPicArc& a : p.arcs) {
      if (a.measured != measured) continue;
      // A full circle is a closed loop or a filled disc. A shorter sweep is an open line: start 30
      // and sweep 90 run from 30 to 120 degrees.
      if (a.sweep >= 360) {
        a.filled ? fl_begin_polygon() : fl_begin_loop();
        fl_circle(a.centre.x, a.centre.y, a.r);
        a.filled ? fl_end_polygon() : fl_end_loop();
      } else {
        fl_begin_line();
        fl_arc(a.centre.x, a.centre.y, a.r, a.start, a.start + a.sweep);
        fl_end_line();
      }
    }
  }
  // The colour is still p.colour from the second pass, and polygons, curves and points rely on
  // that.
  for (const TPicPolygon& g : p.polygons) {
    if (g.closed && g.filled) {
      fl_begin_complex_polygon();
      Vertices(g.points);
      fl_end_complex_polygon();
    }
    // The outline too, so that a filled marker keeps its edge.
    g.closed ? fl_begin_loop() : fl_begin_line();
    Vertices(g.points);
    g.closed ? fl_end_loop() : fl_end_line();
  }
  for (const TPicCurve& c : p.curves) {
    fl_begin_line();
    fl_curve(c.points[0].x, c.points[0].y, c.points[1].x, c.points[1].y, c.points[2].x,
             c.points[2].y, c.points[3].x, c.points[3].y);
    fl_end_line();
  }
  // The picture's dot: the dialog's pixels are those at 96 dpi.
  for (const TPreviewPoint& pt : p.points) {
    fl_begin_polygon();
    // pointDot is a diameter and fl_circle takes a radius: a dot of 4 gives 2.
    fl_circle(pt.x, pt.y, p.pointDot / 2);
    fl_end_polygon();
  }
  fl_pop_matrix();
  // Texts are drawn at whole pixels, unaffected by the matrix.
  for (TPicText t : p.texts) {
    // t is a copy, so p stays unchanged. With left at 400, a glyph at x 12 moves to 412.
    for (TPicGlyph& g : t.glyphs) g.at = {g.at.x + left, g.at.y + top};
    DrawText(t);
  }
}

void TPreviewPane::DrawMessage(int left, int top, int width, int height) const {
  const TWindowDesc& win = WindowLayout();
  fl_color(FL_FOREGROUND_COLOR);
  fl_font(FontFor(win.font.name), win.font.pixels);
  const std::vector<std::u16string> lines = PreviewMessageLines(picture_.message);
  const int lineHeight = fl_height();
  // Centres the block of lines: three lines of 16 in a height of 200 take 48 and start 76 below
  // top.
  int y = top + (height - lineHeight * static_cast<int>(lines.size())) / 2;
  for (const std::u16string& line : lines) {
    fl_draw(ToUtf8(line).c_str(), left, y, width, lineHeight, FL_ALIGN_CENTER, nullptr, 0);
    y += lineHeight;
  }
}
