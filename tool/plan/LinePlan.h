// The plan step of the line-length dimension: every value the dimension of one line through one
// point writes, computed without writing anything.
#pragma once

#include <optional>

#include "../../exchange/JwwGaibu.h"
#include "DimPlan.h"
#include "DimSettings.h"

// The dimension of `line` (already at the current scale) through point `P`, with the settings `s`
// and the model's scales, text types and current attributes; `ext` receives its extension lines.
TNoDimension PlanDimension(const TJGdata& g, const std::optional<TSegment>& line, TPoint P,
                           const TDimSettings& s, TDimPlan& plan, TExtensionPair& ext);

// Whether `line` (at the current scale) gives a dimension at all: exactly when PlanDimension
// through the line's own start point plans one. Decided on the dimension's geometry; the value's
// text is formatted only where its size could overflow.
bool GivesDimension(const TJGdata& g, const TSegment& line, const TDimSettings& s);
