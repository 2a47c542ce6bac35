// The dimensions of every line of a range selection, all at the distance of indicated point 2
// from the line nearest to it, all outside the outline (or all inside it).
//
// Every distance is taken in the coordinates of the current layer group, where point 2 is given;
// the computations run in long double, and the values the placement keeps (the distance d, each
// point P_i) are stored as doubles, as the generator stores its named values.
//
// Real drawings: the ends of lines coincide within 1e-6 of the selection's extent (floating noise
// such as 27999.99999999 for 28000), and a line drawn twice (its two ends on another's, either
// way round) is dimensioned and counted once.
//
// Inside and outside: when the lines close up into outlines (each end meets an end of exactly one
// other line), inside is what they enclose by the even-odd rule, so a concave lot or a U-shaped
// room is handled right; otherwise the side away from the lines' weighted centre is outside, and
// the notice says so. The even-odd parity beside each line is counted along the shortest axis ray
// out of the lines' extent, which walks a grid of the lines' cells.
//
// Then the layout step frees colliding values. A value that collides is tried, in this order:
// raised just clear of its own markers; slid along its line within its ends; staggered one text
// line further out; beside the end of its
// dimension line (D2's, then D1's), the line carried on under it; the dimension on the other side
// of its line at the same distance (centred, then beside its ends), which frees the edges at a
// concave corner; the dimension one row further out (centred, then beside its ends).
#include "AllLinesPlan.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "../../exchange/HostRules.h"
#include "../../helpers/Tolerances.h"
#include "../plan/DimensionSteps.h"
#include "../plan/LinePlan.h"
#include "../plan/Measured.h"
#include "../plan/ValueText.h"
#include "../plan/Vec.h"
#include "Coincide.h"
#include "RayGrid.h"
#include "ValueLayout.h"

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

// The ends of the lines, 2i and 2i + 1 for line i, named by the coinciding group they fall in.
std::vector<size_t> EndGroups(const std::vector<TUsable>& lines, LD eps) {
  std::vector<TVec> ends;
  ends.reserve(2 * lines.size());
  for (const TUsable& u : lines) {
    ends.push_back(Vec(u.seg.p1));
    ends.push_back(Vec(u.seg.p2));
  }
  return CoincidingPoints(ends, eps);
}

// The box around the lines' ends.
TBox Bounds(const std::vector<TUsable>& lines) {
  TBox box = BoxOf(Vec(lines[0].seg.p1), Vec(lines[0].seg.p2), 0);
  for (const TUsable& u : lines) box = Joined(box, BoxOf(Vec(u.seg.p1), Vec(u.seg.p2), 0));
  return box;
}

// The lines but those drawn again: a line whose ends coincide with an earlier line's ends,
// either way round.
std::vector<TUsable> Once(const std::vector<TUsable>& lines, LD eps) {
  const std::vector<size_t> group = EndGroups(lines, eps);
  std::set<std::pair<size_t, size_t>> seen;
  std::vector<TUsable> once;
  for (size_t i = 0; i < lines.size(); ++i) {
    const size_t a = group[2 * i], b = group[2 * i + 1];
    if (seen.insert({std::min(a, b), std::max(a, b)}).second) once.push_back(lines[i]);
  }
  return once;
}

// The lines close up into outlines: every end coincides with an end of exactly one other line.
bool FormOutlines(const std::vector<TUsable>& lines, LD eps) {
  const std::vector<size_t> group = EndGroups(lines, eps);
  std::map<size_t, std::vector<size_t>> meeting;  // group -> the lines whose ends lie there
  for (size_t k = 0; k < group.size(); ++k) meeting[group[k]].push_back(k / 2);
  return std::all_of(meeting.begin(), meeting.end(), [](const auto& m) {
    return m.second.size() == 2 && m.second[0] != m.second[1];
  });
}

// Where each line's dimension lies: the point it goes through and the direction that is out.
struct TPlacedLine {
  TSegment seg;
  TVec mid, out;
  LD towards = 0;  // the signed distance along `out`
  bool throughPoint2 = false;
};

class TAllLines {
 public:
  TAllLines(const TJGdata& g, const TDimSettings& s) : g_(g), s_(s) {
    d_ = DrawingDistances(g, s);
    spacing_ = RowSpacing(DimensionTextType(g, s.TextType).size.mh, d_);
  }

  TRunPlan Plan() {
    TRunPlan run;
    if (!g_.IPoints[2].flg) {
      run.message = kNoPointMessage;
      return run;
    }
    const TPoint P = {g_.IPoints[2].x, g_.IPoints[2].y};

    // The lines the single run would draw, each once; the others take no part.
    const std::vector<TSegment> drawing = LinesAtCurrentScale(g_);
    std::vector<TUsable> usable;
    for (const TSegment& seg : drawing) {
      if (GivesDimension(g_, seg, s_)) usable.push_back(Usable(seg));
    }
    if (usable.empty()) {
      run.message = kZeroLengthMessage;
      return run;
    }
    const LD eps = CoincideTolerance(Bounds(usable));
    const std::vector<TUsable> lines = Once(usable, eps);

    const size_t nearest = Nearest(lines, Vec(P));
    const TUsable& near = lines[nearest];
    const double d =
        static_cast<double>(std::fabs(Cross(near.dir, Vec(P) - Vec(near.seg.p1))) / near.len);

    // Each line's outward unit normal, and whether point 2 lies outside.
    std::vector<TVec> outward(lines.size());
    bool outside = true;
    closed_ = FormOutlines(lines, eps);
    if (closed_) {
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

    // The nearest line's dimension goes through point 2 itself; every other one lies at the
    // same distance from its line, on the same side of the outline.
    const LD towards = outside ? d : -static_cast<LD>(d);
    LD length = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
      const TUsable& u = lines[i];
      const TPlacedLine placed = {u.seg, u.mid, outward[i], towards, i == nearest};
      const TPoint through = placed.throughPoint2 ? P : Through(placed, towards);
      TDimPlan plan;
      TExtensionPair ext;
      if (PlanDimension(g_, u.seg, through, s_, plan, ext) != TNoDimension::None) continue;
      run.measured.push_back(u.seg);
      AddDimension(run, plan, ext);
      placed_[run.items.size() - 1] = {placed, ext.drawn};
      length += plan.L;
    }
    if (placed_.empty()) {
      run.message = kZeroLengthMessage;
      return run;
    }
    const int overlaps = LayOutValues(run, drawing, s_, d_.S,
                                      [this](const TRunPlan& r, size_t i) { return Moves(r, i); });
    run.notice = Notice(static_cast<int>(placed_.size()), static_cast<double>(length), overlaps);
    return run;
  }

 private:
  // The point a dimension goes through, `along` out from its line's midpoint.
  static TPoint Through(const TPlacedLine& p, LD along) {
    return Stored({p.mid.x + along * p.out.x, p.mid.y + along * p.out.y});
  }

  // The dimension of placed line `p` through the point `along` out from its line, with its own
  // extension lines, if it has the same as now.
  std::optional<TAlternative> Across(const TPlacedLine& p, bool extended, size_t item,
                                     LD along) const {
    TDimPlan plan;
    TExtensionPair ext;
    if (PlanDimension(g_, p.seg, Through(p, along), s_, plan, ext) != TNoDimension::None ||
        ext.drawn != extended) {
      return std::nullopt;
    }
    TAlternative moved{plan, {}};
    if (ext.drawn) moved.extensions = {{item - 2, ext.start}, {item - 1, ext.end}};
    return moved;
  }

  // Where a dimension of a line may go instead: its value lifted, slid along its line, staggered or
  // beside its ends; the dimension on the other side of its line, then one row further out, each
  // centred and then with its value beside its ends. Its own extension lines go with it.
  std::vector<TMove> Moves(const TRunPlan& run, size_t item) const {
    const auto found = placed_.find(item);
    if (found == placed_.end()) return {};
    const TPlacedLine p = found->second.first;
    const bool extended = found->second.second;
    const TDimPlan current = std::get<TDimPlan>(run.items[item]);
    std::vector<TMove> moves = ValueMoves(current, true, s_, d_);
    for (const LD along : {-p.towards, p.towards + (p.towards >= 0 ? 1 : -1) * spacing_}) {
      AddReplanned(
          moves, [this, p, extended, item, along] { return Across(p, extended, item, along); },
          true, s_, d_);
    }
    return moves;
  }

  std::u16string Notice(int count, double length, int overlaps) const {
    std::u16string notice =
        IntToText(count) + u"本の線に寸法を記入しました。合計 " + NumberWithUnit(length, s_);
    std::u16string remarks;
    if (overlaps > 0) remarks = u"重なり " + IntToText(overlaps) + u" 箇所";
    if (!closed_) {
      if (!remarks.empty()) remarks += u"、";
      remarks += u"外形が閉じていないため、線の中心から外側を判定しました";
    }
    return remarks.empty() ? notice : notice + u"（" + remarks + u"）";
  }

  const TJGdata& g_;
  const TDimSettings& s_;
  TDrawingDistances d_;
  LD spacing_ = 0;
  bool closed_ = false;
  // Each dimension's item, with its line's placement and whether it has extension lines.
  std::map<size_t, std::pair<TPlacedLine, bool>> placed_;
};

}  // namespace

TRunPlan PlanAllLines(const TJGdata& g, const TDimSettings& s) {
  return TAllLines(g, s).Plan();
}
