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
#include <map>

#include "../helpers/Tolerances.h"
#include "LinePlan.h"
#include "Measured.h"
#include "RayGrid.h"
#include "ValueText.h"
#include "Vec.h"

namespace {

using LD = long double;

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
    if (GivesDimension(g, seg, s)) lines.push_back(Usable(seg));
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
    std::vector<TSegment> segments;
    segments.reserve(lines.size());
    for (const TUsable& u : lines) segments.push_back(u.seg);
    TRayGrid grid(segments);
    for (size_t i = 0; i < lines.size(); ++i) {
      const TVec n = lines[i].normal;
      outward[i] = grid.LeftSideInside(i) ? TVec{-n.x, -n.y} : n;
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
  int count = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const TUsable& u = lines[i];
    const TPoint through =
        i == nearest ? P
                     : Stored({u.mid.x + towards * outward[i].x, u.mid.y + towards * outward[i].y});
    TDimPlan plan;
    TExtensionPair ext;
    if (PlanDimension(g, u.seg, through, s, plan, ext) != TNoDimension::None) continue;
    run.measured.push_back(u.seg);
    AddDimension(run, plan, ext);
    length += plan.L;
    ++count;
  }
  if (count == 0) {
    run.message = kZeroLengthMessage;
    return run;
  }
  run.notice = IntToText(count) + u"本の線に寸法を記入しました。合計 " +
               NumberWithUnit(static_cast<double>(length), s);
  return run;
}
