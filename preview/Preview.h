// Preview: an SVG picture of one run, so a user can see the dimension without the CAD program.
// Only the headless run (w317-batch --svg) draws it.
//
// The picture is built from the run's own exchange object: the host's environment and measured
// line as it was read, and the records in its output buffer as the host reads them back. The
// records go through ReadTempLine of a fresh exchange object that has the host's layer-group
// scales and text types, and what that object holds is drawn. So the picture shows exactly what
// the host will receive, not what the generator meant to write.
//
// Drawing units stay drawing units; the picture's y axis points up like the drawing's, sizes in
// paper mm (markers, texts) are multiplied by the scale of the entity's layer group, and the view
// is fitted to everything drawn with a margin.
#pragma once

#include <string>
#include <vector>

#include "exchange/JwwGaibu.h"

// The picture as UTF-8 SVG text: the measured line in grey and every line, marker and text the
// run wrote in the host's current colour. A run that ended with a message (the zero-length
// message, a refusal, a failed save) shows no geometry, only the message as a caption.
std::string PreviewSvg(const TJGdata& run, const std::u16string& message);

// ---- Marker shapes (PreviewShapes.cpp) ----

struct TPreviewPoint {
  double x = 0, y = 0;
};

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
