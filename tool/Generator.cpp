// RunGaibuProc: the line-length dimension of the first line through indicated point 2.
//
// Arithmetic: every named value (S, t, G, F, g, R, P1, P2, P, A, Q2, Q, D1, D2, L, n, W, H, D, C,
// v, w, U, a, b, ox, oy, T, V1, V2, r, K, E and the wing ends) is a double; the expressions that
// produce them are evaluated in long double from their double inputs and rounded once, when
// stored or passed as a double argument. The generator's own sines and cosines take their
// radians with the full-precision pi; the geometry helpers use their own 15-digit pi.
//
// The whole dimension is planned before the first record is written: a run that has nothing to
// measure (no line, zero length) or would write a value that is not finite writes nothing.
#include <cmath>
#include <numbers>

#include "../helpers/ExtendedTrig.h"
#include "Markers.h"
#include "Unit1.h"

namespace {

using LD = long double;

LD Radians(LD degrees) {
  return degrees / 180 * std::numbers::pi_v<LD>;
}

struct TPoint {
  double x = 0, y = 0;
};

struct TMarkerPlan {
  int kind = 0;
  TPoint at;     // D1 or D2
  double K = 0;  // the marker's direction
  bool extend = false;
  TPoint E;  // end of the extension past a reversed marker
  TPoint wing1, wing2;
};

struct TDimPlan {
  TPoint D1, D2;
  bool extLines = false;
  TPoint ext[2][2];  // start and end extension line, each from its first to its second point
  int n = 0;
  double W = 0, H = 0, D = 0;
  int C = 0;
  std::u16string text;
  TPoint T;
  double dirX = 0, dirY = 0;
  TMarkerPlan start, end;
};

TPoint Rotate(double x, double y, TPoint centre, double angle) {
  TPoint p;
  RotatePoint(x, y, centre.x, centre.y, angle, p.x, p.y);
  return p;
}

bool Finite(TPoint p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

// The text type of the value: a numbered one, or the host's current one (free size when that
// is 0, No1 when it is out of range).
void ChooseTextType(const TJGdata& g, int textType, TDimPlan& plan) {
  int n = textType;
  if (n < 1 || n > 10) {
    n = g.CurMjs;
    if (n == 0) {
      plan.n = 0;
      plan.W = g.CurMjsW;
      plan.H = g.CurMjsH;
      plan.D = g.CurMjsD;
      plan.C = g.CurMjsC;
      return;
    }
    if (n < 0 || n > 10) n = 1;
  }
  const TJwwMojisyu& m = g.Mojisyu[n];
  plan.n = n;
  plan.W = m.mw;
  plan.H = m.mh;
  plan.D = m.md;
  plan.C = m.col;
}

// A blank prefix or suffix counts as empty.
std::u16string Affix(const std::u16string& s) {
  return StripSpaces(s).empty() ? std::u16string() : s;
}

// The value text: rounded, formatted, trimmed, widened, with prefix, unit and suffix.
std::u16string ValueText(double length, const TDimSettings& s) {
  double L = length;
  if (s.ValueUnit == 1) L = static_cast<double>(static_cast<LD>(L) / 1000);
  const double v = RoundDigits(L, s.Precision, s.RoundMode);
  std::u16string number = s.Commas ? FormatGrouped(v, s.Precision) : FormatFixed(v, s.Precision);
  if (s.ZeroShow == 0) number = TrimZeros(number);
  if (s.FullWidth) number = ToFullWidth(number);
  std::u16string text = Affix(s.Prefix) + number;
  if (s.AddUnit) text += s.ValueUnit == 1 ? u"ｍ" : u"mm";
  return text + Affix(s.Suffix);
}

// The marker at `at`, pointing away from `other` unless reversed (r = 180).
TMarkerPlan PlanMarker(int kind, TPoint at, TPoint other, double r, double g, double S,
                       const TDimSettings& s) {
  TMarkerPlan m;
  m.kind = kind;
  m.at = at;
  m.K = static_cast<double>(
      static_cast<LD>(VectorAngleDeg(static_cast<double>(static_cast<LD>(at.x) - other.x),
                                     static_cast<double>(static_cast<LD>(at.y) - other.y))) +
      r);
  if (m.K >= 360) m.K = static_cast<double>(static_cast<LD>(m.K) - 360);
  const LD back = Radians(static_cast<LD>(m.K) + 180);
  m.extend = r != 0 && g > 1e-10L;
  if (m.extend) {
    m.E.x = static_cast<double>(at.x + g * CosExt(back));
    m.E.y = static_cast<double>(at.y + g * SinExt(back));
  }
  if (kind == kLineArrow) {
    const LD len = static_cast<LD>(s.ArrowLen) * S;
    const LD a1 = Radians(static_cast<LD>(m.K) + 180 + s.ArrowAngle);
    const LD a2 = Radians(static_cast<LD>(m.K) + 180 - s.ArrowAngle);
    m.wing1 = {static_cast<double>(at.x + len * CosExt(a1)),
               static_cast<double>(at.y + len * SinExt(a1))};
    m.wing2 = {static_cast<double>(at.x + len * CosExt(a2)),
               static_cast<double>(at.y + len * SinExt(a2))};
  }
  return m;
}

bool Finite(const TMarkerPlan& m) {
  return std::isfinite(m.K) && (!m.extend || Finite(m.E)) && Finite(m.wing1) && Finite(m.wing2);
}

bool Finite(const TDimPlan& p) {
  return Finite(p.D1) && Finite(p.D2) && Finite(p.ext[0][0]) && Finite(p.ext[0][1]) &&
         Finite(p.ext[1][0]) && Finite(p.ext[1][1]) && Finite(p.T) && std::isfinite(p.dirX) &&
         std::isfinite(p.dirY) && Finite(p.start) && Finite(p.end);
}

}  // namespace

bool MeasuredLine(const TJGdata& g, double& x1, double& y1, double& x2, double& y2) {
  if (g.EntLineN < 1) return false;
  // A group of scale 0 (or a group number outside the table, which only a built entity can
  // carry) is taken as already at the current scale.
  const TJwwEntLine& line = g.EntLine[0];
  const int group = line.att.LGrp;
  const double lineScale = group >= 0 && group < 16 ? g.LGrpScale[group] : 0;
  const double S = g.LGrpScale[g.CurLGrp];
  const double R = lineScale == 0 ? 1 : static_cast<double>(static_cast<LD>(S) / lineScale);
  x1 = static_cast<double>(static_cast<LD>(line.x1) * R);
  y1 = static_cast<double>(static_cast<LD>(line.y1) * R);
  x2 = static_cast<double>(static_cast<LD>(line.x2) * R);
  y2 = static_cast<double>(static_cast<LD>(line.y2) * R);
  return true;
}

namespace {

// Every value the dimension writes, without writing anything. False when there is nothing to
// draw: no line entity, a dimension of length 0, or a value that is not finite.
bool PlanDimension(const TJGdata& g, const TDimSettings& s, TDimPlan& plan) {
  if (g.EntLineN < 1) return false;

  // Paper distances become drawing distances of the current layer group.
  const double S = g.LGrpScale[g.CurLGrp];
  const double t = static_cast<LD>(s.TextGap) * S;
  const double G = static_cast<LD>(s.ExtGap) * S;
  const double F = static_cast<LD>(s.ExtOver) * S;
  const double gOver = static_cast<LD>(s.RevOver) * S;

  TPoint P1, P2;
  MeasuredLine(g, P1.x, P1.y, P2.x, P2.y);
  const TPoint P{g.IPoints[2].x, g.IPoints[2].y};
  const double A = VectorAngleDeg(static_cast<double>(static_cast<LD>(P2.x) - P1.x),
                                  static_cast<double>(static_cast<LD>(P2.y) - P1.y));

  // Turned flat about P1, the dimension line lies at height Q.y; D1, D2 turned back.
  const TPoint Q2 = Rotate(P2.x, P2.y, P1, -A);
  const TPoint Q = Rotate(P.x, P.y, P1, -A);
  plan.D1 = Rotate(P1.x, Q.y, P1, A);
  plan.D2 = Rotate(Q2.x, Q.y, P1, A);

  // Zero test on the unconverted, unrounded length.
  const double L = Distance(plan.D1.x, plan.D1.y, plan.D2.x, plan.D2.y);
  if (std::fabs(L) < 1e-10L) return false;

  // Extension lines, only when the dimension line lies beyond the gap.
  plan.extLines = std::fabs(static_cast<LD>(Q.y) - P1.y) - G > 1e-10L;
  if (plan.extLines) {
    const LD sigma = Q.y >= P1.y ? 1 : -1;
    const LD tau = Q.y >= Q2.y ? 1 : -1;
    plan.ext[0][0] = Rotate(P1.x, static_cast<double>(P1.y + sigma * G), P1, A);
    plan.ext[0][1] = Rotate(P1.x, static_cast<double>(Q.y + sigma * F), P1, A);
    plan.ext[1][0] = Rotate(Q2.x, static_cast<double>(Q2.y + tau * G), P1, A);
    plan.ext[1][1] = Rotate(Q2.x, static_cast<double>(Q.y + tau * F), P1, A);
  }

  // Text type and value.
  ChooseTextType(g, s.TextType, plan);
  plan.text = ValueText(L, s);

  // The text is centred on the dimension line and always reads from left to right.
  const double w = MeasureText(plan.text, plan.W, plan.D);
  double U = NormalizeDeg(A);
  if (U >= 180) U = static_cast<double>(static_cast<LD>(U) - 180);
  if (U > 90.0000000001L) U = static_cast<double>(static_cast<LD>(U) + 180);
  const double a = -static_cast<LD>(w) * S / 2;
  const double b = t;
  const TPoint o = Rotate(a, b, TPoint{}, U);
  plan.T = {static_cast<double>((static_cast<LD>(plan.D1.x) + plan.D2.x) / 2 + o.x),
            static_cast<double>((static_cast<LD>(plan.D1.y) + plan.D2.y) / 2 + o.y)};
  plan.dirX = static_cast<double>(10 * CosExt(Radians(U)));
  plan.dirY = static_cast<double>(10 * SinExt(Radians(U)));

  // One decision for both ends: the markers turn inwards when they do not fit.
  const double V1 = MarkerRoom(s.StartMark, s) * S;
  const double V2 = MarkerRoom(s.EndMark, s) * S;
  const double r = static_cast<LD>(V1) + V2 > L ? 180 : 0;

  // The markers at D1 and D2.
  plan.start = PlanMarker(s.StartMark, plan.D1, plan.D2, r, gOver, S, s);
  plan.end = PlanMarker(s.EndMark, plan.D2, plan.D1, r, gOver, S, s);
  return Finite(plan);
}

void WriteLine(TJGdata& g, TPoint p1, TPoint p2) {
  g.S_Attr(4);
  g.S_Line(p1.x, p1.y, p2.x, p2.y);
}

void WriteMarker(TJGdata& g, const TMarkerPlan& m, double markScale) {
  if (m.extend) WriteLine(g, m.at, m.E);
  if (m.kind == kLineArrow) {
    WriteLine(g, m.at, m.wing1);
    WriteLine(g, m.at, m.wing2);
  } else {
    g.S_Attr(4);
    // The host scales point markers itself: the factor goes unmultiplied by the group's scale.
    g.S_Mark(m.at.x, m.at.y, markScale, m.K, m.kind);
  }
}

}  // namespace

void TForm1::RunGaibuProc() {
  RecordRoles.clear();
  const TDimSettings s = ReadSettings();
  TDimPlan plan;
  if (!PlanDimension(*JG, s, plan)) {
    ZeroLength = true;
    view_.ShowMessage(u"寸法が「0」になりますので作図出来ません", TMessageKind::Confirmation);
    return;
  }
  view_.SetStatus(u"処理中です");

  // Everything is drawn with the host's current attributes.
  TJGdata& g = *JG;
  const auto role = [this, &g](const char* what) { RecordRoles.push_back({g.t_MemN, what}); };
  role("the current attributes");
  g.S_LGrp(g.CurLGrp);
  g.S_Lay(g.CurLay);
  g.S_Col(g.CurCol, 0);
  g.S_PCol(g.CurCol, 0);
  g.S_Ltp(g.CurLtp, 0);
  g.S_Wid(g.CurWid);
  g.S_Font(g.CurFont);

  // Extension lines, start first.
  if (plan.extLines) {
    role("the extension line at the start");
    WriteLine(g, plan.ext[0][0], plan.ext[0][1]);
    role("the extension line at the end");
    WriteLine(g, plan.ext[1][0], plan.ext[1][1]);
  }

  // Dimension line and value: two entities, or one dimension entity.
  if (!s.DimEntity) {
    role("the dimension line");
    WriteLine(g, plan.D1, plan.D2);
    role("the value");
    g.S_Mjs(plan.n, plan.W, plan.H, plan.D, plan.C, 0);
    g.S_Mbs(0);
    g.S_Attr(4);
    g.S_Text(2, plan.T.x, plan.T.y, plan.dirX, plan.dirY, plan.text);
  } else {
    role("the dimension line and its value, one dimension entity");
    g.S_Mjs(plan.n, plan.W, plan.H, plan.D, plan.C, 0);
    g.S_Dim(plan.D1.x, plan.D1.y, plan.D2.x, plan.D2.y, plan.T.x, plan.T.y, plan.dirX, plan.dirY,
            plan.text);
  }

  // Start marker, then end marker.
  role("the marker at the start");
  WriteMarker(g, plan.start, s.MarkScale);
  role("the marker at the end");
  WriteMarker(g, plan.end, s.MarkScale);

  // The host's own text type back, then the file.
  role("the host's own text type again");
  g.S_Mjs(g.CurMjs, g.CurMjsW, g.CurMjsH, g.CurMjsD, g.CurMjsC, 0);
  view_.SetStatus(u"ファイル生成中です");
  const std::u16string file = AppFolder + u"JWC_TEMP.TXT";
  std::u16string reason;
  // The failed save has removed the file, so the host draws nothing rather than its own input.
  if (!g.SaveTempFile(file, &reason)) {
    ReportSaveFailure(u"寸法を書き込めませんでした。作図は行われません。", file, reason);
  }
}
