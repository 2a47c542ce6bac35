// The plan of a run: which dimensions the selection gives, or the message that says why there
// are none.
#include "RunPlan.h"

#include "ArcPlan.h"
#include "LinePlan.h"
#include "Measured.h"
#include "Modes.h"
#include "PickedPlan.h"
#include "SelectionPlan.h"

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

// The planned dimension joins the run, or the run takes the message of why there is none.
void Keep(TRunPlan& run, TNoDimension why, const TDimPlan& plan, const TExtensionPair& ext) {
  if (why == TNoDimension::None) {
    AddDimension(run, plan, ext);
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
  TExtensionPair ext;
  Keep(run, PlanDimension(g, line, Point2(g), s, plan, ext), plan, ext);
  return run;
}

// The length of the first arc, dimensioned through indicated point 2.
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

void AddDimension(TRunPlan& run, const TDimPlan& plan, const TExtensionPair& ext) {
  if (ext.drawn) {
    run.items.emplace_back(std::in_place_type<TExtensionLine>,
                           TExtensionLine{ext.start, "the extension line at the start"});
    run.items.emplace_back(std::in_place_type<TExtensionLine>,
                           TExtensionLine{ext.end, "the extension line at the end"});
  }
  run.items.emplace_back(std::in_place_type<TDimPlan>, plan);
}

TRunPlan PlanRun(const TJGdata& g, const TDimSettings& s, TSelection selection) {
  return ModeOf(selection).planner(g, s);
}
