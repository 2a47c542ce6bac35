// The run of a whole range selection (w317m.bat): every line of the exchange file gets the
// dimension the single run would draw for it, all at the distance of point 2 from the line
// nearest to it, all outside the outline (or all inside when point 2 lies inside).
#pragma once

#include "../plan/RunPlan.h"

TRunPlan PlanAllLines(const TJGdata& g, const TDimSettings& s);
