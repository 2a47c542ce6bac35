/*
 * Groups points by a hash of square cells and a union-find forest. Each point is compared with the
 * earlier points in its own and adjoining cells, and close pairs are united. Names are read from
 * the roots only after the last union, since a later union can still change a root.
 */
#include "Coincide.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

TSets::TSets(size_t n) : parent_(n) {
  for (size_t i = 0; i < n; ++i) parent_[i] = i;
}

// Halves the path as it climbs, so later lookups are shorter; the root stays the same.
size_t TSets::Find(size_t i) {
  while (parent_[i] != i) i = parent_[i] = parent_[parent_[i]];
  return i;
}

void TSets::Unite(size_t a, size_t b) {
  a = Find(a);
  b = Find(b);
  // The smaller root becomes the parent, which keeps every root the smallest index of its set.
  if (a < b) parent_[b] = a;
  if (b < a) parent_[a] = b;
}

long double CoincideTolerance(const TBox& extent) {
  constexpr long double kShareOfExtent = 1e-6L;
  return kShareOfExtent * std::max(extent.high.x - extent.low.x, extent.high.y - extent.low.y);
}

std::vector<size_t> CoincidingPoints(const std::vector<TVec>& points, long double eps) {
  TSets sets(points.size());
  if (points.empty()) return {};
  TVec origin = points[0];
  for (const TVec& p : points) origin = {std::min(origin.x, p.x), std::min(origin.y, p.y)};
  const long double cell = eps > 0 ? eps : 1;
  // Distant cells can share a key, such as rows 0 and 2^32; the distance test below keeps their
  // points apart.
  const auto key = [](long long x, long long y) {
    return (static_cast<std::uint64_t>(x) << 32) ^ static_cast<std::uint64_t>(y & 0xFFFFFFFF);
  };
  std::unordered_map<std::uint64_t, std::vector<size_t>> cells;
  for (size_t i = 0; i < points.size(); ++i) {
    const long double fx = std::floor((points[i].x - origin.x) / cell);
    const long double fy = std::floor((points[i].y - origin.y) / cell);
    // Points too far out for a cell of their own (not finite, or beyond any count of cells)
    // coincide only with their equals.
    const bool placed = std::isfinite(fx) && std::isfinite(fy) && fx < 1e15L && fy < 1e15L;
    const long long cx = placed ? static_cast<long long>(fx) : -1;
    const long long cy = placed ? static_cast<long long>(fy) : -1;
    // Points within `eps` differ by at most one cell per axis. With `eps` 1, x = 0, 0.9 and 1.8 on
    // one row fall in cells 0, 0 and 1, and all get name 0 through the middle point.
    for (long long dx = -1; dx <= 1; ++dx) {
      for (long long dy = -1; dy <= 1; ++dy) {
        const auto it = cells.find(key(cx + dx, cy + dy));
        if (it == cells.end()) continue;
        for (const size_t j : it->second) {
          if (Length(points[i] - points[j]) <= eps) sets.Unite(i, j);
        }
      }
    }
    // Added after the search, so each pair is tested once and no point meets itself.
    cells[key(cx, cy)].push_back(i);
  }
  std::vector<size_t> name(points.size());
  for (size_t i = 0; i < points.size(); ++i) name[i] = sets.Find(i);
  return name;
}
