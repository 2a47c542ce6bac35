// What a run measures, read from the model and brought to the current layer group's scale: the
// picked line, the picked arc, and how an arc record reads.
#pragma once

#include <optional>
#include <vector>

#include "../../exchange/JwwGaibu.h"
#include "DimPlan.h"

// `line` at the current layer group's scale, as the generator measures it: its coordinates times
// the current group's scale over its own group's scale.
TSegment LineAtCurrentScale(const TJGdata& g, const TJwwEntLine& line);
// Every line of the model at the current scale, in their order.
std::vector<TSegment> LinesAtCurrentScale(const TJGdata& g);
// The line the single run measures (EntLine[0]) at the current scale; none without a line.
std::optional<TSegment> MeasuredLine(const TJGdata& g);

// How an arc record reads: it runs counter-clockwise from `sa` to `ea` (degrees), both turned by
// the tilt `ka`; a span of 0 (or of a whole turn) is the whole turn. The host's convention is
// confirmed no further than that, so every reading of an arc goes through here. The flatness
// `he` is not looked at here (IsCircular tells).
TArcSpan ArcSpanOf(const TArcRecord& arc);
TArcSpan ArcSpanOf(const TJwwEntArc& arc);
// The arc is circular: its flatness `he` is 1 (within 1e-10); any other is an elliptical arc.
bool IsCircular(const TJwwEntArc& arc);
// `arc` at the current layer group's scale, as LineAtCurrentScale converts a line.
TArcSpan ArcAtCurrentScale(const TJGdata& g, const TJwwEntArc& arc);
// A whole circle at the current layer group's scale, as a span of 360 degrees.
TArcSpan CircleAtCurrentScale(const TJGdata& g, const TJwwEntCircle& circle);
// The arc from `start` counter-clockwise over `sweep` degrees as a record of tilt `ka`: ArcSpanOf
// read backwards, the angles brought into [0, 360).
TArcRecord ArcRecordOf(TPoint centre, double r, double start, double sweep, double ka);
// The arc the arc run measures (EntArc[0]); none without an arc.
const TJwwEntArc* MeasuredArc(const TJGdata& g);
