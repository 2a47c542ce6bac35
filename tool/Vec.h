// Plane vectors in long double, for the planners' decisions about whole selections (sides,
// crossings, distances), which keep their intermediate values unrounded.
#pragma once

#include <cmath>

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
