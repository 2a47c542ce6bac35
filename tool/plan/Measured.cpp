/*
 * Brings the entities a run measures to the current layer group's scale, and converts arcs between
 * the record's two angles with a tilt and a start with a counter-clockwise sweep. Lines, arcs and
 * circles share one factor, from ScaleFactor; each product is formed in long double and then
 * stored as a double. The model is only read.
 */
#include "Measured.h"

#include <algorithm>
#include <cmath>

#include "../../helpers/Tolerances.h"

namespace {

using LD = long double;

// The factor that brings an entity of layer group `group` to the current group's scale. A group
// of scale 0 (or a group number outside the table, which only a built entity can carry) is taken
// as already at the current scale.
double ScaleFactor(const TJGdata& g, int group) {
  const double entityScale = group >= 0 && group < 16 ? g.LGrpScale[group] : 0;
  const double S = g.LGrpScale[g.CurLGrp];
  // With the current group at scale 100 and the entity's group at 50 the factor is 2, so a
  // coordinate of 10 becomes 20.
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

std::vector<TSegment> LinesAtCurrentScale(const TJGdata& g) {
  std::vector<TSegment> lines;
  // A negative count would turn into a huge size_t, hence the floor at 0.
  lines.reserve(static_cast<size_t>(std::max(g.EntLineN, 0)));
  for (int i = 0; i < g.EntLineN; ++i) {
    lines.push_back(LineAtCurrentScale(g, g.EntLine[static_cast<size_t>(i)]));
  }
  return lines;
}

std::optional<TSegment> MeasuredLine(const TJGdata& g) {
  if (g.EntLineN < 1) return std::nullopt;
  return LineAtCurrentScale(g, g.EntLine[0]);
}

TArcSpan ArcSpanOf(const TArcRecord& arc) {
  TArcSpan span;
  span.centre = arc.centre;
  span.r = arc.r;
  span.start = static_cast<double>(static_cast<LD>(arc.sa) + arc.ka);
  // The tilt shifts both ends equally and drops out of the sweep: from 350 to 10 the difference
  // -340 becomes 20.
  span.sweep = NormalizeDeg(static_cast<double>(static_cast<LD>(arc.ea) - arc.sa));
  if (span.sweep == 0) span.sweep = 360;
  return span;
}

TArcSpan ArcSpanOf(const TJwwEntArc& arc) {
  return ArcSpanOf(TArcRecord{{arc.cx, arc.cy}, arc.cr, arc.sa, arc.ea, arc.ka});
}

bool IsCircular(const TJwwEntArc& arc) {
  return std::fabs(static_cast<LD>(arc.he) - 1) <= kTolExtended;
}

TArcSpan ArcAtCurrentScale(const TJGdata& g, const TJwwEntArc& arc) {
  const double R = ScaleFactor(g, arc.att.LGrp);
  TArcSpan span = ArcSpanOf(arc);
  // Only the centre and radius are scaled; a uniform scale leaves the angles as ArcSpanOf read
  // them.
  span.centre = {static_cast<double>(static_cast<LD>(arc.cx) * R),
                 static_cast<double>(static_cast<LD>(arc.cy) * R)};
  span.r = static_cast<double>(static_cast<LD>(arc.cr) * R);
  return span;
}

TArcSpan CircleAtCurrentScale(const TJGdata& g, const TJwwEntCircle& circle) {
  const double R = ScaleFactor(g, circle.att.LGrp);
  return {{static_cast<double>(static_cast<LD>(circle.cx) * R),
           static_cast<double>(static_cast<LD>(circle.cy) * R)},
          static_cast<double>(static_cast<LD>(circle.cr) * R),
          0,
          360};
}

TArcRecord ArcRecordOf(TPoint centre, double r, double start, double sweep, double ka) {
  TArcRecord record;
  record.centre = centre;
  record.r = r;
  record.ka = ka;
  // The tilt comes off here because ArcSpanOf adds it again: start 30, sweep 50 and tilt 40 give
  // sa 350 and ea 40.
  record.sa = NormalizeDeg(static_cast<double>(static_cast<LD>(start) - ka));
  record.ea = NormalizeDeg(static_cast<double>(static_cast<LD>(record.sa) + sweep));
  return record;
}

const TJwwEntArc* MeasuredArc(const TJGdata& g) {
  // The pointer refers to the model's own entry, so it must not outlive `g`.
  return g.EntArcN < 1 ? nullptr : &g.EntArc[0];
}
