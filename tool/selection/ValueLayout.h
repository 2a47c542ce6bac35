// The layout step of the runs that draw many dimensions (the chains of a plan, every line of a
// range selection): before anything is written, every value is made clear of the other values,
// of every line, marker and arc of the run and of every line of the drawing. The single run never
// passes through here.
//
// The values are taken in the run's order. A value that collides is moved by the alternatives its
// planner offers, in their order (staggered further out, beside an end of its dimension line
// with the line carried under it, its dimension a row further out, ...); the first that is free,
// whose new lines cross no value already placed and whose carried line runs along no other
// dimension's line (the value would read as that one's), is taken. A value that no alternative
// frees stays where it was planned and is counted. Collisions are found through grids of cells, so
// the step takes near-linear time in the number of dimensions.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "../plan/DimSettings.h"
#include "../plan/DimensionSteps.h"
#include "../plan/RunPlan.h"
#include "../plan/Vec.h"

// A rectangle turned to a direction: from `at`, `length` along `along` and `height` along `up`
// (unit vectors, `up` to the left of `along`).
struct TOrientedBox {
  TVec at, along, up;
  long double length = 0, height = 0;
};

// The box a value covers: from its base point along its reading direction, as long as its text
// and as tall as its text type, at the scale S.
TOrientedBox ValueBox(const TDimPlan& d, double S);

// What a dimension may become instead: the dimension re-planned, and the extension lines of the
// run (by item index) it then needs in place of the ones there.
struct TAlternative {
  TDimPlan dim;
  std::vector<std::pair<size_t, TSegment>> extensions;
};

// One alternative, computed only when the ones before it have failed; none when it does not
// apply.
using TMove = std::function<std::optional<TAlternative>()>;
// The alternatives for the dimension at `item` of `run`, in the order they are tried.
using TMoves = std::function<std::vector<TMove>(const TRunPlan& run, size_t item)>;

// The distance between two rows of dimensions: a value and a value staggered beyond it fit
// between them with a text line free, so three text heights `H` (paper mm) and twice the gap.
long double RowSpacing(double H, const TDrawingDistances& distances);

// The moves every planner offers. The value raised on its side just clear of its own markers
// (a short dimension's arrowheads reach above the gap under its value).
TDimPlan Lifted(const TDimPlan& d, const TDimSettings& s, const TDrawingDistances& distances);
// The value slid along its dimension line by `offset` (drawing units, along its reading
// direction), and the offsets to try: quarters of its length either way, then as far as it goes,
// each keeping it within the ends of its line.
TDimPlan Slid(const TDimPlan& d, long double offset, double S);
std::vector<long double> SlideOffsets(const TDimPlan& d, double S);
// The value staggered one text line further from its dimension
// line, on the side it stands.
TDimPlan Staggered(const TDimPlan& d, const TDrawingDistances& distances);
// The value beside the end of its dimension line (D2's end when `pastEnd2`, else D1's), clear of
// the marker and of the dimension's continuation there, at its distance from the line; the line
// is carried on under it.
TDimPlan Beside(const TDimPlan& d, bool pastEnd2, const TDimSettings& s,
                const TDrawingDistances& distances);

// The moves of a value alone, in the order they are tried: lifted, slid by each of its offsets,
// staggered, then beside an end of its line (D2's first when `firstPastEnd2`, else D1's).
std::vector<TMove> ValueMoves(const TDimPlan& d, bool firstPastEnd2, const TDimSettings& s,
                              const TDrawingDistances& distances);
// Appends the dimension as `replan` places it elsewhere (planned once, when first tried), then
// the same with its value beside each end, in the order of ValueMoves.
void AddReplanned(std::vector<TMove>& moves, TMove replan, bool firstPastEnd2,
                  const TDimSettings& s, const TDrawingDistances& distances);

// The layout step on `run`, whose dimensions are drawn with the settings `s` at scale S among the
// `drawing`'s lines. Returns the count of values it could not free.
int LayOutValues(TRunPlan& run, const std::vector<TSegment>& drawing, const TDimSettings& s,
                 double S, const TMoves& moves);
