// The pieces of a plan that the line-length and the arc-length dimension share: the radians of
// the generator's own sines and cosines, the value's text type and place, the decision whether
// the markers fit, a marker's direction and wings, and the test that every planned value is
// finite. The arithmetic conventions are those of Generator.h.
#pragma once

#include <string>

#include "Generator.h"

// Degrees to radians with the full-precision pi.
long double Radians(long double degrees);

// The value `text` with the text type the settings choose (the host's current one, or No k).
void PlanValue(const TJGdata& g, const TDimSettings& s, std::u16string text, TDimPlan& plan);

// Places the planned value as a dimension line of direction `A` places it, its middle at
// (midX, midY): centred there, reading from left to right, its base line `t` to the left of the
// reading direction. Sets T and the direction handed to the host.
void PlaceValue(double A, long double midX, long double midY, double S, double t, TDimPlan& plan);

// 180 when the two markers do not fit on a dimension of length `L` (they turn), else 0.
double Reversal(const TDimSettings& s, double S, double L);

// Marker `kind` at `at` pointing towards `K` degrees, with a line arrow's two wings; no extension.
TMarkerPlan MarkerAt(int kind, TPoint at, double K, double S, const TDimSettings& s);

bool Finite(TPoint p);
bool Finite(const TDimPlan& p);
