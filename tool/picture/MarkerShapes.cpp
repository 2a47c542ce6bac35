// The point markers' shapes for the preview, drawn after the marker table: each kind's form, and
// its size from the room the generator reserves for it along the dimension line. The triangles
// and the chevron are `room` long with the tip on the marker point and half as wide, the squares
// and circles `room` across centred on it, the slash and the wave cross the line at 45 degrees
// and span `room` along it. The local frame has +u along the marker's angle (the triangle's tip
// points that way) and +v to its left.
#include <cmath>
#include <numbers>

#include "../plan/Markers.h"
#include "Picture.h"

namespace {

struct TLocal {
  TMarkerShape::TForm form;
  std::vector<TPreviewPoint> points;  // paper mm in the local frame
  double radius;
};

TLocal LocalShape(const TMarkerDesc& m) {
  const double room = static_cast<double>(m.room);
  const double half = room / 2;
  const double wide = room / 4;  // half the width of a triangle or chevron
  switch (m.form) {
    case TMarkerForm::Triangle:
      return {TMarkerShape::Polygon, {{0, 0}, {-room, wide}, {-room, -wide}}, 0};
    case TMarkerForm::Chevron:
      return {TMarkerShape::Polyline, {{-room, wide}, {0, 0}, {-room, -wide}}, 0};
    case TMarkerForm::Square:
      return {
          TMarkerShape::Polygon, {{-half, -half}, {half, -half}, {half, half}, {-half, half}}, 0};
    case TMarkerForm::Circle:
      return {TMarkerShape::Circle, {{0, 0}}, half};
    case TMarkerForm::Slash:
      return {TMarkerShape::Polyline, {{-half, -half}, {half, half}}, 0};
    case TMarkerForm::Wave:
      // One S-shaped wave along the slash's diagonal.
      return {TMarkerShape::Curve,
              {{-half, -half}, {-half, half / 3}, {half, -half / 3}, {half, half}},
              0};
    case TMarkerForm::Wings:
      break;
  }
  return {TMarkerShape::None, {}, 0};
}

}  // namespace

TMarkerShape MarkerShape(const TJwwEntMark& mark, double scale) {
  const std::vector<TMarkerDesc>& table = MarkerTable();
  // Only the point markers have a shape; the line arrow arrives as its two wings.
  if (mark.cod < 1 || mark.cod >= static_cast<int>(table.size())) return {};
  const TMarkerDesc& kind = table[static_cast<size_t>(mark.cod)];
  const TLocal local = LocalShape(kind);
  const double k = mark.bai * scale;
  const double a = mark.ang / 180 * std::numbers::pi;
  const double c = std::cos(a), s = std::sin(a);
  TMarkerShape shape;
  shape.form = local.form;
  shape.filled = kind.filled;
  shape.radius = std::fabs(local.radius * k);
  for (const TPreviewPoint& p : local.points) {
    shape.points.push_back({mark.px + k * (p.x * c - p.y * s), mark.py + k * (p.x * s + p.y * c)});
  }
  return shape;
}
