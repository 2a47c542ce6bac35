// The plan of a run: which dimensions the selection gives, or the message that says why there
// are none.
#include "Generator.h"
#include "Modes.h"
#include "PickedPlan.h"

const char16_t kZeroLengthMessage[] = u"寸法が「0」になりますので作図出来ません";
const char16_t kNoArcMessage[] = u"円弧が指示されていませんので作図出来ません";
const char16_t kFullCircleMessage[] = u"指示されたのは円ですので作図出来ません";
const char16_t kEllipticalArcMessage[] = u"指示されたのは楕円弧ですので作図出来ません";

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

// The planned dimension joins `list`, or the run takes the message of why there is none.
template <class TPlan>
void Keep(TRunPlan& run, TNoDimension why, const TPlan& plan, std::vector<TPlan>& list) {
  if (why == TNoDimension::None) {
    list.push_back(plan);
  } else {
    run.message = MessageOf(why);
  }
}

}  // namespace

// The dimension of the first line through indicated point 2.
TRunPlan PlanPickedLine(const TJGdata& g, const TDimSettings& s) {
  TRunPlan run;
  const std::optional<TSegment> line = MeasuredLine(g);
  if (line) run.measured.push_back(*line);
  TDimPlan plan;
  Keep(run, PlanDimension(g, line, Point2(g), s, plan), plan, run.dimensions);
  return run;
}

// The length of the first arc, dimensioned through indicated point 2.
TRunPlan PlanPickedArc(const TJGdata& g, const TDimSettings& s) {
  TRunPlan run;
  const TJwwEntArc* arc = MeasuredArc(g);
  // An elliptical arc is not drawn as measured: the picture knows circular arcs only.
  if (arc && IsCircular(*arc)) run.measuredArcs.push_back(ArcAtCurrentScale(g, *arc));
  TArcPlan plan;
  Keep(run, PlanArcDimension(g, arc, Point2(g), s, plan), plan, run.arcs);
  return run;
}

TRunPlan PlanRun(const TJGdata& g, const TDimSettings& s, TSelection selection) {
  return ModeOf(selection).planner(g, s);
}
