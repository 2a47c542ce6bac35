// The plan of a run: which dimensions the selection gives, or the message that says why there
// are none.
#include "Generator.h"
#include "SelectionPlan.h"

const char16_t kZeroLengthMessage[] = u"寸法が「0」になりますので作図出来ません";

namespace {

// The dimension of the first line through indicated point 2.
TRunPlan PlanPickedLine(const TJGdata& g, const TDimSettings& s) {
  TRunPlan run;
  const std::optional<TSegment> line = MeasuredLine(g);
  if (line) run.measured.push_back(*line);
  TDimPlan plan;
  // Point 2 is taken as it stands, at the current scale already.
  if (PlanDimension(g, line, {g.IPoints[2].x, g.IPoints[2].y}, s, plan) != TNoDimension::None) {
    run.message = kZeroLengthMessage;
    return run;
  }
  run.dimensions.push_back(plan);
  return run;
}

}  // namespace

TRunPlan PlanRun(const TJGdata& g, const TDimSettings& s, TSelection selection) {
  switch (selection) {
    case TSelection::AllLines:
      return PlanAllLines(g, s);
    case TSelection::Line:
      break;
  }
  return PlanPickedLine(g, s);
}
