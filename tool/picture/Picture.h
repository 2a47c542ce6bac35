// The picture of a run: what the host will draw from the records a run writes, and what the run
// measured, as plain primitives. Everything that is painted is computed here, the colours and the
// size of a point's dot included; the SVG writer (w317-batch --svg) and the dialogs' preview panes
// (GDI, FLTK) only paint a picture, each in its own unit.
//
// General principles:
// - A picture is built from the records in a writer's output buffer read back as the host reads
//   them (ReadTempLine of a fresh exchange object with the run's layer-group scales and text
//   types), so it shows what the host will receive, not what the generator meant to write. What
//   the run measured comes from its plan, at the current layer group's scale.
// - Coordinates are drawing units of the current layer group with y up; angles are degrees
//   counter-clockwise. Fitted() maps a picture onto a pane's pixels with y down; the angles stay
//   as they are, because turning counter-clockwise on the drawing looks counter-clockwise on the
//   screen too.
// - Sizes in paper mm (markers, texts) are multiplied by the scale of the entity's layer group.
// - Only finite values reach a picture: a primitive with a coordinate that is not finite is left
//   out.
#pragma once

#include <string>
#include <vector>

#include "../../exchange/JwwGaibu.h"
#include "../plan/RunPlan.h"
#include "Colour.h"

struct TPreviewPoint {
  double x = 0, y = 0;
};

struct TPicLine {
  TPreviewPoint p1, p2;
  bool measured = false;  // what the run measured, in the picture's measured colour
};

// Corners in order. A closed polygon is outlined or filled; an open one is a polyline.
struct TPicPolygon {
  std::vector<TPreviewPoint> points;
  bool closed = true;
  bool filled = false;
};

// One cubic Bezier segment: start, two control points, end.
struct TPicCurve {
  TPreviewPoint points[4];
};

// A circular arc from the angle `start` counter-clockwise over `sweep` degrees; a sweep of 360 is
// a whole circle, which may be filled.
struct TPicArc {
  TPreviewPoint centre;
  double r = 0, start = 0, sweep = 360;
  bool filled = false;
  bool measured = false;
  // Its ends, at `start` and at `start` + `sweep`: the painters start their paths there.
  TPreviewPoint from, to;
};

// One character of a text and the start of its cell on the base line.
struct TPicGlyph {
  TPreviewPoint at;
  std::u16string text;
};

// A text from its base point `at` along `angle`, `height` tall and `length` long, in the font
// `font` (empty when the records name none). Each character stands at its own cell, as the host
// places it: a full-width character takes the text type's width plus its spacing, a half-width
// one half of that.
struct TPicText {
  TPreviewPoint at;
  double angle = 0, height = 0, length = 0;
  std::u16string text, font;
  std::vector<TPicGlyph> glyphs;
};

struct TPicture {
  // Why there is nothing to draw (a check of OK refuses, the zero-length message); when set, the
  // picture shows this message and no geometry.
  std::u16string message;
  // Everything the run writes is drawn in `colour`, the host's current colour; the lines and arcs
  // it measured in `measuredColour`, a grey that sets them apart from the dimension.
  TRgb colour{0, 0, 0};
  TRgb measuredColour{128, 128, 128};
  // A point is a dot this many pixels across at 96 dpi, whatever the picture's scale.
  double pointDot = 3;
  std::vector<TPicLine> lines;
  std::vector<TPicPolygon> polygons;
  std::vector<TPicCurve> curves;
  std::vector<TPicArc> arcs;
  std::vector<TPreviewPoint> points;
  std::vector<TPicText> texts;
  // The value texts as they are written, in record order, one line under a pane's picture.
  std::u16string caption;
};

// The picture of a run. `run` holds the host's environment and, in its output buffer, the records
// the run wrote; `plan` says what it measured. A run that ended with `message` shows only that.
TPicture PictureOfRun(const TJGdata& run, const TRunPlan& plan,
                      const std::u16string& message = std::u16string());

// The rectangle that everything drawn covers; empty (x1 > x2) when nothing is drawn.
struct TPicBox {
  double x1, y1, x2, y2;
  bool Empty() const { return x1 > x2; }
};
TPicBox Extent(const TPicture& picture);

// The margin a view of the picture leaves on each side of `extent`: 8 % of its longer side (of
// one unit when everything drawn lies on one point).
double Margin(const TPicBox& extent);

// The picture mapped onto a `width` × `height` pixel area with y down: the extent and its margin
// fill the area as far as the aspect ratio lets them, centred. Sizes scale alike; angles stay.
TPicture Fitted(const TPicture& picture, double width, double height);

// ---- Marker shapes (MarkerShapes.cpp) ----

// One point marker as the picture draws it, in drawing coordinates.
struct TMarkerShape {
  enum TForm { None, Polygon, Polyline, Circle, Curve };
  TForm form = None;
  bool filled = false;
  // Polygon and polyline: the corners in order. Circle: the centre. Curve: one cubic Bezier
  // segment as start, two control points, end.
  std::vector<TPreviewPoint> points;
  double radius = 0;  // circle only
};

// The shape of marker code `mark.cod` at (px, py), turned to `mark.ang` degrees and sized
// `mark.bai` × `scale` (the scale of the marker's layer group), as the marker table describes
// the kind of that code. Codes without a shape give None.
TMarkerShape MarkerShape(const TJwwEntMark& mark, double scale);
