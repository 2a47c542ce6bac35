// The plan step of the arc-length dimension: every value the dimension of one arc through one
// point writes, computed without writing anything.
//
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
#include <cmath>
#include <numbers>

#include "../helpers/ExtendedTrig.h"
#include "../helpers/Tolerances.h"
#include "Generator.h"
#include "PlanParts.h"
#include "ValueText.h"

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

// The point `len` from `p` towards `degrees`.
TPoint Along(TPoint p, LD degrees, LD len) {
  return OnCircle(p, len, degrees);
}

bool Finite(const TArcRecord& a) {
  return Finite(a.centre) && std::isfinite(a.r) && std::isfinite(a.sa) && std::isfinite(a.ea);
}

}  // namespace

TNoDimension PlanArcDimension(const TJGdata& g, const TJwwEntArc* arc, TPoint P,
                              const TDimSettings& s, TArcPlan& plan) {
  if (!arc) return g.EntCircN > 0 ? TNoDimension::FullCircle : TNoDimension::NoArc;
  if (!IsCircular(*arc)) return TNoDimension::Elliptical;
  const TArcSpan m = ArcAtCurrentScale(g, *arc);
  if (m.sweep >= 360 - kTolExtended) return TNoDimension::FullCircle;

  // Paper distances become drawing distances of the current layer group.
  const double S = g.LGrpScale[g.CurLGrp];
  const double t = static_cast<LD>(s.TextGap) * S;
  const double G = static_cast<LD>(s.ExtGap) * S;
  const double F = static_cast<LD>(s.ExtOver) * S;
  const double gOver = static_cast<LD>(s.RevOver) * S;

  // The measured length, and the dimension arc's radius.
  const double L = static_cast<LD>(m.r) * Radians(m.sweep);
  if (!(L >= kTolExtended)) return TNoDimension::ZeroLength;
  const TPoint O = m.centre;
  const double rd = Distance(O.x, O.y, P.x, P.y);
  if (rd <= kTolExtended) return TNoDimension::ZeroLength;

  // The measured arc's ends: Ps at sa, Pe at ea.
  const double alpha = m.start;
  const double omega = static_cast<LD>(m.start) + m.sweep;
  const TPoint Ps = OnCircle(O, m.r, alpha);
  const TPoint Pe = OnCircle(O, m.r, omega);

  // Radial: the extension lines follow the radii of the ends over rd - r, and the dimension arc
  // keeps the measured arc's angles.
  double dirS = alpha, dirE = omega;
  double d = static_cast<LD>(rd) - m.r;
  double theta1 = alpha, sweep = m.sweep;
  if (m.sweep < kParallelBelow) {
    // Parallel to the bisector beta: each line lies h from the centre, its end point c along it;
    // it meets the circle of radius rd, if at all, q from the foot of the centre's perpendicular.
    const double beta = static_cast<LD>(m.start) + static_cast<LD>(m.sweep) / 2;
    const double c = m.r * CosExt(Radians(static_cast<LD>(m.sweep) / 2));
    const double h = m.r * SinExt(Radians(static_cast<LD>(m.sweep) / 2));
    const LD q2 = static_cast<LD>(rd) * rd - static_cast<LD>(h) * h;
    // A point well inside a small arc: the lines miss that circle, and both stay radial.
    if (q2 >= 0) {
      const double q = std::sqrt(q2);
      const double psi = Degrees(std::atan2(static_cast<LD>(h), static_cast<LD>(q)));
      dirS = dirE = beta;
      d = static_cast<LD>(q) - c;
      theta1 = static_cast<LD>(beta) - psi;
      sweep = 2 * static_cast<LD>(psi);
    }
  }

  // Extension lines, only when the dimension arc lies beyond the gap.
  TDimPlan& dim = plan.dim;
  dim.extLines = std::fabs(static_cast<LD>(d)) - G > kTolExtended;
  if (dim.extLines) {
    const LD sigma = d >= 0 ? 1 : -1;
    dim.ext[0][0] = Along(Ps, dirS, sigma * G);
    dim.ext[0][1] = Along(Ps, dirS, d + sigma * F);
    dim.ext[1][0] = Along(Pe, dirE, sigma * G);
    dim.ext[1][1] = Along(Pe, dirE, d + sigma * F);
  }

  // The dimension arc, in the measured arc's representation.
  const double theta2 = static_cast<LD>(theta1) + sweep;
  dim.D1 = OnCircle(O, rd, theta1);
  dim.D2 = OnCircle(O, rd, theta2);
  plan.arc = ArcRecordOf(O, rd, theta1, sweep, arc->ka);

  // The value, placed as on the tangent at the dimension arc's middle, from D1 towards D2.
  PlanValue(g, s, ArcValueText(L, s), dim);
  const double thetaM = static_cast<LD>(theta1) + static_cast<LD>(sweep) / 2;
  const TPoint M = OnCircle(O, rd, thetaM);
  const double A = NormalizeDeg(static_cast<double>(static_cast<LD>(thetaM) + 90));
  PlaceValue(A, M.x, M.y, S, t, dim);

  // The markers point along the tangent at the ends, outwards; they turn inwards when they do not
  // fit on the dimension arc, which then continues past them by RevOver.
  const double Ld = static_cast<LD>(rd) * Radians(sweep);
  const double rev = Reversal(s, S, Ld);
  const double K1 = NormalizeDeg(static_cast<double>(static_cast<LD>(theta1) - 90 + rev));
  const double K2 = NormalizeDeg(static_cast<double>(static_cast<LD>(theta2) + 90 + rev));
  dim.start = MarkerAt(s.StartMark, dim.D1, K1, S, s);
  dim.end = MarkerAt(s.EndMark, dim.D2, K2, S, s);
  plan.extend = rev != 0 && gOver > kTolExtended;
  if (plan.extend) {
    const double delta = Degrees(static_cast<LD>(gOver) / rd);
    plan.startExt = ArcRecordOf(O, rd, static_cast<LD>(theta1) - delta, delta, arc->ka);
    plan.endExt = ArcRecordOf(O, rd, theta2, delta, arc->ka);
  }
  const bool finite = Finite(dim) && Finite(plan.arc) &&
                      (!plan.extend || (Finite(plan.startExt) && Finite(plan.endExt)));
  return finite ? TNoDimension::None : TNoDimension::NotFinite;
}
