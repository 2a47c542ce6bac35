// The point markers' shapes for the preview.
//
// Each marker is drawn after the character its item shows in the dialog. Its size in paper mm
// matches the room the generator reserves for it along the dimension line: the triangles and
// the chevron are 7.5 long with the tip on the marker point, the squares and circles 1.25 across
// centred on it, the slash and the tilde cross the line at 45 degrees and span 1.25 × √2 along
// it. The local frame has +u along the marker's angle (the triangle's tip points that way) and
// +v to its left.
#include <cmath>
#include <numbers>

#include "Preview.h"

namespace {

constexpr double kLong = 7.5;         // triangles and chevron, along the line
constexpr double kHalfWide = 1.875;   // their half width across it
constexpr double kHalfSmall = 0.625;  // half of the 1.25 squares and circles
// Half the extent of the slash and tilde along each axis: 1.25 × √2 / 2 along the line.
constexpr double kHalfSlash = 0.625 * std::numbers::sqrt2;

struct TLocal {
  TMarkerShape::TForm form;
  bool filled;
  std::vector<TPreviewPoint> points;  // paper mm in the local frame
  double radius;
};

TLocal LocalShape(int cod) {
  const std::vector<TPreviewPoint> triangle = {{0, 0}, {-kLong, kHalfWide}, {-kLong, -kHalfWide}};
  const std::vector<TPreviewPoint> square = {{-kHalfSmall, -kHalfSmall},
                                             {kHalfSmall, -kHalfSmall},
                                             {kHalfSmall, kHalfSmall},
                                             {-kHalfSmall, kHalfSmall}};
  switch (cod) {
    case 1:   // △
    case 11:  // △, a second code with the same picture
      return {TMarkerShape::Polygon, false, triangle, 0};
    case 6:  // ▲
      return {TMarkerShape::Polygon, true, triangle, 0};
    case 2:  // □
      return {TMarkerShape::Polygon, false, square, 0};
    case 5:  // ■
      return {TMarkerShape::Polygon, true, square, 0};
    case 3:  // Ｏ
    case 4:  // ○
      return {TMarkerShape::Circle, false, {{0, 0}}, kHalfSmall};
    case 7:  // ●
      return {TMarkerShape::Circle, true, {{0, 0}}, kHalfSmall};
    case 8:  // ～: one S-shaped wave along the slash's diagonal
      return {TMarkerShape::Curve,
              false,
              {{-kHalfSlash, -kHalfSlash},
               {-kHalfSlash, kHalfSlash / 3},
               {kHalfSlash, -kHalfSlash / 3},
               {kHalfSlash, kHalfSlash}},
              0};
    case 9:  // ＞: the chevron is an open triangle
      return {
          TMarkerShape::Polyline, false, {{-kLong, kHalfWide}, {0, 0}, {-kLong, -kHalfWide}}, 0};
    case 10:  // ／
      return {
          TMarkerShape::Polyline, false, {{-kHalfSlash, -kHalfSlash}, {kHalfSlash, kHalfSlash}}, 0};
    default:
      return {TMarkerShape::None, false, {}, 0};
  }
}

}  // namespace

TMarkerShape MarkerShape(const TJwwEntMark& mark, double scale) {
  const TLocal local = LocalShape(mark.cod);
  const double k = mark.bai * scale;
  const double a = mark.ang / 180 * std::numbers::pi;
  const double c = std::cos(a), s = std::sin(a);
  TMarkerShape shape;
  shape.form = local.form;
  shape.filled = local.filled;
  shape.radius = std::fabs(local.radius * k);
  for (const TPreviewPoint& p : local.points) {
    shape.points.push_back({mark.px + k * (p.x * c - p.y * s), mark.py + k * (p.x * s + p.y * c)});
  }
  return shape;
}
