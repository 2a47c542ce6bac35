// The dimension arc is concentric with the measured arc and passes through the point. Extension
// lines run from the measured arc's ends towards it: parallel to the bisector of the arc's angle
// when the sweep is below 90 degrees, radial otherwise. Radial ones leave the dimension arc the
// measured arc's own angles; parallel ones end it at their nearer crossings with its circle. The
// value, the markers and their fit follow the line's rules, with the tangent at the dimension
// arc's middle in place of the dimension line.
//
// Arithmetic as the line's plan: the named values below (the arc's ends, the bisector, the
// distance along the extension lines, the dimension arc's angles and middle, ...) are doubles,
// evaluated in long double and rounded once; sines, cosines and the arc tangent take radians with
// the full-precision pi.
#include "ArcPlan.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "../../helpers/ExtendedTrig.h"
#include "DimensionSteps.h"
#include "Measured.h"
#include "ValueText.h"
#include "Vec.h"

namespace {

using LD = long double;

// Below this sweep the extension lines run parallel to the bisector.
constexpr LD kParallelBelow = 90 - 1e-10L;

LD Degrees(LD radians) {
  return radians * 180 / std::numbers::pi_v<LD>;
}

// The point of the circle about `O` of radius `r` at `degrees`.
TPoint OnCircle(TPoint O, LD r, LD degrees) {
  const LD a = Radians(degrees);
  return {static_cast<double>(O.x + r * CosExt(a)), static_cast<double>(O.y + r * SinExt(a))};
}

// Half the chord between the arc's ends, which is the distance of each parallel extension line
// from the centre.
double HalfChord(const TArcSpan& m) {
  return m.r * SinExt(Radians(static_cast<LD>(m.sweep) / 2));
}

// The extension lines run parallel to the bisector: the sweep is below 90 degrees, and lines
// parallel to it meet the circle of radius `rd` (a point well inside a small arc leaves them
// missing it, and both stay radial).
bool ParallelExtensionLines(const TArcSpan& m, double rd) {
  if (!(m.sweep < kParallelBelow)) return false;
  const double h = HalfChord(m);
  return static_cast<LD>(rd) * rd - static_cast<LD>(h) * h >= 0;
}

// Where the extension lines run and where the dimension arc spans: the directions of the lines
// from the arc's start and end, the distance along them from the measured arc to the dimension
// arc, and the dimension arc's start and sweep.
struct TArcFrame {
  double dirS = 0, dirE = 0, d = 0, theta1 = 0, sweep = 0;
};

// Radial: the extension lines follow the radii of the ends over rd - r, and the dimension arc
// keeps the measured arc's angles.
TArcFrame RadialFrame(const TArcSpan& m, double rd, double alpha, double omega) {
  return {alpha, omega, static_cast<double>(static_cast<LD>(rd) - m.r), alpha, m.sweep};
}

// Parallel to the bisector beta: each line lies h from the centre, its end point c along it; it
// meets the circle of radius rd q from the foot of the centre's perpendicular.
TArcFrame ParallelFrame(const TArcSpan& m, double rd) {
  const double beta = static_cast<LD>(m.start) + static_cast<LD>(m.sweep) / 2;
  const double c = m.r * CosExt(Radians(static_cast<LD>(m.sweep) / 2));
  const double h = HalfChord(m);
  const double q = std::sqrt(static_cast<LD>(rd) * rd - static_cast<LD>(h) * h);
  const double psi = Degrees(std::atan2(static_cast<LD>(h), static_cast<LD>(q)));
  return {beta, beta, static_cast<double>(static_cast<LD>(q) - c),
          static_cast<double>(static_cast<LD>(beta) - psi),
          static_cast<double>(2 * static_cast<LD>(psi))};
}

// Where the value's base line stands from the tangent at the dimension arc's middle M, to the left
// of its reading direction, so that the arc never cuts it. A gap of 0 or more puts the value on
// the side away from the centre with its near edge the gap from the arc: its base line where it
// reads with its foot to the arc (the line's own rule, and its bytes), else its top. A negative
// gap puts it on the centre side, its near edge that far inside the chord of the arc under it.
double ClearOfTheArc(const TDimPlan& plan, TPoint O, TPoint M, double rd, double A,
                     const TDrawingDistances& d) {
  const LD U = Radians(TextAngle(A));
  const TVec up = {-SinExt(U), CosExt(U)};
  const bool footOutwards = Dot(up, Vec(M) - Vec(O)) > 0;
  const LD height = static_cast<LD>(plan.H) * d.S;
  if (d.t >= 0) return footOutwards ? d.t : -(d.t + height);
  const LD half = static_cast<LD>(MeasureText(plan.text, plan.W, plan.D)) * d.S / 2;
  const LD sagitta = rd - std::sqrt(std::max(LD(0), static_cast<LD>(rd) * rd - half * half));
  const LD inside = sagitta - d.t;
  return static_cast<double>(footOutwards ? -(inside + height) : inside);
}

}  // namespace

TNoDimension PlanArcDimension(const TJGdata& g, const TJwwEntArc* arc, TPoint P,
                              const TDimSettings& s, TDimPlan& plan, TExtensionPair& ext) {
  if (!arc) return g.EntCircN > 0 ? TNoDimension::FullCircle : TNoDimension::NoArc;
  if (!IsCircular(*arc)) return TNoDimension::Elliptical;
  const TArcSpan m = ArcAtCurrentScale(g, *arc);
  if (m.sweep >= 360 - kTolExtended) return TNoDimension::FullCircle;
  const TDrawingDistances d = DrawingDistances(g, s);

  // The measured length, and the dimension arc's radius.
  const double L = static_cast<LD>(m.r) * Radians(m.sweep);
  if (IsZeroLength(L)) return TNoDimension::ZeroLength;
  plan.L = L;
  const TPoint O = m.centre;
  const double rd = Distance(O.x, O.y, P.x, P.y);
  if (IsZeroLength(rd)) return TNoDimension::ZeroLength;

  // The measured arc's ends: Ps at sa, Pe at ea.
  const double alpha = m.start;
  const double omega = static_cast<LD>(m.start) + m.sweep;
  const TPoint Ps = OnCircle(O, m.r, alpha);
  const TPoint Pe = OnCircle(O, m.r, omega);
  const TArcFrame f =
      ParallelExtensionLines(m, rd) ? ParallelFrame(m, rd) : RadialFrame(m, rd, alpha, omega);

  // Extension lines from the ends, only when the dimension arc lies beyond the gap.
  ext.drawn = ExtensionLinesDrawn(0, f.d, d.G);
  if (ext.drawn) {
    const auto from = [](TPoint end, double direction) {
      return [end, direction](LD along) { return OnCircle(end, along, direction); };
    };
    ext.start = ExtensionLine(0, f.d, d.G, d.F, from(Ps, f.dirS));
    ext.end = ExtensionLine(0, f.d, d.G, d.F, from(Pe, f.dirE));
  }

  // The dimension arc, in the measured arc's representation.
  const double theta2 = static_cast<LD>(f.theta1) + f.sweep;
  plan.D1 = OnCircle(O, rd, f.theta1);
  plan.D2 = OnCircle(O, rd, theta2);
  plan.arc = ArcRecordOf(O, rd, f.theta1, f.sweep, arc->ka);

  // The value, placed as on the tangent at the dimension arc's middle, from D1 towards D2.
  PlanValue(g, s, ArcValueText(L, s), plan);
  const double thetaM = static_cast<LD>(f.theta1) + static_cast<LD>(f.sweep) / 2;
  const TPoint M = OnCircle(O, rd, thetaM);
  const double A = NormalizeDeg(static_cast<double>(static_cast<LD>(thetaM) + 90));
  PlaceValue(A, M.x, M.y, d.S, ClearOfTheArc(plan, O, M, rd, A, d), plan);

  // The markers point along the tangent at the ends, outwards; turned, the dimension arc
  // continues past them around its circle.
  const double Ld = static_cast<LD>(rd) * Radians(f.sweep);
  const auto turn = [&f, theta2](bool atStart, double r) {
    return atStart ? NormalizeDeg(static_cast<double>(static_cast<LD>(f.theta1) - 90 + r))
                   : NormalizeDeg(static_cast<double>(static_cast<LD>(theta2) + 90 + r));
  };
  const auto aroundCircle = [&](bool atStart, const TMarkerPlan&) {
    const double delta = Degrees(static_cast<LD>(d.g) / rd);
    return atStart ? ArcRecordOf(O, rd, static_cast<LD>(f.theta1) - delta, delta, arc->ka)
                   : ArcRecordOf(O, rd, theta2, delta, arc->ka);
  };
  PlanMarkers(s, d, Ld, plan, turn, aroundCircle);
  return Finite(plan) && Finite(ext) ? TNoDimension::None : TNoDimension::NotFinite;
}
