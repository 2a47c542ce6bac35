#include "RayGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

namespace {

using LD = long double;

TVec Midpoint(const TSegment& s) {
  return {(static_cast<LD>(s.p1.x) + s.p2.x) / 2, (static_cast<LD>(s.p1.y) + s.p2.y) / 2};
}

// The unit normal to the left of p1 -> p2.
TVec LeftNormal(const TSegment& s) {
  const TVec dir = Vec(s.p2) - Vec(s.p1);
  const LD len = Length(dir);
  return {-dir.y / len, dir.x / len};
}

}  // namespace

// Long lines make the cells larger, so the grid stays within a fixed multiple of the number of
// lines.
TRayGrid::TRayGrid(const std::vector<TSegment>& lines) : lines_(lines), seen_(lines.size(), 0) {
  low_ = high_ = Vec(lines[0].p1);
  for (const TSegment& s : lines) {
    for (const TPoint p : {s.p1, s.p2}) {
      low_ = {std::min(low_.x, LD(p.x)), std::min(low_.y, LD(p.y))};
      high_ = {std::max(high_.x, LD(p.x)), std::max(high_.y, LD(p.y))};
    }
  }
  const LD width = high_.x - low_.x, height = high_.y - low_.y;
  const LD n = static_cast<LD>(lines.size());
  cell_ = width > 0 && height > 0 ? std::sqrt(width * height / n) : std::max(width, height) / n;
  if (!(cell_ > 0)) cell_ = 1;
  while (!Fill(16 * lines.size())) cell_ *= 2;
}

bool TRayGrid::Inside(TVec p) {
  return OddCrossings(p, ShortestWayOut(p), lines_.size(), false);
}

bool TRayGrid::LeftSideInside(size_t i) {
  const TVec mid = Midpoint(lines_[i]), normal = LeftNormal(lines_[i]);
  const TVec dir = ShortestWayOut(mid);
  return OddCrossings(mid, dir, i, Cross(dir, normal) < 0) != (Dot(dir, normal) < 0);
}

// The axis direction in which `p` leaves the lines' extent soonest: the ray that meets the
// fewest cells, and usually the fewest lines.
TVec TRayGrid::ShortestWayOut(TVec p) const {
  const std::pair<LD, TVec> ways[] = {{high_.x - p.x, {1, 0}},
                                      {p.x - low_.x, {-1, 0}},
                                      {high_.y - p.y, {0, 1}},
                                      {p.y - low_.y, {0, -1}}};
  return std::min_element(std::begin(ways), std::end(ways),
                          [](const auto& a, const auto& b) { return a.first < b.first; })
      ->second;
}

// The parity of the lines but `skip` that the ray from `origin` along `dir` crosses. A line
// crosses when its ends lie on either side of the ray's own line, an end on that line counting as
// left of it when `tiesLeft`, else as right, and the crossing lies ahead of the origin.
bool TRayGrid::OddCrossings(TVec origin, TVec dir, size_t skip, bool tiesLeft) {
  ++stamp_;
  bool odd = false;
  const auto test = [&](size_t j) {
    if (j == skip || seen_[j] == stamp_) return;
    seen_[j] = stamp_;
    const TVec a = Vec(lines_[j].p1) - origin, b = Vec(lines_[j].p2) - origin;
    const auto left = [&](TVec v) { return tiesLeft ? Cross(dir, v) >= 0 : Cross(dir, v) > 0; };
    if (left(a) == left(b)) return;
    const TVec ab = b - a;
    if (Cross(a, ab) / Cross(dir, ab) > 0) odd = !odd;
  };
  Walk(origin, dir, [&](size_t cell) {
    for (const size_t j : cells_[cell]) test(j);
  });
  return odd;
}

// Puts every line into its cells; false when the grid or its entries would take more than
// `budget` places. The sizes are counted in long double, which holds any count of cells.
bool TRayGrid::Fill(size_t budget) {
  const LD columns = std::floor((high_.x - low_.x) / cell_) + 1;
  const LD rows = std::floor((high_.y - low_.y) / cell_) + 1;
  if (columns * rows > budget) return false;
  columns_ = static_cast<size_t>(columns);
  rows_ = static_cast<size_t>(rows);
  LD entries = 0;
  for (const TSegment& s : lines_) {
    const TCells c = Cells(s);
    entries += static_cast<LD>(c.x1 - c.x0 + 1) * static_cast<LD>(c.y1 - c.y0 + 1);
  }
  if (entries > budget) return false;
  cells_.assign(columns_ * rows_, {});
  for (size_t i = 0; i < lines_.size(); ++i) {
    const TCells c = Cells(lines_[i]);
    for (size_t y = c.y0; y <= c.y1; ++y) {
      for (size_t x = c.x0; x <= c.x1; ++x) cells_[y * columns_ + x].push_back(i);
    }
  }
  return true;
}

// The cell of an offset from the grid's low corner along one axis; beyond the grid, its edge.
size_t TRayGrid::Index(LD offset, size_t count) const {
  const LD k = std::floor(offset / cell_);
  if (!(k > 0)) return 0;
  return k < static_cast<LD>(count) ? static_cast<size_t>(k) : count - 1;
}

// The cells of a line's bounding box, widened by a hair so that a point on a cell's edge finds
// the line from either side.
TRayGrid::TCells TRayGrid::Cells(const TSegment& s) const {
  const LD hair = cell_ * 1e-9L;
  const LD x0 = std::min(s.p1.x, s.p2.x) - low_.x - hair;
  const LD x1 = std::max(s.p1.x, s.p2.x) - low_.x + hair;
  const LD y0 = std::min(s.p1.y, s.p2.y) - low_.y - hair;
  const LD y1 = std::max(s.p1.y, s.p2.y) - low_.y + hair;
  return {Index(x0, columns_), Index(x1, columns_), Index(y0, rows_), Index(y1, rows_)};
}

// Visits the cells the ray passes, in order, until it leaves the grid.
template <typename Visit>
void TRayGrid::Walk(TVec origin, TVec dir, Visit visit) const {
  const TVec o = origin - low_;
  const LD w = static_cast<LD>(columns_) * cell_, h = static_cast<LD>(rows_) * cell_;
  // A ray that starts outside enters the grid first, or misses it.
  LD t = 0;
  for (const auto& [start, step, size] : {std::tuple{o.x, dir.x, w}, std::tuple{o.y, dir.y, h}}) {
    if (start < 0 || start > size) {
      if (step == 0) return;
      t = std::max(t, ((start < 0 ? 0 : size) - start) / step);
    }
  }
  const TVec p = {o.x + t * dir.x, o.y + t * dir.y};
  if (p.x < -cell_ || p.x > w + cell_ || p.y < -cell_ || p.y > h + cell_) return;
  long long x = static_cast<long long>(Index(p.x, columns_));
  long long y = static_cast<long long>(Index(p.y, rows_));
  const int sx = dir.x > 0 ? 1 : -1, sy = dir.y > 0 ? 1 : -1;
  const LD inf = std::numeric_limits<LD>::infinity();
  LD nextX = dir.x == 0 ? inf : ((x + (sx > 0)) * cell_ - o.x) / dir.x;
  LD nextY = dir.y == 0 ? inf : ((y + (sy > 0)) * cell_ - o.y) / dir.y;
  const LD stepX = dir.x == 0 ? inf : cell_ / std::fabs(dir.x);
  const LD stepY = dir.y == 0 ? inf : cell_ / std::fabs(dir.y);
  const long long columns = static_cast<long long>(columns_);
  const long long rows = static_cast<long long>(rows_);
  while (x >= 0 && x < columns && y >= 0 && y < rows) {
    visit(static_cast<size_t>(y) * columns_ + static_cast<size_t>(x));
    if (nextX < nextY) {
      x += sx;
      nextX += stepX;
    } else {
      y += sy;
      nextY += stepY;
    }
  }
}
