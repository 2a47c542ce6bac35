// The plan step of the arc-length dimension: every value the dimension of one arc through one
// point writes, computed without writing anything.
#pragma once

#include "../../exchange/JwwGaibu.h"
#include "DimPlan.h"
#include "DimSettings.h"

// The dimension of `arc` (as read, or none) through point `P`, concentric with it, with the
// settings `s` and the model's scales, text types and current attributes; `ext` receives its
// extension lines. Without an arc a circle of the model makes it a whole circle.
TNoDimension PlanArcDimension(const TJGdata& g, const TJwwEntArc* arc, TPoint P,
                              const TDimSettings& s, TDimPlan& plan, TExtensionPair& ext);
