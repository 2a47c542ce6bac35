#include "LinePlan.h"

#include <cmath>
#include <initializer_list>

#include "../../exchange/HostRules.h"
#include "../../helpers/ExtendedTrig.h"
#include "DimensionSteps.h"
#include "ValueText.h"

namespace {

using LD = long double;

TPoint Rotate(double x, double y, TPoint centre, double angle) {
  TPoint p;
  RotatePoint(x, y, centre.x, centre.y, angle, p.x, p.y);
  return p;
}

// Everything of the dimension but its value: D1 and D2, the length, the extension lines and the
// markers. `A` receives the line's direction, which the value's place follows.
TNoDimension PlanGeometry(const TDrawingDistances& d, const TSegment& line, TPoint P,
                          const TDimSettings& s, TDimPlan& plan, TExtensionPair& ext, double& A) {
  const TPoint P1 = line.p1, P2 = line.p2;
  A = VectorAngleDeg(static_cast<double>(static_cast<LD>(P2.x) - P1.x),
                     static_cast<double>(static_cast<LD>(P2.y) - P1.y));

  // Turned flat about P1, the dimension line lies at height Q.y; D1, D2 turned back.
  const TPoint Q2 = Rotate(P2.x, P2.y, P1, -A);
  const TPoint Q = Rotate(P.x, P.y, P1, -A);
  plan.D1 = Rotate(P1.x, Q.y, P1, A);
  plan.D2 = Rotate(Q2.x, Q.y, P1, A);

  // Zero test on the unconverted, unrounded length.
  const double L = Distance(plan.D1.x, plan.D1.y, plan.D2.x, plan.D2.y);
  if (IsZeroLength(L)) return TNoDimension::ZeroLength;
  plan.L = L;

  // The extension lines stand across the line at its ends, in the flat frame.
  ext.drawn = ExtensionLinesDrawn(P1.y, Q.y, d.G);
  if (ext.drawn) {
    const double turnedBy = A;
    const auto across = [&P1, turnedBy](double x) {
      return [&P1, turnedBy, x](LD y) { return Rotate(x, static_cast<double>(y), P1, turnedBy); };
    };
    ext.start = ExtensionLine(P1.y, Q.y, d.G, d.F, across(P1.x));
    ext.end = ExtensionLine(Q2.y, Q.y, d.G, d.F, across(Q2.x));
  }

  // Each marker points away from the other end, or towards it when turned; past a turned marker
  // the dimension line runs straight on.
  const auto turn = [&plan](bool atStart, double r) {
    const TPoint at = atStart ? plan.D1 : plan.D2, other = atStart ? plan.D2 : plan.D1;
    double K = static_cast<double>(
        static_cast<LD>(VectorAngleDeg(static_cast<double>(static_cast<LD>(at.x) - other.x),
                                       static_cast<double>(static_cast<LD>(at.y) - other.y))) +
        r);
    if (K >= 360) K = static_cast<double>(static_cast<LD>(K) - 360);
    return K;
  };
  const auto straightOn = [&d](bool, const TMarkerPlan& m) {
    const LD back = Radians(static_cast<LD>(m.K) + 180);
    return TPoint{static_cast<double>(m.at.x + d.g * CosExt(back)),
                  static_cast<double>(m.at.y + d.g * SinExt(back))};
  };
  PlanMarkers(s, d, L, plan, turn, straightOn);
  return TNoDimension::None;
}

// The value centred on the dimension line.
void PlaceLineValue(const TJGdata& g, const TDimSettings& s, const TDrawingDistances& d, double A,
                    TDimPlan& plan) {
  PlanValue(g, s, ValueText(plan.L, s), plan);
  PlaceValue(A, (static_cast<LD>(plan.D1.x) + plan.D2.x) / 2,
             (static_cast<LD>(plan.D1.y) + plan.D2.y) / 2, d.S, d.t, plan);
}

// The value of a dimension whose geometry is finite is finite too when its text type, the scale,
// the gap and the dimension's ends are moderate: the value's width is at most its characters
// times (width + spacing), and nothing then comes near the range of a double.
bool ValueSurelyFinite(const TJGdata& g, const TDimSettings& s, const TDrawingDistances& d,
                       const TDimPlan& plan) {
  constexpr LD kModerate = 1e100L, kModerateEnds = 1e300L;
  const TJwwMojisyu size = DimensionTextType(g, s.TextType).size;
  for (const LD v : {static_cast<LD>(size.mw), static_cast<LD>(size.md), static_cast<LD>(d.S),
                     static_cast<LD>(d.t), static_cast<LD>(LongestValueText(s))}) {
    if (!(std::fabs(v) <= kModerate)) return false;
  }
  for (const double v : {plan.D1.x, plan.D1.y, plan.D2.x, plan.D2.y}) {
    if (!(std::fabs(static_cast<LD>(v)) <= kModerateEnds)) return false;
  }
  return true;
}

}  // namespace

TNoDimension PlanDimension(const TJGdata& g, const std::optional<TSegment>& line, TPoint P,
                           const TDimSettings& s, TDimPlan& plan, TExtensionPair& ext) {
  if (!line) return TNoDimension::NoLine;
  const TDrawingDistances d = DrawingDistances(g, s);
  double A = 0;
  const TNoDimension why = PlanGeometry(d, *line, P, s, plan, ext, A);
  if (why != TNoDimension::None) return why;
  PlaceLineValue(g, s, d, A, plan);
  return Finite(plan) && Finite(ext) ? TNoDimension::None : TNoDimension::NotFinite;
}

bool GivesDimension(const TJGdata& g, const TSegment& line, const TDimSettings& s) {
  const TDrawingDistances d = DrawingDistances(g, s);
  TDimPlan plan;
  TExtensionPair ext;
  double A = 0;
  if (PlanGeometry(d, line, line.p1, s, plan, ext, A) != TNoDimension::None) return false;
  if (!Finite(plan) || !Finite(ext)) return false;
  if (ValueSurelyFinite(g, s, d, plan)) return true;
  PlaceLineValue(g, s, d, A, plan);
  return Finite(plan.T);
}
