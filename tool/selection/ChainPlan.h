// The chains of a plan (w317c.bat): on each side of a range-selected plan, the consecutive
// dimensions between the corners, jogs and openings that side sees, and the overall dimension one
// row further out, as architects dimension a building plan.
#pragma once

#include "../plan/RunPlan.h"

// Point 2 lies within the rectangle around the plan: no side to draw the rows beyond.
extern const char16_t kInsideRectangleMessage[];
// No side is chosen.
extern const char16_t kNoSideMessage[];

TRunPlan PlanChains(const TJGdata& g, const TDimSettings& s);
