#include "TakingPart.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "CellGrid.h"
#include "Coincide.h"

namespace {

using LD = long double;

// The distance of `p` from the infinite line through `a` and `b`.
LD FromCarrier(TVec p, TVec a, TVec b) {
  const TVec d = b - a;
  return std::fabs(Cross(d, p - a)) / Length(d);
}

TBox Extent(const std::vector<TVec>& points) {
  TBox box{points[0], points[0]};
  for (const TVec& p : points) box = Joined(box, BoxOf(p, p, 0));
  return box;
}

// A cut of a line at `t` along it, where point `point` lies.
struct TCut {
  LD t;
  size_t point;
};

// The points where the lines end, meet and cross, and the cuts each line takes there.
struct TCutting {
  std::vector<TVec> points;             // the lines' ends (2k, 2k + 1), then crossings
  std::vector<std::vector<TCut>> cuts;  // per line, its own ends included
};

TCutting Cut(const std::vector<TSegment>& lines, LD eps) {
  TCutting c;
  const size_t n = lines.size();
  c.cuts.resize(n);
  for (size_t k = 0; k < n; ++k) {
    c.points.push_back(Vec(lines[k].p1));
    c.points.push_back(Vec(lines[k].p2));
    c.cuts[k] = {{0, 2 * k}, {1, 2 * k + 1}};
  }
  const TBox extent = Extent(c.points);
  const LD area =
      std::max(extent.high.x - extent.low.x, eps) * std::max(extent.high.y - extent.low.y, eps);
  TCellGrid grid(extent, std::sqrt(area / static_cast<LD>(n)), 16 * n);
  for (size_t k = 0; k < n; ++k) grid.Insert(k, BoxOf(c.points[2 * k], c.points[2 * k + 1], eps));

  std::vector<size_t> seen(n, n);
  for (size_t i = 0; i < n; ++i) {
    const TVec a = c.points[2 * i], b = c.points[2 * i + 1];
    grid.ForEach(BoxOf(a, b, eps), [&](size_t j) {
      if (j <= i || seen[j] == i) return;
      seen[j] = i;
      const TVec p = c.points[2 * j], q = c.points[2 * j + 1];
      // An end of one line on the other: the other is cut there.
      for (const size_t end : {2 * j, 2 * j + 1}) {
        const auto [t, d] = Projection(c.points[end], a, b);
        if (d <= eps) c.cuts[i].push_back({t, end});
      }
      for (const size_t end : {2 * i, 2 * i + 1}) {
        const auto [t, d] = Projection(c.points[end], p, q);
        if (d <= eps) c.cuts[j].push_back({t, end});
      }
      // A crossing inside both.
      const TVec u = b - a, v = q - p;
      const LD denominator = Cross(u, v);
      if (denominator == 0) return;
      const LD t = Cross(p - a, v) / denominator, s = Cross(p - a, u) / denominator;
      if (t > 0 && t < 1 && s > 0 && s < 1) {
        c.points.push_back(a + t * u);
        c.cuts[i].push_back({t, c.points.size() - 1});
        c.cuts[j].push_back({s, c.points.size() - 1});
      }
    });
  }
  return c;
}

struct TGraph {
  std::vector<TVec> nodes;
  std::vector<std::pair<size_t, size_t>> edges;  // node pairs, the smaller first, each once
};

// The pieces between consecutive cuts, as edges between coinciding points.
TGraph Pieces(const TCutting& c, LD eps) {
  const std::vector<size_t> name = CoincidingPoints(c.points, eps);
  TGraph g;
  std::vector<size_t> node(c.points.size(), c.points.size());
  for (size_t i = 0; i < c.points.size(); ++i) {
    if (node[name[i]] == c.points.size()) {
      node[name[i]] = g.nodes.size();
      g.nodes.push_back(c.points[name[i]]);
    }
  }
  for (std::vector<TCut> cuts : c.cuts) {
    std::sort(cuts.begin(), cuts.end(), [](const TCut& x, const TCut& y) { return x.t < y.t; });
    for (size_t k = 0; k + 1 < cuts.size(); ++k) {
      const size_t a = node[name[cuts[k].point]], b = node[name[cuts[k + 1].point]];
      if (a != b) g.edges.push_back({std::min(a, b), std::max(a, b)});
    }
  }
  std::sort(g.edges.begin(), g.edges.end());
  g.edges.erase(std::unique(g.edges.begin(), g.edges.end()), g.edges.end());
  return g;
}

// Which edges lie on no piece with a free end: ends met by no other piece are taken away, again
// until none is left.
std::vector<bool> OnLoops(const TGraph& g) {
  std::vector<std::vector<size_t>> at(g.nodes.size());
  for (size_t e = 0; e < g.edges.size(); ++e) {
    at[g.edges[e].first].push_back(e);
    at[g.edges[e].second].push_back(e);
  }
  std::vector<size_t> degree(g.nodes.size());
  std::vector<size_t> free;
  for (size_t n = 0; n < g.nodes.size(); ++n) {
    degree[n] = at[n].size();
    if (degree[n] == 1) free.push_back(n);
  }
  std::vector<bool> live(g.edges.size(), true);
  while (!free.empty()) {
    const size_t n = free.back();
    free.pop_back();
    for (const size_t e : at[n]) {
      if (!live[e]) continue;
      live[e] = false;
      const size_t other = g.edges[e].first == n ? g.edges[e].second : g.edges[e].first;
      if (--degree[other] == 1) free.push_back(other);
    }
    degree[n] = 0;
  }
  return live;
}

// The lines of the live edges joined where one continues another straight on, with their ends.
void Join(const TGraph& g, const std::vector<bool>& live, LD eps, TTakingPart& out) {
  std::vector<std::vector<size_t>> at(g.nodes.size());
  for (size_t e = 0; e < g.edges.size(); ++e) {
    if (!live[e]) continue;
    at[g.edges[e].first].push_back(e);
    at[g.edges[e].second].push_back(e);
  }
  const auto other = [&g](size_t e, size_t n) {
    return g.edges[e].first == n ? g.edges[e].second : g.edges[e].first;
  };
  // The edge at node n that continues edge e straight on, if any.
  const auto straightOn = [&](size_t e, size_t n) {
    const TVec o = g.nodes[n], u = g.nodes[other(e, n)] - o;
    for (const size_t f : at[n]) {
      if (f == e) continue;
      const TVec v = g.nodes[other(f, n)] - o;
      const LD cross = std::fabs(Cross(u, v));
      if (Dot(u, v) < 0 && cross <= 2 * eps * Length(u) && cross <= 2 * eps * Length(v)) return f;
    }
    return g.edges.size();
  };
  std::vector<bool> joined(g.edges.size(), false), end(g.nodes.size(), false);
  for (size_t e = 0; e < g.edges.size(); ++e) {
    if (!live[e] || joined[e]) continue;
    joined[e] = true;
    // Walk on from each end of the edge while a piece continues it.
    size_t ends[2] = {g.edges[e].first, g.edges[e].second};
    for (int side = 0; side < 2; ++side) {
      size_t piece = e, n = ends[side];
      for (size_t next = straightOn(piece, n); next < g.edges.size() && !joined[next];
           next = straightOn(piece, n)) {
        joined[next] = true;
        piece = next;
        n = other(next, n);
      }
      ends[side] = n;
    }
    out.lines.push_back({Stored(g.nodes[ends[0]]), Stored(g.nodes[ends[1]])});
    end[ends[0]] = end[ends[1]] = true;
  }
  for (size_t n = 0; n < g.nodes.size(); ++n) {
    if (end[n]) out.points.push_back(g.nodes[n]);
  }
}

// The directions of lines that may share a carrier differ by less than this (radians): a wall of
// a metre lies within 0.1 mm of its carrier.
constexpr LD kSameDirection = 1e-4L;

// The joined lines grouped by carrier, each group closed over its gaps.
void Close(LD eps, TTakingPart& out) {
  const std::vector<TSegment>& lines = out.lines;
  const size_t n = lines.size();
  if (n == 0) return;
  std::vector<TVec> ends;
  for (const TSegment& s : lines) {
    ends.push_back(Vec(s.p1));
    ends.push_back(Vec(s.p2));
  }
  const TBox extent = Extent(ends);
  const TVec centre = 0.5L * (extent.low + extent.high);
  const LD reach = Length(extent.high - centre);
  // Directions in buckets of kSameDirection over half a turn; a line's carrier is compared with
  // those of its own bucket and the next, sorted by their distance from the centre.
  const LD pi = std::numbers::pi_v<LD>;
  const long long buckets = static_cast<long long>(std::floor(pi / kSameDirection));
  std::vector<std::vector<size_t>> byBucket(static_cast<size_t>(buckets));
  for (size_t i = 0; i < n; ++i) {
    const TVec d = Vec(lines[i].p2) - Vec(lines[i].p1);
    LD angle = std::atan2(d.y, d.x);
    if (angle < 0) angle += pi;
    const long long b = static_cast<long long>(std::floor(angle / kSameDirection)) % buckets;
    byBucket[static_cast<size_t>(b)].push_back(i);
  }
  const auto collinear = [&](size_t i, size_t j) {
    const TVec a = Vec(lines[i].p1), b = Vec(lines[i].p2), p = Vec(lines[j].p1),
               q = Vec(lines[j].p2);
    return FromCarrier(p, a, b) <= eps && FromCarrier(q, a, b) <= eps &&
           FromCarrier(a, p, q) <= eps && FromCarrier(b, p, q) <= eps;
  };
  TSets sets(n);
  const LD window = eps + 4 * kSameDirection * reach;
  for (long long b = 0; b < buckets; ++b) {
    std::vector<size_t> near = byBucket[static_cast<size_t>(b)];
    if (near.empty()) continue;
    const std::vector<size_t>& next = byBucket[static_cast<size_t>((b + 1) % buckets)];
    near.insert(near.end(), next.begin(), next.end());
    const LD angle = (static_cast<LD>(b) + 0.5L) * kSameDirection;
    const TVec u = {std::cos(angle), std::sin(angle)};
    const auto offset = [&](size_t i) { return Cross(u, Vec(lines[i].p1) - centre); };
    std::sort(near.begin(), near.end(), [&](size_t x, size_t y) {
      return offset(x) < offset(y) || (offset(x) == offset(y) && x < y);
    });
    // Each line joins the next collinear one after it; the collinear lines of a carrier, which
    // stand together in this order, so join into one group in a single pass.
    for (size_t k = 0; k < near.size(); ++k) {
      for (size_t m = k + 1; m < near.size() && offset(near[m]) - offset(near[k]) <= window; ++m) {
        if (collinear(near[k], near[m])) {
          sets.Unite(near[k], near[m]);
          break;
        }
      }
    }
  }
  // Each group from its first end to its last along its first line.
  std::vector<size_t> group(n, n);
  std::vector<TVec> first, last;
  std::vector<LD> low, high;
  for (size_t i = 0; i < n; ++i) {
    const size_t root = sets.Find(i);
    const TVec a = Vec(lines[root].p1), d = Vec(lines[root].p2) - a;
    if (group[root] == n) {
      group[root] = first.size();
      first.push_back(a);
      last.push_back(a);
      low.push_back(0);
      high.push_back(0);
    }
    const size_t k = group[root];
    for (const TVec p : {Vec(lines[i].p1), Vec(lines[i].p2)}) {
      const LD t = Dot(p - a, d);
      if (t < low[k]) {
        low[k] = t;
        first[k] = p;
      }
      if (t > high[k]) {
        high[k] = t;
        last[k] = p;
      }
    }
  }
  for (size_t k = 0; k < first.size(); ++k)
    out.closed.push_back({Stored(first[k]), Stored(last[k])});
}

}  // namespace

TTakingPart LinesTakingPart(const std::vector<TSegment>& lines, LD eps) {
  TTakingPart out;
  if (lines.empty()) return out;
  const TGraph g = Pieces(Cut(lines, eps), eps);
  std::vector<bool> live = OnLoops(g);
  // No loop at all: an open outline, every piece takes part.
  if (std::none_of(live.begin(), live.end(), [](bool b) { return b; }))
    live.assign(live.size(), true);
  Join(g, live, eps, out);
  Close(eps, out);
  return out;
}
