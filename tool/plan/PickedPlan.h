// The runs of one picked entity: the line (w317.bat) or the arc (w317a.bat) that the host wrote
// with its tie, dimensioned through point 2.
#pragma once

#include "RunPlan.h"

// The dimension of the first line through indicated point 2.
TRunPlan PlanPickedLine(const TJGdata& g, const TDimSettings& s);
// The length of the first arc, dimensioned through indicated point 2.
TRunPlan PlanPickedArc(const TJGdata& g, const TDimSettings& s);
