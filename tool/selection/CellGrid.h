// A uniform grid of square cells over a rectangle of the plane, each cell listing the items whose
// boxes touch it, so that a question about a small region looks at the items near it only. The
// planners of whole selections use it to find lines that meet, what a ray from a point hits and
// which values and lines a value's box touches, in near-linear time.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "../plan/Vec.h"

class TCellGrid {
 public:
  // A grid over `bounds` whose cells are about `cell` across, at most `maxCells` of them (larger
  // cells when the bounds would need more).
  TCellGrid(TBox bounds, long double cell, size_t maxCells) : low_(bounds.low) {
    const long double width = bounds.high.x - bounds.low.x, height = bounds.high.y - bounds.low.y;
    cell_ = cell > 0 && std::isfinite(cell) ? cell : 1;
    while ((std::floor(width / cell_) + 1) * (std::floor(height / cell_) + 1) >
           static_cast<long double>(maxCells)) {
      cell_ *= 2;
    }
    columns_ = static_cast<size_t>(std::floor(width / cell_)) + 1;
    rows_ = static_cast<size_t>(std::floor(height / cell_)) + 1;
    cells_.resize(columns_ * rows_);
  }

  // The cells of `box`, as column and row ranges (boxes beyond the grid are clamped to its edge).
  struct TRange {
    size_t x0, x1, y0, y1;
  };
  TRange Range(const TBox& box) const {
    return {Index(box.low.x - low_.x, columns_), Index(box.high.x - low_.x, columns_),
            Index(box.low.y - low_.y, rows_), Index(box.high.y - low_.y, rows_)};
  }

  void Insert(size_t item, const TBox& box) {
    const TRange r = Range(box);
    for (size_t y = r.y0; y <= r.y1; ++y) {
      for (size_t x = r.x0; x <= r.x1; ++x) cells_[y * columns_ + x].push_back(item);
    }
  }

  const std::vector<size_t>& Cell(size_t column, size_t row) const {
    return cells_[row * columns_ + column];
  }

  // Every item listed in a cell of `box`, once per cell it shares with the box.
  template <typename Visit>
  void ForEach(const TBox& box, Visit visit) const {
    Any(box, [&visit](size_t item) {
      visit(item);
      return false;
    });
  }

  // Whether `test` holds for an item listed in a cell of `box`; the search stops at the first.
  template <typename Test>
  bool Any(const TBox& box, Test test) const {
    const TRange r = Range(box);
    for (size_t y = r.y0; y <= r.y1; ++y) {
      for (size_t x = r.x0; x <= r.x1; ++x) {
        for (const size_t item : Cell(x, y)) {
          if (test(item)) return true;
        }
      }
    }
    return false;
  }

 private:
  size_t Index(long double offset, size_t count) const {
    const long double k = std::floor(offset / cell_);
    if (!(k > 0)) return 0;
    return k < static_cast<long double>(count) ? static_cast<size_t>(k) : count - 1;
  }

  TVec low_;
  long double cell_ = 1;
  size_t columns_ = 1, rows_ = 1;
  std::vector<std::vector<size_t>> cells_;
};
