/*
 * Works out the window's geometry, fonts and message texts, mostly from the layout table, in
 * functions that keep no state. The preview rectangles build on one another: the pane gives the
 * picture, the picture gives the caption, and the picture's width decides where a message wraps.
 */
#include "FrontEnd.h"

#include <algorithm>

#include "../../helpers/MyFunc.h"

namespace {

// The picture's inset from the pane's edges.
constexpr int kPaneInset = 8;

}  // namespace

int BandTop(TBand band) {
  const TWindowDesc& w = WindowLayout();
  return band == TBand::Bottom ? w.clientHeight - w.bottomBandHeight : 0;
}

TFontDesc LabelFont(const TLabel& label) {
  return label.font.pixels != 0 ? label.font : WindowLayout().font;
}

std::u16string JoinedLines(const std::vector<std::u16string>& lines,
                           std::u16string_view lineBreak) {
  std::u16string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += lineBreak;
    text += lines[i];
  }
  return text;
}

const TControlDesc& ControlWithRole(TRole role) {
  const std::vector<TControlDesc>& v = ControlLayout();
  // The first matching row wins; the table must hold one, because the result is dereferenced
  // unchecked.
  return *std::find_if(v.begin(), v.end(),
                       [role](const TControlDesc& c) { return c.role == role; });
}

TMessageIcon IconOf(TMessageKind kind) {
  switch (kind) {
    case TMessageKind::Plain:
      return TMessageIcon::Warning;
    case TMessageKind::Error:
      return TMessageIcon::Error;
    case TMessageKind::Confirmation:
      break;
  }
  return TMessageIcon::Information;
}

int ClientWidth(bool paneOpen) {
  const TWindowDesc& w = WindowLayout();
  return w.clientWidth + (paneOpen ? w.previewWidth : 0);
}

TRect PreviewPaneRect() {
  const TWindowDesc& w = WindowLayout();
  return {w.clientWidth, 0, w.previewWidth, w.clientHeight};
}

TRect PreviewPictureRect() {
  const TRect pane = PreviewPaneRect();
  // The height loses the inset twice: 8 pixels above the picture and 8 between it and the caption.
  return {pane.left + kPaneInset, kPaneInset, pane.width - 2 * kPaneInset,
          BandTop(TBand::Bottom) - 2 * kPaneInset};
}

TRect PreviewCaptionRect() {
  const TRect picture = PreviewPictureRect();
  return {picture.left, BandTop(TBand::Bottom), picture.width, WindowLayout().bottomBandHeight};
}

TRgb PreviewBackground() {
  return {255, 255, 255};
}

std::u16string PreviewFontFace(const std::u16string& drawingFont, bool installed) {
  return installed && !drawingFont.empty() ? drawingFont : std::u16string(u"ＭＳ ゴシック");
}

std::vector<std::u16string> PreviewMessageLines(const std::u16string& message) {
  // Half-width characters that fit the picture's width: half the font's height each.
  const int room = PreviewPictureRect().width * 2 / WindowLayout().font.pixels;
  // Starting with one empty line keeps back() valid; an empty message returns that single line.
  std::vector<std::u16string> lines(1);
  int used = 0;
  for (const char16_t c : message) {
    if (c == u'\n') {
      lines.emplace_back();
      used = 0;
      continue;
    }
    // The second half of a surrogate pair stays with the first.
    const bool trail = c >= 0xDC00 && c <= 0xDFFF;
    const int width = trail ? 0 : IsHalfWidthUnit(c) ? 1 : 2;
    // With room 21 and 20 used, a half-width character still fits but a full-width one wraps. A
    // character wider than the whole room stays on its empty line, so no blank line precedes it.
    if (used + width > room && !lines.back().empty()) {
      lines.emplace_back();
      used = 0;
    }
    lines.back() += c;
    used += width;
  }
  return lines;
}

TRect PulledOnScreen(const TRect& window, const TRect& work) {
  TRect r = window;
  // The left edge is applied last and wins: in a work area from 0 to 1920, a window 2000 wide gets
  // min -80, then max 0.
  r.left = std::max(work.left, std::min(r.left, work.left + work.width - r.width));
  r.top = std::max(work.top, std::min(r.top, work.top + work.height - r.height));
  return r;
}
