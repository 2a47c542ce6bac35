// The ray grid's even-odd answers against a plain count: every ray against every line, cast in a
// direction that meets no corner, from points that lie on no line. Outlines as drawings hold
// them: saw-teeth, a courtyard, a side drawn in collinear pieces, outlines touching at a corner,
// from a few lines to a thousand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "tool/selection/RayGrid.h"

namespace {

using LD = long double;

// The closed polygon through the corners, in order.
void AddPolygon(std::vector<TSegment>& lines, const std::vector<TPoint>& corners) {
  for (size_t i = 0; i < corners.size(); ++i) {
    lines.push_back({corners[i], corners[(i + 1) % corners.size()]});
  }
}

// A saw-tooth outline around a circle: corners alternately on it and `depth` inside it.
std::vector<TPoint> SawTooth(int corners, double radius, double depth, TPoint centre) {
  std::vector<TPoint> out;
  for (int i = 0; i < corners; ++i) {
    const double a = 2 * std::numbers::pi * i / corners;
    const double r = i % 2 == 0 ? radius : radius - depth;
    out.push_back({std::round(centre.x + r * std::cos(a)), std::round(centre.y + r * std::sin(a))});
  }
  return out;
}

// A simple polygon: random points sorted by their angle around a centre.
std::vector<TPoint> Star(std::mt19937& random, int corners, TPoint centre, double radius) {
  std::uniform_real_distribution<double> r(0.3 * radius, radius);
  std::vector<TPoint> out;
  for (int i = 0; i < corners; ++i) {
    const double a = 2 * std::numbers::pi * (i + 0.5) / corners;
    const double len = std::round(r(random));
    out.push_back(
        {std::round(centre.x + len * std::cos(a)), std::round(centre.y + len * std::sin(a))});
  }
  return out;
}

// A skyline of columns 100, 200 or 300 wide on a ground drawn in pieces of 100: the axis rays
// from the midpoints of its sides pass through corners of the other sides, where the grid's
// rules for ends on a ray decide.
std::vector<TSegment> Skyline(std::mt19937& random, int columns) {
  std::uniform_int_distribution<int> width(1, 3), height(1, 12);
  std::vector<TPoint> corners = {{0, 0}};
  double x = 0, y = 0;
  for (int i = 0; i < columns; ++i) {
    const double top = 100.0 * height(random);
    if (top != y) corners.push_back({x, top});
    x += 100.0 * width(random);
    corners.push_back({x, top});
    y = top;
  }
  corners.push_back({x, 0});
  std::vector<TSegment> lines;
  for (size_t i = 0; i + 1 < corners.size(); ++i) lines.push_back({corners[i], corners[i + 1]});
  for (double ground = x; ground > 0; ground -= 100)
    lines.push_back({{ground, 0}, {ground - 100, 0}});
  return lines;
}

// Every side of the polygon split into two collinear pieces at its middle (a wall drawn in
// pieces).
std::vector<TPoint> Split(const std::vector<TPoint>& corners) {
  std::vector<TPoint> out;
  for (size_t i = 0; i < corners.size(); ++i) {
    const TPoint a = corners[i], b = corners[(i + 1) % corners.size()];
    out.push_back(a);
    out.push_back({(a.x + b.x) / 2, (a.y + b.y) / 2});
  }
  return out;
}

// The even-odd rule by counting every line the ray from `p` along `dir` crosses.
bool CountedInside(const std::vector<TSegment>& lines, TVec p, TVec dir) {
  bool odd = false;
  for (const TSegment& s : lines) {
    const TVec a = Vec(s.p1) - p, b = Vec(s.p2) - p, ab = b - a;
    const LD denominator = Cross(dir, ab);
    if (denominator == 0) continue;
    const LD t = Cross(a, ab) / denominator;   // along the ray
    const LD u = Cross(a, dir) / denominator;  // along the line
    if (t > 0 && u >= 0 && u <= 1) odd = !odd;
  }
  return odd;
}

LD DistanceToLine(const TSegment& s, TVec p) {
  const TVec a = Vec(s.p1), d = Vec(s.p2) - a;
  LD t = Dot(p - a, d) / Dot(d, d);
  t = std::fmax(0, std::fmin(1, t));
  return Length(p - (a + t * d));
}

void ExpectCountedAnswers(const std::vector<TSegment>& lines, std::mt19937& random) {
  TRayGrid grid(lines);
  // A direction at no simple angle: it meets no corner of these integer and half-integer outlines.
  const TVec dir = {std::cos(0.7318L), std::sin(0.7318L)};

  TVec low = Vec(lines[0].p1), high = low;
  for (const TSegment& s : lines) {
    for (const TPoint p : {s.p1, s.p2}) {
      low = {std::fmin(low.x, p.x), std::fmin(low.y, p.y)};
      high = {std::fmax(high.x, p.x), std::fmax(high.y, p.y)};
    }
  }
  std::uniform_real_distribution<double> x(low.x - 50, high.x + 50), y(low.y - 50, high.y + 50);
  int compared = 0;
  for (int k = 0; k < 400; ++k) {
    const TVec p = {x(random), y(random)};
    bool onLine = false;
    for (const TSegment& s : lines) onLine = onLine || DistanceToLine(s, p) < 1e-3L;
    if (onLine) continue;
    ++compared;
    EXPECT_EQ(grid.Inside(p), CountedInside(lines, p, dir)) << p.x << " " << p.y;
  }
  EXPECT_GT(compared, 300);

  // Beside each line's midpoint, on its left.
  for (size_t i = 0; i < lines.size(); ++i) {
    const TSegment& s = lines[i];
    const TVec d = Vec(s.p2) - Vec(s.p1);
    const TVec beside = TVec{(LD(s.p1.x) + s.p2.x) / 2, (LD(s.p1.y) + s.p2.y) / 2} +
                        (1e-6L / Length(d)) * TVec{-d.y, d.x};
    EXPECT_EQ(grid.LeftSideInside(i), CountedInside(lines, beside, dir)) << "line " << i;
  }
}

TEST(RayGrid, AgreesWithCountingEveryLine) {
  std::mt19937 random(20261214);
  for (const int size : {10, 100, 1000}) {
    SCOPED_TRACE(size);
    {
      SCOPED_TRACE("saw-tooth");
      std::vector<TSegment> lines;
      AddPolygon(lines, SawTooth(size, 6000, 400, {0, 0}));
      ExpectCountedAnswers(lines, random);
    }
    {
      SCOPED_TRACE("a lot with a courtyard, drawn the other way round");
      std::vector<TSegment> lines;
      AddPolygon(lines, Star(random, size / 2, {0, 0}, 9000));
      std::vector<TPoint> court = Star(random, size / 2, {0, 0}, 2000);
      AddPolygon(lines, std::vector<TPoint>(court.rbegin(), court.rend()));
      ExpectCountedAnswers(lines, random);
    }
    {
      SCOPED_TRACE("a skyline on a ground in pieces");
      ExpectCountedAnswers(Skyline(random, size / 3 + 1), random);
    }
    {
      SCOPED_TRACE("sides in collinear pieces, and a second outline touching a corner");
      std::vector<TSegment> lines;
      const std::vector<TPoint> first = Split(Star(random, std::max(size / 4, 3), {0, 0}, 3000));
      AddPolygon(lines, first);
      // The second outline's first corner is the first outline's rightmost corner.
      TPoint touch = first[0];
      for (const TPoint& p : first) touch = p.x > touch.x ? p : touch;
      AddPolygon(
          lines,
          Split({touch, {touch.x + 2000, touch.y - 1000}, {touch.x + 2000, touch.y + 1500}}));
      ExpectCountedAnswers(lines, random);
    }
  }
}

}  // namespace
