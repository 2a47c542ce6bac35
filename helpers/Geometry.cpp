// Plane geometry with the host's 15-digit pi (3.14159265358979). Intermediates are long double;
// every value a routine keeps between its steps, and every result, is a double.
#include <cmath>

#include "ExtendedTrig.h"
#include "MyFunc.h"
#include "Tolerances.h"

namespace {

// The extended value nearest to 3.14159265358979/180.
constexpr long double kDegToRad = 3.14159265358979L / 180.0L;
constexpr long double kFullTurn = 6.28318530717958L;
// Beyond this magnitude the angle is first reduced exactly, so that adding or subtracting 360
// always terminates (callers pass angles within a few turns).
constexpr double kManyTurns = 360.0 * 1024;

}  // namespace

void RotatePoint(double x, double y, double cx, double cy, double angle, double& ox, double& oy) {
  const double a = static_cast<double>(angle * kDegToRad);
  const long double c = CosExt(a);
  const long double s = SinExt(a);
  const long double dx = static_cast<long double>(x) - cx;
  const long double dy = static_cast<long double>(y) - cy;
  ox = static_cast<double>(cx + dx * c - dy * s);
  oy = static_cast<double>(cy + dx * s + dy * c);
}

double VectorAngle(double dx, double dy) {
  if (std::fabs(dx) < kNoDirection && std::fabs(dy) < kNoDirection) return 0;
  double a =
      static_cast<double>(std::atan2(static_cast<long double>(dy), static_cast<long double>(dx)));
  if (IsSame(a, 0)) return 0;
  if (a < 0) a = static_cast<double>(a + kFullTurn);
  return a;
}

double VectorAngleDeg(double dx, double dy) {
  return static_cast<double>(VectorAngle(dx, dy) / kDegToRad);
}

double NormalizeDeg(double angle) {
  if (!std::isfinite(angle)) return 0;
  if (std::fabs(angle) >= kManyTurns) angle = std::fmod(angle, 360.0);
  while (angle < 0) angle = static_cast<double>(angle + 360.0L);
  while (angle >= 360) angle = static_cast<double>(angle - 360.0L);
  const long double magnitude = std::fabs(static_cast<long double>(angle));
  if (magnitude <= kTolDouble || std::fabs(magnitude - 360) <= kTolDouble) return 0;
  return angle;
}

double Distance(double x1, double y1, double x2, double y2) {
  const long double dx = static_cast<long double>(x2) - x1;
  const long double dy = static_cast<long double>(y2) - y1;
  return static_cast<double>(std::sqrt(dx * dx + dy * dy));
}

bool IsSame(double a, double b) {
  return std::fabs(static_cast<long double>(a) - b) <= kTolDouble;
}
