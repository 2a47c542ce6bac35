// The SVG picture of one run, painted from its TPicture.
//
// Coordinates are written in drawing units with y negated, so the drawing's y axis points up
// while texts keep reading the right way round (a flip transform would mirror them). Numbers are
// written with std::to_chars: shortest round-trip form, independent of the user's locale.
#include "Svg.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "helpers/platform/Platform.h"

namespace {

constexpr double kPictureSize = 800;  // pixels along the picture's longer side
constexpr double kStrokePixels = 1.5;
const char* const kFonts = "IPAGothic, MS Gothic, sans-serif";

std::string Num(double v) {
  char buf[32];
  // Adding 0 turns -0 into 0, which a negated y of 0 would otherwise write.
  const auto r = std::to_chars(buf, buf + sizeof buf, v + 0.0);
  return std::string(buf, r.ptr);
}

// A point as SVG coordinates: x and the negated y.
std::string Xy(const TPreviewPoint& p) {
  return Num(p.x) + "," + Num(-p.y);
}

std::string Escape(std::u16string_view text) {
  std::string out;
  for (const char c : EncodeUtf8(text)) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Colour(const TRgb& c) {
  static const char* const hex = "0123456789abcdef";
  std::string out = "#";
  for (int v : {c.r, c.g, c.b}) {
    v = std::clamp(v, 0, 255);
    out += hex[v >> 4];
    out += hex[v & 15];
  }
  return out;
}

std::string Fill(bool filled) {
  return filled ? " fill=\"currentColor\"" : "";
}

std::string Line(const TPicLine& l) {
  return std::string("<line") + (l.measured ? " class=\"measured\"" : "") + " x1=\"" + Num(l.p1.x) +
         "\" y1=\"" + Num(-l.p1.y) + "\" x2=\"" + Num(l.p2.x) + "\" y2=\"" + Num(-l.p2.y) +
         "\"/>\n";
}

std::string Arc(const TPicArc& a) {
  if (a.sweep >= 360) {
    return "<circle" + Fill(a.filled) + " cx=\"" + Num(a.centre.x) + "\" cy=\"" + Num(-a.centre.y) +
           "\" r=\"" + Num(a.r) + "\"/>\n";
  }
  // Counter-clockwise in the drawing is the negative sweep of SVG's y-down frame.
  return "<path d=\"M" + Xy(a.from) + " A" + Num(a.r) + "," + Num(a.r) + " 0 " +
         (a.sweep > 180 ? "1" : "0") + ",0 " + Xy(a.to) + "\"/>\n";
}

std::string Polygon(const TPicPolygon& p) {
  std::string out =
      std::string(p.closed ? "<polygon" : "<polyline") + Fill(p.filled) + " points=\"";
  for (size_t i = 0; i < p.points.size(); ++i) out += (i ? " " : "") + Xy(p.points[i]);
  return out + "\"/>\n";
}

std::string Curve(const TPicCurve& c) {
  return "<path d=\"M " + Xy(c.points[0]) + " C" + Xy(c.points[1]) + " " + Xy(c.points[2]) + " " +
         Xy(c.points[3]) + "\"/>\n";
}

std::string Text(const TPicText& t) {
  std::string out = "<text fill=\"currentColor\" stroke=\"none\" x=\"" + Num(t.at.x) + "\" y=\"" +
                    Num(-t.at.y) + "\" font-size=\"" + Num(t.height) + "\"";
  if (!t.font.empty()) out += " font-family=\"" + Escape(t.font) + ", " + kFonts + "\"";
  if (t.length > 0) {
    out += " textLength=\"" + Num(t.length) + "\" lengthAdjust=\"spacingAndGlyphs\"";
  }
  // SVG turns clockwise with y down; the drawing turns counter-clockwise with y up.
  return out + " transform=\"rotate(" + Num(-t.angle) + " " + Num(t.at.x) + " " + Num(-t.at.y) +
         ")\">" + Escape(t.text) + "</text>\n";
}

std::string Header(double width, double height, const std::string& viewBox,
                   const std::string& background) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         Num(std::round(width)) + "\" height=\"" + Num(std::round(height)) + "\" viewBox=\"" +
         viewBox + "\">\n" + background;
}

std::string CaptionOnly(std::u16string_view message) {
  return Header(kPictureSize, 120, "0 0 800 120",
                "<rect width=\"800\" height=\"120\" fill=\"white\"/>\n") +
         "<text x=\"400\" y=\"66\" font-size=\"20\" text-anchor=\"middle\" font-family=\"" +
         kFonts + "\">" + Escape(message) + "</text>\n</svg>\n";
}

}  // namespace

std::string PictureSvg(const TPicture& picture) {
  if (!picture.message.empty()) return CaptionOnly(picture.message);
  const TPicBox e = Extent(picture);
  if (e.Empty()) return CaptionOnly(u"");

  const double margin = Margin(e);
  const double w = e.x2 - e.x1, h = e.y2 - e.y1;
  const double vx = e.x1 - margin, vy = -e.y2 - margin, vw = w + 2 * margin, vh = h + 2 * margin;
  const double pixel = std::max(vw, vh) / kPictureSize;

  std::string measured, drawn;
  for (const TPicLine& l : picture.lines) (l.measured ? measured : drawn) += Line(l);
  for (const TPicArc& a : picture.arcs) (a.measured ? measured : drawn) += Arc(a);
  for (const TPicPolygon& p : picture.polygons) drawn += Polygon(p);
  for (const TPicCurve& c : picture.curves) drawn += Curve(c);
  // A point is the picture's dot; a pixel at 96 dpi is one of the view's pixels.
  for (const TPreviewPoint& p : picture.points) {
    drawn += "<circle class=\"point\" fill=\"currentColor\" cx=\"" + Num(p.x) + "\" cy=\"" +
             Num(-p.y) + "\" r=\"" + Num(picture.pointDot / 2 * pixel) + "\"/>\n";
  }
  for (const TPicText& t : picture.texts) drawn += Text(t);

  const std::string colour = Colour(picture.colour);
  return Header(vw / pixel, vh / pixel, Num(vx) + " " + Num(vy) + " " + Num(vw) + " " + Num(vh),
                "<rect x=\"" + Num(vx) + "\" y=\"" + Num(vy) + "\" width=\"" + Num(vw) +
                    "\" height=\"" + Num(vh) + "\" fill=\"white\"/>\n") +
         "<g fill=\"none\" stroke-width=\"" + Num(kStrokePixels * pixel) + "\">\n" +
         "<g stroke=\"" + Colour(picture.measuredColour) + "\">\n" + measured + "</g>\n" +
         "<g stroke=\"" + colour + "\" color=\"" + colour + "\" font-family=\"" + kFonts + "\">\n" +
         drawn + "</g>\n</g>\n</svg>\n";
}
