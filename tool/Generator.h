// The dimension generator in two steps. The plan step computes every value that one dimension
// writes and touches nothing; the write step turns a plan into output commands of an exchange
// object. A run plans all its dimensions first, so a run that has nothing to draw writes nothing,
// and the same plans can be written into another exchange object than the dialog's (the
// preview).
//
// Arithmetic: every named value of the algorithm (S, t, G, F, g, R, P1, P2, P, A, Q2, Q, D1, D2,
// L, n, W, H, D, C, v, w, U, a, b, ox, oy, T, V1, V2, r, K, E and the wing ends) is a double; the
// expressions that produce them are evaluated in long double from their double inputs and
// rounded once, when stored or passed as a double argument. The generator's own sines and
// cosines take their radians with the full-precision pi; the geometry helpers use their own
// 15-digit pi.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "../exchange/JwwGaibu.h"
#include "DimSettings.h"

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

// One end marker: where it stands, where it points, and what it draws.
struct TMarkerPlan {
  int kind = 0;
  TPoint at;     // D1 or D2
  double K = 0;  // the marker's direction
  bool extend = false;
  TPoint E;  // end of the extension past a reversed marker
  TPoint wing1, wing2;
};

// Every value one line-length dimension writes.
struct TDimPlan {
  TPoint D1, D2;
  double L = 0;  // the measured length, before the value is rounded
  bool extLines = false;
  TPoint ext[2][2];  // start and end extension line, each from its first to its second point
  int n = 0;
  double W = 0, H = 0, D = 0;
  int C = 0;
  std::u16string text;
  TPoint T;
  double dirX = 0, dirY = 0;
  TMarkerPlan start, end;
};

// An arc as S_Arc writes it (flatness 1): centre, radius, the record's angles and its tilt.
struct TArcRecord {
  TPoint centre;
  double r = 0, sa = 0, ea = 0, ka = 0;
};

// Every value one arc-length dimension writes. `dim` holds what it shares with a line's: D1 and
// D2 are the dimension arc's ends at the start and the end, then the extension lines, the value
// and the markers (whose `extend` stays false). In place of the dimension line the dimension
// arc; past each reversed marker, when `extend`, an arc continuing it.
struct TArcPlan {
  TDimPlan dim;
  TArcRecord arc;
  bool extend = false;
  TArcRecord startExt, endExt;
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

// `line` at the current layer group's scale, as the generator measures it: its coordinates times
// the current group's scale over its own group's scale.
TSegment LineAtCurrentScale(const TJGdata& g, const TJwwEntLine& line);
// The line the single run measures (EntLine[0]) at the current scale; none without a line.
std::optional<TSegment> MeasuredLine(const TJGdata& g);

// How an arc record reads: it runs counter-clockwise from `sa` to `ea` (degrees), both turned by
// the tilt `ka`; a span of 0 (or of a whole turn) is the whole turn. The host's convention is
// confirmed no further than that, so every reading of an arc goes through here. The flatness
// `he` is not looked at here (IsCircular tells).
TArcSpan ArcSpanOf(const TJwwEntArc& arc);
// The arc is circular: its flatness `he` is 1 (within 1e-10); any other is an elliptical arc.
bool IsCircular(const TJwwEntArc& arc);
// `arc` at the current layer group's scale, as LineAtCurrentScale converts a line.
TArcSpan ArcAtCurrentScale(const TJGdata& g, const TJwwEntArc& arc);
// The arc from `start` counter-clockwise over `sweep` degrees as a record of tilt `ka`: ArcSpanOf
// read backwards, the angles brought into [0, 360).
TArcRecord ArcRecordOf(TPoint centre, double r, double start, double sweep, double ka);
// The arc the arc run measures (EntArc[0]); none without an arc.
const TJwwEntArc* MeasuredArc(const TJGdata& g);

// The plan step: the dimension of `line` (already at the current scale) through point `P`, with
// the settings `s` and the model's scales, text types and current attributes.
TNoDimension PlanDimension(const TJGdata& g, const std::optional<TSegment>& line, TPoint P,
                           const TDimSettings& s, TDimPlan& plan);

// The plan step of the arc-length dimension: the dimension of `arc` (as read, or none) through
// point `P`, concentric with it, with the settings `s` and the model's scales, text types and
// current attributes. Without an arc a circle of the model makes it a whole circle.
TNoDimension PlanArcDimension(const TJGdata& g, const TJwwEntArc* arc, TPoint P,
                              const TDimSettings& s, TArcPlan& plan);

// What the records of an output buffer draw: each entry holds from its first record up to the
// next entry's.
struct TRecordRole {
  int first;
  const char* role;
};
using TRecordRoles = std::vector<TRecordRole>;

// The write step: one dimension's records (extension lines, value, dimension line, markers) into
// `out`'s output buffer, each part named in `roles` when given.
void WriteDimension(TJGdata& out, const TDimPlan& plan, const TDimSettings& s, TRecordRoles* roles);
// The write step of an arc-length dimension: its records in the order of a line's, the dimension
// arc in place of the dimension line; never a dimension entity.
void WriteArcDimension(TJGdata& out, const TArcPlan& plan, const TDimSettings& s,
                       TRecordRoles* roles);

// Everything one run draws, planned before anything is written.
struct TRunPlan {
  // Why the run draws nothing (the message shown); empty when it draws.
  std::u16string message;
  // A notice for the host to show (an "h#" record ahead of everything else); empty for none.
  std::u16string notice;
  std::vector<TDimPlan> dimensions;
  std::vector<TArcPlan> arcs;
  // What the run measured, at the current scale (the picture draws it in grey).
  std::vector<TSegment> measured;
  std::vector<TArcSpan> measuredArcs;
};

// Which entities a run dimensions: the id of a mode, each with its row in the table of modes
// (tool/Modes.h).
enum class TSelection {
  Line,      // the picked line, through indicated point 2 (w317.bat)
  AllLines,  // every line of a range selection, at the distance of point 2 (w317m.bat)
  Arc,       // the picked arc's length, through indicated point 2 (w317a.bat)
};

// The zero-length message.
extern const char16_t kZeroLengthMessage[];
// Why an arc run draws nothing: no arc, a whole circle, an elliptical arc.
extern const char16_t kNoArcMessage[];
extern const char16_t kFullCircleMessage[];
extern const char16_t kEllipticalArcMessage[];

// Plans the run on the model `g`: the dimensions of `selection`, by the planner of its mode.
TRunPlan PlanRun(const TJGdata& g, const TDimSettings& s, TSelection selection);
// Writes a planned run into `g`'s output buffer: the notice, the host's current attributes once,
// every dimension (lines, then arcs), then the host's own text type again.
void WriteRun(TJGdata& g, const TRunPlan& plan, const TDimSettings& s, TRecordRoles* roles);
