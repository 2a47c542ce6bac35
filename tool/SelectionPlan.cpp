// The dimensions of every line of a range selection, all at the distance of indicated point 2
// from the line nearest to it, all outside the outline (or all inside it).
//
// Every distance is taken in the coordinates of the current layer group, where point 2 is given;
// the computations run in long double, and the values the placement keeps (the distance d, each
// point P_i) are stored as doubles, as the generator stores its named values.
//
// Inside and outside: when the lines close up into outlines (each end point meets an end point
// of exactly one other line), inside is what they enclose by the even-odd rule, so a concave lot
// or a U-shaped room is handled right; otherwise the side away from the lines' weighted centre
// is outside. Both decisions take near-linear time on an outline: the end points are matched
// through a sweep over x, and the even-odd parity beside each line is counted along the shortest
// axis ray out of the lines' extent, which walks a grid of the lines' cells.
#include "SelectionPlan.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <tuple>

#include "../helpers/Tolerances.h"
#include "Generator.h"
#include "ValueText.h"

namespace {

using LD = long double;

struct TVec {
  LD x = 0, y = 0;
};

TVec Vec(TPoint p) {
  return {p.x, p.y};
}
TVec operator-(TVec a, TVec b) {
  return {a.x - b.x, a.y - b.y};
}
LD Cross(TVec a, TVec b) {
  return a.x * b.y - a.y * b.x;
}
LD Dot(TVec a, TVec b) {
  return a.x * b.x + a.y * b.y;
}
LD Length(TVec a) {
  return std::sqrt(a.x * a.x + a.y * a.y);
}

// A line that gives a dimension, with what the placement needs of it.
struct TUsable {
  TSegment seg;
  TVec mid;     // its midpoint
  TVec dir;     // p2 - p1
  LD len = 0;   // |dir|
  TVec normal;  // the unit normal to the left of p1 -> p2
};

TUsable Usable(const TSegment& seg) {
  TUsable u;
  u.seg = seg;
  u.mid = {(static_cast<LD>(seg.p1.x) + seg.p2.x) / 2, (static_cast<LD>(seg.p1.y) + seg.p2.y) / 2};
  u.dir = Vec(seg.p2) - Vec(seg.p1);
  u.len = Length(u.dir);
  u.normal = {-u.dir.y / u.len, u.dir.x / u.len};
  return u;
}

LD SegmentDistance(const TUsable& u, TVec p) {
  const TVec a = Vec(u.seg.p1);
  LD t = Dot(p - a, u.dir) / (u.len * u.len);
  t = std::clamp(t, LD(0), LD(1));
  return Length(p - TVec{a.x + t * u.dir.x, a.y + t * u.dir.y});
}

// The line nearest to `p`: the first in reading order among those within the tolerance of the
// smallest distance.
size_t Nearest(const std::vector<TUsable>& lines, TVec p) {
  size_t best = 0;
  LD bestDistance = SegmentDistance(lines[0], p);
  for (size_t i = 1; i < lines.size(); ++i) {
    const LD d = SegmentDistance(lines[i], p);
    if (d < bestDistance - kTolExtended) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

// The lines close up into outlines: every end point coincides (within the tolerance) with an end
// point of exactly one other line. The end points are swept in order of x; those within the
// tolerance in x wait in a map ordered by y.
bool FormOutlines(const std::vector<TUsable>& lines) {
  struct TEnd {
    TVec at;
    size_t line;
  };
  std::vector<TEnd> ends;
  ends.reserve(lines.size() * 2);
  for (size_t i = 0; i < lines.size(); ++i) {
    ends.push_back({Vec(lines[i].seg.p1), i});
    ends.push_back({Vec(lines[i].seg.p2), i});
  }
  std::sort(ends.begin(), ends.end(), [](const TEnd& a, const TEnd& b) { return a.at.x < b.at.x; });
  // For each end: the other line it meets (the first found), and whether it meets a second one.
  constexpr size_t kNone = static_cast<size_t>(-1);
  std::vector<size_t> partner(ends.size(), kNone);
  std::multimap<LD, size_t> window;  // y -> index into ends
  std::deque<size_t> entered;        // the window's ends in order of x
  const auto meet = [&](size_t a, size_t b) {
    if (ends[a].line == ends[b].line) return true;
    for (const size_t k : {a, b}) {
      const size_t other = ends[k == a ? b : a].line;
      if (partner[k] == kNone) {
        partner[k] = other;
      } else if (partner[k] != other) {
        return false;  // three lines meet here
      }
    }
    return true;
  };
  for (size_t k = 0; k < ends.size(); ++k) {
    const TVec at = ends[k].at;
    while (!entered.empty() && ends[entered.front()].at.x < at.x - kTolExtended) {
      const size_t old = entered.front();
      entered.pop_front();
      const auto range = window.equal_range(ends[old].at.y);
      for (auto it = range.first; it != range.second; ++it) {
        if (it->second == old) {
          window.erase(it);
          break;
        }
      }
    }
    for (auto it = window.lower_bound(at.y - kTolExtended);
         it != window.end() && it->first <= at.y + kTolExtended; ++it) {
      if (Length(ends[it->second].at - at) <= kTolExtended && !meet(it->second, k)) return false;
    }
    window.emplace(at.y, k);
    entered.push_back(k);
  }
  return std::all_of(partner.begin(), partner.end(), [](size_t p) { return p != kNone; });
}

// The lines in a uniform grid over their extent, each in the cells its bounding box touches, so
// that a ray meets only the lines of the cells it passes. Long lines make the cells larger, so the
// grid stays within a fixed multiple of the number of lines.
class TRayGrid {
 public:
  explicit TRayGrid(const std::vector<TUsable>& lines) : lines_(lines), seen_(lines.size(), 0) {
    low_ = high_ = Vec(lines[0].seg.p1);
    for (const TUsable& u : lines) {
      for (const TPoint p : {u.seg.p1, u.seg.p2}) {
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

  // Whether point `p` lies inside by the even-odd rule.
  bool Inside(TVec p) { return OddCrossings(p, ShortestWayOut(p), lines_.size(), false); }

  // Whether the side of line i that its normal points to lies inside: the point just beside its
  // midpoint on that side. Its ray crosses line i itself when it heads back across the line; and
  // where the ray runs across the normal, that point lies beside the ray's line through the
  // midpoint, so an end on that line lies on the other side of the ray.
  bool NormalSideInside(size_t i) {
    const TUsable& u = lines_[i];
    const TVec dir = ShortestWayOut(u.mid);
    return OddCrossings(u.mid, dir, i, Cross(dir, u.normal) < 0) != (Dot(dir, u.normal) < 0);
  }

 private:
  // The axis direction in which `p` leaves the lines' extent soonest: the ray that meets the
  // fewest cells, and usually the fewest lines.
  TVec ShortestWayOut(TVec p) const {
    const std::pair<LD, TVec> ways[] = {{high_.x - p.x, {1, 0}},
                                        {p.x - low_.x, {-1, 0}},
                                        {high_.y - p.y, {0, 1}},
                                        {p.y - low_.y, {0, -1}}};
    return std::min_element(std::begin(ways), std::end(ways),
                            [](const auto& a, const auto& b) { return a.first < b.first; })
        ->second;
  }

  // The parity of the lines but `skip` that the ray from `origin` along `dir` crosses. A line
  // crosses when its ends lie on either side of the ray's own line, an end on that line counting
  // as left of it when `tiesLeft`, else as right, and the crossing lies ahead of the origin.
  bool OddCrossings(TVec origin, TVec dir, size_t skip, bool tiesLeft) {
    ++stamp_;
    bool odd = false;
    const auto test = [&](size_t j) {
      if (j == skip || seen_[j] == stamp_) return;
      seen_[j] = stamp_;
      const TVec a = Vec(lines_[j].seg.p1) - origin, b = Vec(lines_[j].seg.p2) - origin;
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
  bool Fill(size_t budget) {
    const LD columns = std::floor((high_.x - low_.x) / cell_) + 1;
    const LD rows = std::floor((high_.y - low_.y) / cell_) + 1;
    if (columns * rows > budget) return false;
    columns_ = static_cast<size_t>(columns);
    rows_ = static_cast<size_t>(rows);
    LD entries = 0;
    for (const TUsable& u : lines_) {
      const TCells c = Cells(u);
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
  size_t Index(LD offset, size_t count) const {
    const LD k = std::floor(offset / cell_);
    if (!(k > 0)) return 0;
    return k < static_cast<LD>(count) ? static_cast<size_t>(k) : count - 1;
  }

  struct TCells {
    size_t x0, x1, y0, y1;
  };
  // The cells of a line's bounding box, widened by a hair so that a point on a cell's edge
  // finds the line from either side.
  TCells Cells(const TUsable& u) const {
    const LD hair = cell_ * 1e-9L;
    const LD x0 = std::min(u.seg.p1.x, u.seg.p2.x) - low_.x - hair;
    const LD x1 = std::max(u.seg.p1.x, u.seg.p2.x) - low_.x + hair;
    const LD y0 = std::min(u.seg.p1.y, u.seg.p2.y) - low_.y - hair;
    const LD y1 = std::max(u.seg.p1.y, u.seg.p2.y) - low_.y + hair;
    return {Index(x0, columns_), Index(x1, columns_), Index(y0, rows_), Index(y1, rows_)};
  }

  // Visits the cells the ray passes, in order, until it leaves the grid.
  template <typename Visit>
  void Walk(TVec origin, TVec dir, Visit visit) const {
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

  const std::vector<TUsable>& lines_;
  std::vector<unsigned> seen_;
  unsigned stamp_ = 0;
  TVec low_, high_;
  LD cell_ = 1;
  size_t columns_ = 1, rows_ = 1;
  std::vector<std::vector<size_t>> cells_;
};

TPoint Stored(TVec v) {
  return {static_cast<double>(v.x), static_cast<double>(v.y)};
}

}  // namespace

const char16_t kNoPointMessage[] = u"寸法線の位置が指示されていません";

TRunPlan PlanAllLines(const TJGdata& g, const TDimSettings& s) {
  TRunPlan run;
  if (!g.IPoints[2].flg) {
    run.message = kNoPointMessage;
    return run;
  }
  const TPoint P = {g.IPoints[2].x, g.IPoints[2].y};

  // The lines the single run would draw; the others take no part.
  std::vector<TUsable> lines;
  for (int i = 0; i < g.EntLineN; ++i) {
    const TSegment seg = LineAtCurrentScale(g, g.EntLine[static_cast<size_t>(i)]);
    TDimPlan probe;
    if (PlanDimension(g, seg, seg.p1, s, probe) == TNoDimension::None) {
      lines.push_back(Usable(seg));
    }
  }
  if (lines.empty()) {
    run.message = kZeroLengthMessage;
    return run;
  }

  const size_t nearest = Nearest(lines, Vec(P));
  const TUsable& near = lines[nearest];
  const double d =
      static_cast<double>(std::fabs(Cross(near.dir, Vec(P) - Vec(near.seg.p1))) / near.len);

  // Each line's outward unit normal, and whether point 2 lies outside.
  std::vector<TVec> outward(lines.size());
  bool outside = true;
  if (FormOutlines(lines)) {
    // A line's outward normal points to the side beside its midpoint that lies outside.
    TRayGrid grid(lines);
    for (size_t i = 0; i < lines.size(); ++i) {
      const TVec n = lines[i].normal;
      outward[i] = grid.NormalSideInside(i) ? TVec{-n.x, -n.y} : n;
    }
    outside = !grid.Inside(Vec(P));
  } else {
    // The mean of the midpoints weighted by the lengths.
    TVec sum;
    LD total = 0;
    for (const TUsable& u : lines) {
      sum = {sum.x + u.mid.x * u.len, sum.y + u.mid.y * u.len};
      total += u.len;
    }
    const TVec C = {sum.x / total, sum.y / total};
    for (size_t i = 0; i < lines.size(); ++i) {
      const TUsable& u = lines[i];
      const LD sideC = Cross(u.dir, C - Vec(u.seg.p1)) / u.len;
      // A line through the centre points to the side of point 2.
      const LD side =
          std::fabs(sideC) <= kTolExtended ? -Cross(u.dir, Vec(P) - Vec(u.seg.p1)) : sideC;
      outward[i] = side > 0 ? TVec{-u.normal.x, -u.normal.y} : u.normal;
    }
    outside = Dot(Vec(P) - near.mid, outward[nearest]) >= 0;
  }

  // The nearest line's dimension goes through point 2 itself; every other one lies at the same
  // distance from its line, on the same side of the outline.
  const LD towards = outside ? d : -static_cast<LD>(d);
  LD length = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const TUsable& u = lines[i];
    const TPoint through =
        i == nearest ? P
                     : Stored({u.mid.x + towards * outward[i].x, u.mid.y + towards * outward[i].y});
    TDimPlan plan;
    if (PlanDimension(g, u.seg, through, s, plan) != TNoDimension::None) continue;
    run.measured.push_back(u.seg);
    run.dimensions.push_back(plan);
    length += plan.L;
  }
  if (run.dimensions.empty()) {
    run.message = kZeroLengthMessage;
    return run;
  }
  run.notice = IntToText(static_cast<int>(run.dimensions.size())) +
               u"本の線に寸法を記入しました。合計 " +
               NumberWithUnit(static_cast<double>(length), s);
  return run;
}
