// Building the picture of a run: the records of its output buffer read back as the host reads
// them, every entity in reading order turned into the primitives it draws, and what the run
// measured in grey.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "../plan/Measured.h"
#include "Picture.h"

namespace {

bool Finite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// A colour value of the host, red + green × 256 + blue × 65536, in its parts.
TRgb Decoded(int value) {
  return {value & 255, (value >> 8) & 255, (value >> 16) & 255};
}

void AddLine(TPicture& pic, double x1, double y1, double x2, double y2, bool measured) {
  if (Finite({x1, y1, x2, y2})) pic.lines.push_back({{x1, y1}, {x2, y2}, measured});
}

// An arc of radius r about the centre from `start` over `sweep` degrees, with its ends.
TPicArc Arc(TPreviewPoint centre, double r, double start, double sweep, bool filled,
            bool measured) {
  const auto at = [&](double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return TPreviewPoint{centre.x + r * std::cos(a), centre.y + r * std::sin(a)};
  };
  return {centre, r, start, sweep, filled, measured, at(start), at(start + sweep)};
}

void AddArc(TPicture& pic, const TArcSpan& a, bool measured) {
  if (!Finite({a.centre.x, a.centre.y, a.r, a.start, a.sweep})) return;
  pic.arcs.push_back(
      Arc({a.centre.x, a.centre.y}, std::fabs(a.r), a.start, a.sweep, false, measured));
}

void AddMarker(TPicture& pic, const TMarkerShape& m) {
  for (const TPreviewPoint& p : m.points) {
    if (!Finite({p.x, p.y, m.radius})) return;
  }
  switch (m.form) {
    case TMarkerShape::Polygon:
    case TMarkerShape::Polyline:
      pic.polygons.push_back({m.points, m.form == TMarkerShape::Polygon, m.filled});
      break;
    case TMarkerShape::Circle:
      pic.arcs.push_back(Arc(m.points[0], m.radius, 0, 360, m.filled, false));
      break;
    case TMarkerShape::Curve:
      pic.curves.push_back({{m.points[0], m.points[1], m.points[2], m.points[3]}});
      break;
    case TMarkerShape::None:
      break;
  }
}

// The font's face name: the host writes its default font in angle brackets.
std::u16string FaceName(const std::u16string& font) {
  if (font.size() >= 2 && font.front() == u'<' && font.back() == u'>') {
    return font.substr(1, font.size() - 2);
  }
  return font;
}

bool IsLeadSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}

// A text at its base point, each character at the start of its cell along the direction.
void AddText(TPicture& pic, const TJGdata& host, const TJwwEntText& t) {
  const double scale = host.LGrpScale[t.att.LGrp];
  const double direction = std::atan2(t.y2, t.x2);
  TPicText text;
  text.at = {t.x1, t.y1};
  text.angle = direction * 180 / std::numbers::pi;
  text.height = t.mh * scale;
  text.length = MeasureText(t.st, t.mw, t.md) * scale;
  text.text = t.st;
  text.font = FaceName(t.fo);
  const double ux = std::cos(direction), uy = std::sin(direction);
  for (size_t i = 0; i < t.st.size();) {
    const size_t n = IsLeadSurrogate(t.st[i]) && i + 1 < t.st.size() ? 2 : 1;
    const double along = MeasureText(std::u16string_view(t.st).substr(0, i), t.mw, t.md) * scale;
    text.glyphs.push_back({{t.x1 + along * ux, t.y1 + along * uy}, t.st.substr(i, n)});
    i += n;
  }
  if (!Finite({text.at.x, text.at.y, text.angle, text.height, text.length})) return;
  for (const TPicGlyph& g : text.glyphs) {
    if (!Finite({g.at.x, g.at.y})) return;
  }
  if (!pic.caption.empty()) pic.caption += u"  ";
  pic.caption += t.st;
  pic.texts.push_back(std::move(text));
}

// The entity `e` of the host's reading, as the primitives it draws.
void AddEntity(TPicture& pic, const TJGdata& host, const TJwwEntNo& e) {
  const size_t i = static_cast<size_t>(e.no);
  switch (e.yn) {
    case kLine: {
      const TJwwEntLine& l = host.EntLine[i];
      AddLine(pic, l.x1, l.y1, l.x2, l.y2, false);
      break;
    }
    case kCircle: {
      const TJwwEntCircle& c = host.EntCirc[i];
      AddArc(pic, {{c.cx, c.cy}, c.cr, 0, 360}, false);
      break;
    }
    case kArc:
      AddArc(pic, ArcSpanOf(host.EntArc[i]), false);
      break;
    case kPoint: {
      const TJwwEntPnt& p = host.EntPnt[i];
      if (Finite({p.px, p.py})) pic.points.push_back({p.px, p.py});
      break;
    }
    case kMark: {
      const TJwwEntMark& m = host.EntMark[i];
      AddMarker(pic, MarkerShape(m, host.LGrpScale[m.att.LGrp]));
      break;
    }
    case kText:
      AddText(pic, host, host.EntText[i]);
      break;
    case kDim: {
      const TJwwEntDim& d = host.EntDim[i];
      AddLine(pic, d.lin.x1, d.lin.y1, d.lin.x2, d.lin.y2, false);
      AddText(pic, host, d.txt);
      break;
    }
    default:
      break;
  }
}

}  // namespace

TPicture PictureOfRun(const TJGdata& run, const TRunPlan& plan, const std::u16string& message) {
  TPicture pic;
  if (!message.empty()) {
    pic.message = message;
    return pic;
  }
  pic.colour = Decoded(TJGdata::GetColorDisp(run.CurCol));
  for (const TMeasured& m : plan.measured) {
    if (const TSegment* s = std::get_if<TSegment>(&m)) {
      AddLine(pic, s->p1.x, s->p1.y, s->p2.x, s->p2.y, true);
    } else {
      AddArc(pic, std::get<TArcSpan>(m), true);
    }
  }

  // The host reads the records with its own scales and text types.
  TJGdata host;
  std::copy(std::begin(run.LGrpScale), std::end(run.LGrpScale), std::begin(host.LGrpScale));
  std::copy(std::begin(run.Mojisyu), std::end(run.Mojisyu), std::begin(host.Mojisyu));
  const size_t written = std::min(static_cast<size_t>(std::max(run.t_MemN, 0)), run.t_Mem.size());
  for (size_t i = 0; i < written; ++i) host.ReadTempLine(run.t_Mem[i]);
  for (int i = 0; i < host.EntN; ++i) AddEntity(pic, host, host.EntNo[static_cast<size_t>(i)]);
  return pic;
}
