// The runs of one picked entity: the picked line's or arc's dimension through point 2, or the
// message of why there is none.
#include "PickedPlan.h"

#include "ArcPlan.h"
#include "LinePlan.h"
#include "Measured.h"

namespace {

// The message of a dimension that cannot be drawn: the arc's own reasons have theirs; no line, no
// length and a value that would not be finite have the zero-length message.
const char16_t* MessageOf(TNoDimension why) {
  static constexpr struct {
    TNoDimension why;
    const char16_t* message;
  } kMessages[] = {{TNoDimension::NoArc, kNoArcMessage},
                   {TNoDimension::FullCircle, kFullCircleMessage},
                   {TNoDimension::Elliptical, kEllipticalArcMessage}};
  for (const auto& m : kMessages) {
    if (m.why == why) return m.message;
  }
  return kZeroLengthMessage;
}

// Point 2 is taken as it stands, at the current scale already.
TPoint Point2(const TJGdata& g) {
  return {g.IPoints[2].x, g.IPoints[2].y};
}

// The planned dimension joins the run, or the run takes the message of why there is none.
void Keep(TRunPlan& run, TNoDimension why, const TDimPlan& plan, const TExtensionPair& ext) {
  if (why == TNoDimension::None) {
    AddDimension(run, plan, ext);
  } else {
    run.message = MessageOf(why);
  }
}

}  // namespace

TRunPlan PlanPickedLine(const TJGdata& g, const TDimSettings& s) {
  TRunPlan run;
  const std::optional<TSegment> line = MeasuredLine(g);
  if (line) run.measured.push_back(*line);
  TDimPlan plan;
  TExtensionPair ext;
  Keep(run, PlanDimension(g, line, Point2(g), s, plan, ext), plan, ext);
  return run;
}

TRunPlan PlanPickedArc(const TJGdata& g, const TDimSettings& s) {
  TRunPlan run;
  const TJwwEntArc* arc = MeasuredArc(g);
  // An elliptical arc is not drawn as measured: the picture knows circular arcs only.
  if (arc && IsCircular(*arc)) run.measured.push_back(ArcAtCurrentScale(g, *arc));
  TDimPlan plan;
  TExtensionPair ext;
  const TNoDimension why = PlanArcDimension(g, arc, Point2(g), s, plan, ext);
  // Without point 2 a measurable arc has nowhere to be dimensioned, as a range selection has not.
  const bool pickedArc = why != TNoDimension::NoArc && why != TNoDimension::FullCircle &&
                         why != TNoDimension::Elliptical;
  if (pickedArc && !g.IPoints[2].flg) {
    run.message = kNoPointMessage;
    return run;
  }
  Keep(run, why, plan, ext);
  return run;
}
