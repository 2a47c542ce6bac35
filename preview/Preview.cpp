// The SVG picture of one run: the host's environment from the run's exchange object, the run's
// records read back the way the host will, and what arrived drawn.
//
// Coordinates are written in drawing units with y negated, so the drawing's y axis points up
// while texts keep reading the right way round (a flip transform would mirror them). Numbers are
// written with std::to_chars: shortest round-trip form, independent of the user's locale.
#include "Preview.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

#include "helpers/platform/Platform.h"
#include "tool/Generator.h"

namespace {

constexpr double kPictureSize = 800;  // pixels along the picture's longer side
constexpr double kStrokePixels = 1.5;
constexpr double kMarginShare = 0.08;  // margin on each side, share of the longer extent
const char* const kMeasuredColour = "#808080";
const char* const kFonts = "IPAGothic, MS Gothic, sans-serif";

std::string Num(double v) {
  char buf[32];
  // Adding 0 turns -0 into 0, which a negated y of 0 would otherwise write.
  const auto r = std::to_chars(buf, buf + sizeof buf, v + 0.0);
  return std::string(buf, r.ptr);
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

std::string Colour(int rgb) {
  static const char* const hex = "0123456789abcdef";
  std::string out = "#";
  for (int shift : {0, 8, 16}) {  // red + green × 256 + blue × 65536
    const int v = (rgb >> shift) & 255;
    out += hex[v >> 4];
    out += hex[v & 15];
  }
  return out;
}

// The SVG elements of the picture with the extent they cover.
class TPicture {
 public:
  void Line(double x1, double y1, double x2, double y2, const char* cls) {
    if (!Finite({x1, y1, x2, y2})) return;
    Cover(x1, y1);
    Cover(x2, y2);
    body_ += "<line";
    if (cls) body_ += std::string(" class=\"") + cls + "\"";
    body_ += " x1=\"" + Num(x1) + "\" y1=\"" + Num(-y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" +
             Num(-y2) + "\"/>\n";
  }

  void Marker(const TMarkerShape& m) {
    for (const TPreviewPoint& p : m.points) {
      if (!Finite({p.x, p.y, m.radius})) return;
    }
    const std::string fill = m.filled ? " fill=\"currentColor\"" : "";
    switch (m.form) {
      case TMarkerShape::Polygon:
      case TMarkerShape::Polyline:
        body_ += m.form == TMarkerShape::Polygon ? "<polygon" : "<polyline";
        body_ += fill + " points=\"";
        for (size_t i = 0; i < m.points.size(); ++i) {
          Cover(m.points[i].x, m.points[i].y);
          body_ += (i ? " " : "") + Num(m.points[i].x) + "," + Num(-m.points[i].y);
        }
        body_ += "\"/>\n";
        break;
      case TMarkerShape::Circle: {
        const TPreviewPoint c = m.points[0];
        Cover(c.x - m.radius, c.y - m.radius);
        Cover(c.x + m.radius, c.y + m.radius);
        body_ += "<circle" + fill + " cx=\"" + Num(c.x) + "\" cy=\"" + Num(-c.y) + "\" r=\"" +
                 Num(m.radius) + "\"/>\n";
        break;
      }
      case TMarkerShape::Curve:
        body_ += "<path d=\"M";
        for (size_t i = 0; i < m.points.size(); ++i) {
          Cover(m.points[i].x, m.points[i].y);  // the curve stays inside its control points
          body_ += (i == 1 ? " C" : " ") + Num(m.points[i].x) + "," + Num(-m.points[i].y);
        }
        body_ += "\"/>\n";
        break;
      case TMarkerShape::None:
        break;
    }
  }

  // A text at its base point (x, y) reading along (dx, dy), `height` tall and `length` long.
  void Text(double x, double y, double dx, double dy, double height, double length,
            std::u16string_view st) {
    if (!Finite({x, y, dx, dy, height, length})) return;
    const double angle = std::atan2(dy, dx);
    const double ux = std::cos(angle), uy = std::sin(angle);
    Cover(x, y);
    Cover(x + length * ux, y + length * uy);
    Cover(x - height * uy, y + height * ux);
    Cover(x + length * ux - height * uy, y + length * uy + height * ux);
    body_ += "<text fill=\"currentColor\" stroke=\"none\" x=\"" + Num(x) + "\" y=\"" + Num(-y) +
             "\" font-size=\"" + Num(height) + "\"";
    if (length > 0) {
      body_ += " textLength=\"" + Num(length) + "\" lengthAdjust=\"spacingAndGlyphs\"";
    }
    // SVG turns clockwise with y down; the drawing turns counter-clockwise with y up.
    body_ += " transform=\"rotate(" + Num(-angle * 180 / std::numbers::pi) + " " + Num(x) + " " +
             Num(-y) + ")\">" + Escape(st) + "</text>\n";
  }

  void Raw(const std::string& tag) { body_ += tag + "\n"; }

  // The whole document, fitted to what was drawn.
  std::string Document() const {
    const double w = x2_ - x1_, h = y2_ - y1_;
    // A drawing without extent (a single point) still gets a view of one unit around it.
    const double extent = w > 0 || h > 0 ? std::max(w, h) : 1;
    const double margin = extent * kMarginShare;
    const double vx = x1_ - margin, vy = -y2_ - margin, vw = w + 2 * margin, vh = h + 2 * margin;
    const double pixel = std::max(vw, vh) / kPictureSize;
    return Header(vw / pixel, vh / pixel, Num(vx) + " " + Num(vy) + " " + Num(vw) + " " + Num(vh),
                  "<rect x=\"" + Num(vx) + "\" y=\"" + Num(vy) + "\" width=\"" + Num(vw) +
                      "\" height=\"" + Num(vh) + "\" fill=\"white\"/>\n") +
           "<g fill=\"none\" stroke-width=\"" + Num(kStrokePixels * pixel) + "\">\n" + body_ +
           "</g>\n</svg>\n";
  }

  bool Empty() const { return x1_ > x2_; }

  static std::string Header(double width, double height, const std::string& viewBox,
                            const std::string& background) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           Num(std::round(width)) + "\" height=\"" + Num(std::round(height)) + "\" viewBox=\"" +
           viewBox + "\">\n" + background;
  }

 private:
  static bool Finite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
  }

  void Cover(double x, double y) {
    x1_ = std::min(x1_, x);
    y1_ = std::min(y1_, y);
    x2_ = std::max(x2_, x);
    y2_ = std::max(y2_, y);
  }

  std::string body_;
  double x1_ = std::numeric_limits<double>::infinity(), y1_ = x1_;
  double x2_ = -x1_, y2_ = -x1_;
};

std::string CaptionOnly(std::u16string_view message) {
  return TPicture::Header(kPictureSize, 120, "0 0 800 120",
                          "<rect width=\"800\" height=\"120\" fill=\"white\"/>\n") +
         "<text x=\"400\" y=\"66\" font-size=\"20\" text-anchor=\"middle\" font-family=\"" +
         kFonts + "\">" + Escape(message) + "</text>\n</svg>\n";
}

// The line the run measured, at the current layer group's scale as the generator measures it.
void DrawMeasuredLine(const TJGdata& env, TPicture& pic) {
  if (const std::optional<TSegment> line = MeasuredLine(env)) {
    pic.Line(line->p1.x, line->p1.y, line->p2.x, line->p2.y, "measured");
  }
}

void DrawText(const TJGdata& host, const TJwwEntText& t, TPicture& pic) {
  const double scale = host.LGrpScale[t.att.LGrp];
  pic.Text(t.x1, t.y1, t.x2, t.y2, t.mh * scale, MeasureText(t.st, t.mw, t.md) * scale, t.st);
}

// Everything the host will draw from the run's records.
void DrawRecords(const TJGdata& host, TPicture& pic) {
  for (int i = 0; i < host.EntLineN; ++i) {
    const TJwwEntLine& l = host.EntLine[i];
    pic.Line(l.x1, l.y1, l.x2, l.y2, nullptr);
  }
  for (int i = 0; i < host.EntMarkN; ++i) {
    const TJwwEntMark& m = host.EntMark[i];
    pic.Marker(MarkerShape(m, host.LGrpScale[m.att.LGrp]));
  }
  for (int i = 0; i < host.EntTextN; ++i) DrawText(host, host.EntText[i], pic);
  for (int i = 0; i < host.EntDimN; ++i) {
    const TJwwEntDim& d = host.EntDim[i];
    pic.Line(d.lin.x1, d.lin.y1, d.lin.x2, d.lin.y2, nullptr);
    DrawText(host, d.txt, pic);
  }
}

}  // namespace

std::string PreviewSvg(const TJGdata& run, const std::u16string& message) {
  if (!message.empty()) return CaptionOnly(message);

  const TJGdata& env = run;
  // The host reads the records with its own scales and text types.
  TJGdata host;
  std::copy(std::begin(env.LGrpScale), std::end(env.LGrpScale), std::begin(host.LGrpScale));
  std::copy(std::begin(env.Mojisyu), std::end(env.Mojisyu), std::begin(host.Mojisyu));
  const size_t written = std::min(static_cast<size_t>(std::max(run.t_MemN, 0)), run.t_Mem.size());
  for (size_t i = 0; i < written; ++i) host.ReadTempLine(run.t_Mem[i]);

  TPicture pic;
  pic.Raw(std::string("<g stroke=\"") + kMeasuredColour + "\">");
  DrawMeasuredLine(env, pic);
  pic.Raw("</g>");
  const std::string colour = Colour(TJGdata::GetColorDisp(env.CurCol));
  pic.Raw("<g stroke=\"" + colour + "\" color=\"" + colour + "\" font-family=\"" + kFonts + "\">");
  DrawRecords(host, pic);
  pic.Raw("</g>");
  if (pic.Empty()) return CaptionOnly(u"");
  return pic.Document();
}
