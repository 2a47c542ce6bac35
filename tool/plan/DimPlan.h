// What one dimension draws, planned: the shapes the planners compute with and the plan of one
// dimension (its dimension line or arc, its value and its two end markers). Extension lines are
// the run's own items (RunPlan.h), so that dimensions can share them.
//
// Arithmetic: every named value of a plan is a double; the expressions that produce it are
// evaluated in long double from their double inputs and rounded once, when stored or passed as a
// double argument. The planners' own sines and cosines take their radians with the
// full-precision pi; the geometry helpers use their own 15-digit pi.
#pragma once

#include <optional>
#include <string>
#include <variant>

struct TPoint {
  double x = 0, y = 0;
};

struct TSegment {
  TPoint p1, p2;
};

// A circular arc: its centre and radius, and its span from the angle `start` counter-clockwise
// over `sweep` degrees, 0 < sweep <= 360.
struct TArcSpan {
  TPoint centre;
  double r = 0, start = 0, sweep = 0;
};

// An arc as S_Arc writes it (flatness 1): centre, radius, the record's angles and its tilt.
struct TArcRecord {
  TPoint centre;
  double r = 0, sa = 0, ea = 0, ka = 0;
};

// One end marker: where it stands, where it points and what it draws. A turned marker may have
// the dimension continue past it: straight to a point for a dimension line, around the circle
// for a dimension arc.
struct TMarkerPlan {
  int kind = 0;
  TPoint at;     // D1 or D2
  double K = 0;  // the marker's direction
  TPoint wing1, wing2;
  std::variant<std::monostate, TPoint, TArcRecord> past;
};

// Every value one dimension writes but its extension lines. D1 and D2 are the ends of the
// dimension line, or of the dimension arc when `arc` is set (an arc-length dimension, never a
// dimension entity).
struct TDimPlan {
  TPoint D1, D2;
  double L = 0;  // the measured length, before the value is rounded
  std::optional<TArcRecord> arc;
  // The dimension line carried on under a value that stands beside its end.
  std::optional<TSegment> carried;
  int n = 0;
  double W = 0, H = 0, D = 0;
  int C = 0;
  std::u16string text;
  TPoint T;
  double dirX = 0, dirY = 0;
  TMarkerPlan start, end;
};

// The extension lines at a dimension's two ends, start first; none when the dimension lies within
// the gap.
struct TExtensionPair {
  bool drawn = false;
  TSegment start, end;
};

// Why there is no dimension.
enum class TNoDimension {
  None,        // there is: the plan is complete
  NoLine,      // there is no line to measure
  NoArc,       // there is neither an arc nor a circle to measure
  FullCircle,  // the picked curve is a whole circle
  Elliptical,  // the picked arc is elliptical
  ZeroLength,  // the dimension would be of length 0
  NotFinite,   // a value of the dimension would not be finite
};
