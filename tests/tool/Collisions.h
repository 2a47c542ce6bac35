// Values that collide, found from the records a run wrote (as the host will draw them), not from
// the planner's own numbers: a value's box (its text's length and height from its base point, at
// its angle) that a line, a marker, an arc or another value's box enters, or that a line of the
// drawing crosses. Values stand clear of their own dimension line by their gap, so no line is
// excused.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "tool/picture/Picture.h"

namespace collisions {

struct TV {
  double x, y;
};
inline TV operator-(TV a, TV b) {
  return {a.x - b.x, a.y - b.y};
}
inline double Dot(TV a, TV b) {
  return a.x * b.x + a.y * b.y;
}

// A text's box, shrunk by a hair so that touching is no collision.
struct TTextBox {
  TV at, along, up;
  double length, height;
};

inline TTextBox BoxOf(const TPicText& t) {
  const double a = t.angle * std::numbers::pi / 180;
  const TV along = {std::cos(a), std::sin(a)}, up = {-along.y, along.x};
  const double hair = 1e-6 * t.height;
  return {{t.at.x + hair * (along.x + up.x), t.at.y + hair * (along.y + up.y)},
          along,
          up,
          t.length - 2 * hair,
          t.height - 2 * hair};
}

inline bool Crosses(const TTextBox& b, TV p, TV q) {
  const TV pa = p - b.at, pb = q - b.at;
  double u0 = Dot(pa, b.along), v0 = Dot(pa, b.up);
  const double du = Dot(pb, b.along) - u0, dv = Dot(pb, b.up) - v0;
  double t0 = 0, t1 = 1;
  const auto clip = [&](double d, double q0) {
    if (d == 0) return q0 >= 0;
    const double r = q0 / d;
    if (d < 0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
    return true;
  };
  return clip(-du, u0) && clip(du, b.length - u0) && clip(-dv, v0) && clip(dv, b.height - v0) &&
         t0 <= t1;
}

inline void Corners(const TTextBox& b, TV c[4]) {
  c[0] = b.at;
  c[1] = {b.at.x + b.length * b.along.x, b.at.y + b.length * b.along.y};
  c[2] = {c[1].x + b.height * b.up.x, c[1].y + b.height * b.up.y};
  c[3] = {b.at.x + b.height * b.up.x, b.at.y + b.height * b.up.y};
}

inline bool Overlap(const TTextBox& p, const TTextBox& q) {
  TV a[4], b[4];
  Corners(p, a);
  Corners(q, b);
  for (const TV axis : {p.along, p.up, q.along, q.up}) {
    double aLow = 1e300, aHigh = -1e300, bLow = 1e300, bHigh = -1e300;
    for (int k = 0; k < 4; ++k) {
      aLow = std::min(aLow, Dot(a[k], axis));
      aHigh = std::max(aHigh, Dot(a[k], axis));
      bLow = std::min(bLow, Dot(b[k], axis));
      bHigh = std::max(bHigh, Dot(b[k], axis));
    }
    if (aHigh <= bLow || bHigh <= aLow) return false;
  }
  return true;
}

// The segments a picture draws: lines, polygon edges, curves by their control polygons, and
// arcs in short pieces.
inline std::vector<std::pair<TV, TV>> Segments(const TPicture& pic) {
  std::vector<std::pair<TV, TV>> out;
  for (const TPicLine& l : pic.lines) out.push_back({{l.p1.x, l.p1.y}, {l.p2.x, l.p2.y}});
  for (const TPicPolygon& p : pic.polygons) {
    const size_t n = p.points.size();
    for (size_t i = 0; i + (p.closed ? 0 : 1) < n; ++i) {
      const TPreviewPoint a = p.points[i], b = p.points[(i + 1) % n];
      out.push_back({{a.x, a.y}, {b.x, b.y}});
    }
  }
  for (const TPicCurve& c : pic.curves) {
    for (int i = 0; i < 3; ++i) {
      out.push_back({{c.points[i].x, c.points[i].y}, {c.points[i + 1].x, c.points[i + 1].y}});
    }
  }
  for (const TPicArc& a : pic.arcs) {
    const int pieces = 64;
    for (int i = 0; i < pieces; ++i) {
      const double s = (a.start + a.sweep * i / pieces) * std::numbers::pi / 180;
      const double e = (a.start + a.sweep * (i + 1) / pieces) * std::numbers::pi / 180;
      out.push_back({{a.centre.x + a.r * std::cos(s), a.centre.y + a.r * std::sin(s)},
                     {a.centre.x + a.r * std::cos(e), a.centre.y + a.r * std::sin(e)}});
    }
  }
  return out;
}

}  // namespace collisions

// How many values of the picture collide with a line, marker, arc or value of the picture or
// with one of `drawing`'s lines (the selection's).
inline int CollidingValues(const TPicture& pic, const std::vector<TSegment>& drawing) {
  using namespace collisions;
  std::vector<std::pair<TV, TV>> segments = Segments(pic);
  for (const TSegment& s : drawing) segments.push_back({{s.p1.x, s.p1.y}, {s.p2.x, s.p2.y}});
  std::vector<TTextBox> boxes;
  for (const TPicText& t : pic.texts) boxes.push_back(BoxOf(t));
  int colliding = 0;
  for (size_t i = 0; i < boxes.size(); ++i) {
    bool hit = false;
    for (const auto& [p, q] : segments) hit = hit || Crosses(boxes[i], p, q);
    for (size_t j = 0; j < boxes.size() && !hit; ++j) hit = j != i && Overlap(boxes[i], boxes[j]);
    colliding += hit;
  }
  return colliding;
}
