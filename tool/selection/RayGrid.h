// Inside and outside by the even-odd rule over a set of lines, in near-linear time: each question
// casts an axis ray that leaves the lines' extent the shortest way, and the ray walks a uniform
// grid of the lines' cells, so it meets only the lines of the cells it passes.
#pragma once

#include <cstddef>
#include <vector>

#include "../plan/DimPlan.h"
#include "../plan/Vec.h"

class TRayGrid {
 public:
  // `lines` must outlive the grid and hold at least one line of non-zero length.
  explicit TRayGrid(const std::vector<TSegment>& lines);

  // Whether point `p` lies inside by the even-odd rule.
  bool Inside(TVec p);

  // Whether the side left of line i (looking from p1 to p2) lies inside: the point just beside its
  // midpoint on that side. Its ray crosses line i itself when it heads back across the line; and
  // where the ray runs across the line's normal, that point lies beside the ray's line through
  // the midpoint, so an end on that line lies on the other side of the ray.
  bool LeftSideInside(size_t i);

 private:
  struct TCells {
    size_t x0, x1, y0, y1;
  };

  TVec ShortestWayOut(TVec p) const;
  bool OddCrossings(TVec origin, TVec dir, size_t skip, bool tiesLeft);
  bool Fill(size_t budget);
  size_t Index(long double offset, size_t count) const;
  TCells Cells(const TSegment& s) const;
  template <typename Visit>
  void Walk(TVec origin, TVec dir, Visit visit) const;

  const std::vector<TSegment>& lines_;
  std::vector<unsigned> seen_;
  unsigned stamp_ = 0;
  TVec low_, high_;
  long double cell_ = 1;
  size_t columns_ = 1, rows_ = 1;
  std::vector<std::vector<size_t>> cells_;
};
