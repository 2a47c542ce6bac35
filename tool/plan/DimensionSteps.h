// The steps every planner of a dimension takes, each written once: paper distances as drawing
// distances, the zero and finite tests, an extension line from its foot, the end markers with
// their room rule and the dimension's continuation past turned markers, and the value's text
// type and place on a tangent. The line's, the arc's and the chains' planners compute their own
// geometry (directions, ends, tangents) and hand it to these steps.
//
// The arithmetic conventions are those of DimPlan.h.
#pragma once

#include <string>

#include "../../exchange/JwwGaibu.h"
#include "../../helpers/Tolerances.h"
#include "DimPlan.h"
#include "DimSettings.h"

// The dialog's paper distances (mm on the sheet) as drawing distances of the current layer group.
struct TDrawingDistances {
  double S = 0;  // the current layer group's scale
  double t = 0;  // the value's base line from the dimension line (TextGap)
  double G = 0;  // the gap between the measured object and an extension line (ExtGap)
  double F = 0;  // how far an extension line runs past the dimension line (ExtOver)
  double g = 0;  // how far the dimension runs past a turned marker (RevOver)
};
TDrawingDistances DrawingDistances(const TJGdata& g, const TDimSettings& s);

// Degrees to radians with the full-precision pi.
long double Radians(long double degrees);

// A length that is no dimension: below the tolerance, or not a number.
bool IsZeroLength(double L);

bool Finite(TPoint p);
bool Finite(const TSegment& s);
bool Finite(const TArcRecord& a);
bool Finite(const TDimPlan& p);
bool Finite(const TExtensionPair& e);

// Extension lines are drawn only when the dimension lies farther from the measured point than the
// gap G; `foot` and `dimension` are their places along the extension lines' direction.
bool ExtensionLinesDrawn(long double foot, long double dimension, double G);

// The extension line from the measured point at `foot` towards the dimension at `dimension` (both
// along the line's direction): from G off the foot to F past the dimension, on the dimension's
// side. `place` turns a place along the direction into a point of the drawing.
template <typename Place>
TSegment ExtensionLine(long double foot, long double dimension, double G, double F, Place place) {
  const long double side = dimension >= foot ? 1 : -1;
  return {place(foot + side * G), place(dimension + side * F)};
}

// 180 when the two markers do not fit on a dimension of length `L` (they turn), else 0.
double Reversal(const TDimSettings& s, double S, double L);

// Marker `kind` at `at` pointing towards `K` degrees, with a line arrow's two wings.
TMarkerPlan MarkerAt(int kind, TPoint at, double K, double S, const TDimSettings& s);

// The end markers at D1 and D2 of a dimension of length `L`. `turn(atStart, r)` gives a marker's
// direction: outwards along its end's tangent, turned by r (Reversal). Turned markers have the
// dimension continue past them by the reversed overshoot, when there is one:
// `past(atStart, marker)` is that continuation, straight on for a dimension line, around the
// circle for a dimension arc.
template <typename Turn, typename Past>
void PlanMarkers(const TDimSettings& s, const TDrawingDistances& d, double L, TDimPlan& plan,
                 Turn turn, Past past) {
  const double r = Reversal(s, d.S, L);
  plan.start = MarkerAt(s.StartMark, plan.D1, turn(true, r), d.S, s);
  plan.end = MarkerAt(s.EndMark, plan.D2, turn(false, r), d.S, s);
  if (r != 0 && d.g > kTolExtended) {
    plan.start.past = past(true, plan.start);
    plan.end.past = past(false, plan.end);
  }
}

// The value `text` with the text type the settings choose (the host's current one, or No k).
void PlanValue(const TJGdata& g, const TDimSettings& s, std::u16string text, TDimPlan& plan);

// The reading angle of a value on a line of direction `A`: the line's own or its opposite, so
// that the value reads from left to right (a vertical line's value upwards).
double TextAngle(double A);

// Places the planned value as a dimension line of direction `A` places it, its middle at
// (midX, midY): centred there, reading from left to right, its base line `t` to the left of the
// reading direction. Sets T and the direction handed to the host.
void PlaceValue(double A, long double midX, long double midY, double S, double t, TDimPlan& plan);
