// Plane vectors and axis-parallel boxes in long double, for the planners' decisions about whole
// selections (sides, crossings, distances, extents), which keep their intermediate values
// unrounded.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "DimPlan.h"

struct TVec {
  long double x = 0, y = 0;
};

inline TVec Vec(TPoint p) {
  return {p.x, p.y};
}
inline TVec operator+(TVec a, TVec b) {
  return {a.x + b.x, a.y + b.y};
}
inline TVec operator-(TVec a, TVec b) {
  return {a.x - b.x, a.y - b.y};
}
inline TVec operator*(long double k, TVec a) {
  return {k * a.x, k * a.y};
}
inline long double Cross(TVec a, TVec b) {
  return a.x * b.y - a.y * b.x;
}
inline long double Dot(TVec a, TVec b) {
  return a.x * b.x + a.y * b.y;
}
inline long double Length(TVec a) {
  return std::sqrt(a.x * a.x + a.y * a.y);
}
// The vector stored as a point of the drawing: each coordinate rounded to a double once.
inline TPoint Stored(TVec v) {
  return {static_cast<double>(v.x), static_cast<double>(v.y)};
}

// Where `p` projects onto the segment from `a` to `b` (0 at a, 1 at b, clamped; 0 when a and b
// coincide), and how far `p` lies from that point of the segment.
inline std::pair<long double, long double> Projection(TVec p, TVec a, TVec b) {
  const TVec d = b - a;
  const long double len2 = Dot(d, d);
  const long double t = len2 > 0 ? std::clamp(Dot(p - a, d) / len2, 0.0L, 1.0L) : 0.0L;
  return {t, Length(p - (a + t * d))};
}

// An axis-parallel box.
struct TBox {
  TVec low, high;
};

// The box of a segment, widened by `margin` on every side.
inline TBox BoxOf(TVec a, TVec b, long double margin) {
  return {{std::min(a.x, b.x) - margin, std::min(a.y, b.y) - margin},
          {std::max(a.x, b.x) + margin, std::max(a.y, b.y) + margin}};
}

// The smallest box holding both.
inline TBox Joined(const TBox& a, const TBox& b) {
  return {{std::min(a.low.x, b.low.x), std::min(a.low.y, b.low.y)},
          {std::max(a.high.x, b.high.x), std::max(a.high.y, b.high.y)}};
}

// The box around the ends of the lines (at least one).
inline TBox BoxOfLines(const std::vector<TSegment>& lines) {
  TBox box = BoxOf(Vec(lines[0].p1), Vec(lines[0].p2), 0);
  for (const TSegment& s : lines) box = Joined(box, BoxOf(Vec(s.p1), Vec(s.p2), 0));
  return box;
}
