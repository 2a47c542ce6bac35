// The plan step of the line-length dimension: every value the dimension of one line through one
// point writes, computed without writing anything.
#include "Generator.h"

#include <cmath>

#include "../helpers/ExtendedTrig.h"
#include "../helpers/Tolerances.h"
#include "PlanParts.h"
#include "ValueText.h"

namespace {

using LD = long double;

TPoint Rotate(double x, double y, TPoint centre, double angle) {
  TPoint p;
  RotatePoint(x, y, centre.x, centre.y, angle, p.x, p.y);
  return p;
}

// The marker at `at`, pointing away from `other` unless reversed (r = 180), with the extension of
// the dimension line past a reversed marker.
TMarkerPlan PlanMarker(int kind, TPoint at, TPoint other, double r, double g, double S,
                       const TDimSettings& s) {
  double K = static_cast<double>(
      static_cast<LD>(VectorAngleDeg(static_cast<double>(static_cast<LD>(at.x) - other.x),
                                     static_cast<double>(static_cast<LD>(at.y) - other.y))) +
      r);
  if (K >= 360) K = static_cast<double>(static_cast<LD>(K) - 360);
  TMarkerPlan m = MarkerAt(kind, at, K, S, s);
  m.extend = r != 0 && g > kTolExtended;
  if (m.extend) {
    const LD back = Radians(static_cast<LD>(m.K) + 180);
    m.E.x = static_cast<double>(at.x + g * CosExt(back));
    m.E.y = static_cast<double>(at.y + g * SinExt(back));
  }
  return m;
}

// The factor that brings an entity of layer group `group` to the current group's scale. A group
// of scale 0 (or a group number outside the table, which only a built entity can carry) is taken
// as already at the current scale.
double ScaleFactor(const TJGdata& g, int group) {
  const double entityScale = group >= 0 && group < 16 ? g.LGrpScale[group] : 0;
  const double S = g.LGrpScale[g.CurLGrp];
  return entityScale == 0 ? 1 : static_cast<double>(static_cast<LD>(S) / entityScale);
}

}  // namespace

TSegment LineAtCurrentScale(const TJGdata& g, const TJwwEntLine& line) {
  const double R = ScaleFactor(g, line.att.LGrp);
  return {{static_cast<double>(static_cast<LD>(line.x1) * R),
           static_cast<double>(static_cast<LD>(line.y1) * R)},
          {static_cast<double>(static_cast<LD>(line.x2) * R),
           static_cast<double>(static_cast<LD>(line.y2) * R)}};
}

std::optional<TSegment> MeasuredLine(const TJGdata& g) {
  if (g.EntLineN < 1) return std::nullopt;
  return LineAtCurrentScale(g, g.EntLine[0]);
}

TArcSpan ArcSpanOf(const TJwwEntArc& arc) {
  TArcSpan span;
  span.centre = {arc.cx, arc.cy};
  span.r = arc.cr;
  span.start = static_cast<double>(static_cast<LD>(arc.sa) + arc.ka);
  span.sweep = NormalizeDeg(static_cast<double>(static_cast<LD>(arc.ea) - arc.sa));
  if (span.sweep == 0) span.sweep = 360;
  return span;
}

bool IsCircular(const TJwwEntArc& arc) {
  return std::fabs(static_cast<LD>(arc.he) - 1) <= kTolExtended;
}

TArcSpan ArcAtCurrentScale(const TJGdata& g, const TJwwEntArc& arc) {
  const double R = ScaleFactor(g, arc.att.LGrp);
  TArcSpan span = ArcSpanOf(arc);
  span.centre = {static_cast<double>(static_cast<LD>(arc.cx) * R),
                 static_cast<double>(static_cast<LD>(arc.cy) * R)};
  span.r = static_cast<double>(static_cast<LD>(arc.cr) * R);
  return span;
}

TArcRecord ArcRecordOf(TPoint centre, double r, double start, double sweep, double ka) {
  TArcRecord record;
  record.centre = centre;
  record.r = r;
  record.ka = ka;
  record.sa = NormalizeDeg(static_cast<double>(static_cast<LD>(start) - ka));
  record.ea = NormalizeDeg(static_cast<double>(static_cast<LD>(record.sa) + sweep));
  return record;
}

const TJwwEntArc* MeasuredArc(const TJGdata& g) {
  return g.EntArcN < 1 ? nullptr : &g.EntArc[0];
}

TNoDimension PlanDimension(const TJGdata& g, const std::optional<TSegment>& line, TPoint P,
                           const TDimSettings& s, TDimPlan& plan) {
  if (!line) return TNoDimension::NoLine;

  // Paper distances become drawing distances of the current layer group.
  const double S = g.LGrpScale[g.CurLGrp];
  const double t = static_cast<LD>(s.TextGap) * S;
  const double G = static_cast<LD>(s.ExtGap) * S;
  const double F = static_cast<LD>(s.ExtOver) * S;
  const double gOver = static_cast<LD>(s.RevOver) * S;

  const TPoint P1 = line->p1, P2 = line->p2;
  const double A = VectorAngleDeg(static_cast<double>(static_cast<LD>(P2.x) - P1.x),
                                  static_cast<double>(static_cast<LD>(P2.y) - P1.y));

  // Turned flat about P1, the dimension line lies at height Q.y; D1, D2 turned back.
  const TPoint Q2 = Rotate(P2.x, P2.y, P1, -A);
  const TPoint Q = Rotate(P.x, P.y, P1, -A);
  plan.D1 = Rotate(P1.x, Q.y, P1, A);
  plan.D2 = Rotate(Q2.x, Q.y, P1, A);

  // Zero test on the unconverted, unrounded length.
  const double L = Distance(plan.D1.x, plan.D1.y, plan.D2.x, plan.D2.y);
  if (std::fabs(L) < kTolExtended) return TNoDimension::ZeroLength;
  plan.L = L;

  // Extension lines, only when the dimension line lies beyond the gap.
  plan.extLines = std::fabs(static_cast<LD>(Q.y) - P1.y) - G > kTolExtended;
  if (plan.extLines) {
    const LD sigma = Q.y >= P1.y ? 1 : -1;
    const LD tau = Q.y >= Q2.y ? 1 : -1;
    plan.ext[0][0] = Rotate(P1.x, static_cast<double>(P1.y + sigma * G), P1, A);
    plan.ext[0][1] = Rotate(P1.x, static_cast<double>(Q.y + sigma * F), P1, A);
    plan.ext[1][0] = Rotate(Q2.x, static_cast<double>(Q2.y + tau * G), P1, A);
    plan.ext[1][1] = Rotate(Q2.x, static_cast<double>(Q.y + tau * F), P1, A);
  }

  // Text type and value, centred on the dimension line.
  PlanValue(g, s, ValueText(L, s), plan);
  PlaceValue(A, (static_cast<LD>(plan.D1.x) + plan.D2.x) / 2,
             (static_cast<LD>(plan.D1.y) + plan.D2.y) / 2, S, t, plan);

  // One decision for both ends: the markers turn inwards when they do not fit.
  const double r = Reversal(s, S, L);

  // The markers at D1 and D2.
  plan.start = PlanMarker(s.StartMark, plan.D1, plan.D2, r, gOver, S, s);
  plan.end = PlanMarker(s.EndMark, plan.D2, plan.D1, r, gOver, S, s);
  return Finite(plan) ? TNoDimension::None : TNoDimension::NotFinite;
}
