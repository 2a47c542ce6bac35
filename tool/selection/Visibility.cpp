/*
 * Casts one long segment from each point towards each side and looks for a line within the
 * tolerance of it. SeenFrom files the lines in a grid of cells, then measures only those in the
 * cells around each ray, stopping at the first that hides the point.
 */
#include "Visibility.h"

#include <algorithm>
#include <cmath>

#include "CellGrid.h"

namespace {

using LD = long double;

LD PointToSegment(TVec p, TVec a, TVec b) {
  return Projection(p, a, b).second;
}

LD SegmentsDistance(TVec a, TVec b, TVec p, TVec q) {
  const LD d1 = Cross(b - a, p - a), d2 = Cross(b - a, q - a);
  const LD d3 = Cross(q - p, a - p), d4 = Cross(q - p, b - p);
  // Strictly opposite signs both ways mean a proper crossing. Touching or overlapping segments
  // fall through to the end-point distances, which give 0 there too.
  if (((d1 < 0 && d2 > 0) || (d1 > 0 && d2 < 0)) && ((d3 < 0 && d4 > 0) || (d3 > 0 && d4 < 0))) {
    return 0;
  }
  return std::min({PointToSegment(a, p, q), PointToSegment(b, p, q), PointToSegment(p, a, b),
                   PointToSegment(q, a, b)});
}

}  // namespace

TVec Outwards(TSide side) {
  switch (side) {
    case TSide::Top:
      return {0, 1};
    case TSide::Bottom:
      return {0, -1};
    case TSide::Left:
      return {-1, 0};
    case TSide::Right:
      break;
  }
  return {1, 0};
}

std::vector<std::array<bool, 4>> SeenFrom(const std::vector<TVec>& points,
                                          const std::vector<TSegment>& closed, LD eps) {
  std::vector<std::array<bool, 4>> seen(points.size(), {true, true, true, true});
  if (closed.empty() || points.empty()) return seen;
  TBox extent = BoxOfLines(closed);
  for (const TVec& p : points) extent = Joined(extent, BoxOf(p, p, 0));
  const LD width = extent.high.x - extent.low.x, height = extent.high.y - extent.low.y;
  // Longer than the extent is wide or high, so a ray from any point ends beyond all the lines; the
  // 1 keeps its length above zero.
  const LD reach = width + height + 4 * eps + 1;
  const LD n = static_cast<LD>(closed.size());
  // The size shrinks as lines are added: 100 lines over 40 by 10 give sqrt(400 / 100) = 2.
  TCellGrid grid(extent, std::sqrt(std::max(width, eps) * std::max(height, eps) / n),
                 16 * closed.size());
  for (size_t k = 0; k < closed.size(); ++k) {
    grid.Insert(k, BoxOf(Vec(closed[k].p1), Vec(closed[k].p2), eps));
  }
  std::vector<size_t> seenStamp(closed.size(), 0);
  size_t stamp = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const TVec p = points[i];
    for (size_t side = 0; side < 4; ++side) {
      const TVec far = p + reach * Outwards(kSides[side]);
      const TCellGrid::TRange r = grid.Range(BoxOf(p, far, eps));
      // A new stamp for each ray, so a line found in several cells is measured once per ray.
      ++stamp;
      bool hidden = false;
      for (size_t y = r.y0; y <= r.y1 && !hidden; ++y) {
        for (size_t x = r.x0; x <= r.x1 && !hidden; ++x) {
          for (const size_t k : grid.Cell(x, y)) {
            if (seenStamp[k] == stamp) continue;
            seenStamp[k] = stamp;
            const TVec a = Vec(closed[k].p1), b = Vec(closed[k].p2);
            // The lines through the point do not hide it.
            if (PointToSegment(p, a, b) <= eps) continue;
            if (SegmentsDistance(p, far, a, b) <= eps) {
              hidden = true;
              break;
            }
          }
        }
      }
      seen[i][side] = !hidden;
    }
  }
  return seen;
}
