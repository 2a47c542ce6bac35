// Points that coincide: within a tolerance of each other, directly or through a chain of points
// each within it of the next, as the ends of lines drawn with floating noise (27999.99999999 for
// 28000) meet.
#pragma once

#include <cstddef>
#include <vector>

#include "../plan/Vec.h"

// Sets of indices that grow together; each set is named by its smallest member, so the names do
// not depend on the order of the unions.
class TSets {
 public:
  explicit TSets(size_t n);
  size_t Find(size_t i);
  void Unite(size_t a, size_t b);

 private:
  std::vector<size_t> parent_;
};

// The tolerance within which the points of a selection coincide: a millionth of its extent, the
// larger of its width and depth.
long double CoincideTolerance(const TBox& extent);

// For each point, the smallest index of the points it coincides with within `eps`. Points fall
// into cells of `eps` and are compared with those of the neighbouring cells only.
std::vector<size_t> CoincidingPoints(const std::vector<TVec>& points, long double eps);
