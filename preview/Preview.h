// Preview: the SVG picture of one run, so a user can see the dimension without the CAD program
// (w317-batch --svg), and the shapes of the point markers that every picture draws.
//
// The SVG paints a TPicture (Picture.h) and computes nothing of its own: drawing units stay
// drawing units, written with y negated so that the drawing's y axis points up while texts keep
// reading the right way round, and the view is fitted to everything drawn with a margin.
#pragma once

#include <string>
#include <vector>

#include "Picture.h"
#include "exchange/JwwGaibu.h"

// The picture as UTF-8 SVG text: the measured line in grey and every line, marker, arc and text
// the run wrote in the host's current colour. A picture with a message (the zero-length message,
// a refusal, a failed save) shows no geometry, only the message as a caption.
std::string PictureSvg(const TPicture& picture);

// ---- Marker shapes (PreviewShapes.cpp) ----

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
