// Argument reduction to [-pi/4, pi/4] (Cody and Waite, pi/2 split into three parts) before the
// library's sinl/cosl, which are accurate on that interval everywhere.
#include "ExtendedTrig.h"

#include <cmath>

namespace {

// pi/2 = kHalfPi1 + kHalfPi2 + kHalfPi3; the first two have 32 significant bits, so k × part is
// exact for every k below 2^32.
constexpr long double kHalfPi1 = 0xc90fdaa2p-31L;
constexpr long double kHalfPi2 = 0x85a308d3p-65L;
constexpr long double kHalfPi3 = 0x98cc51701b839a25p-132L;
constexpr long double kTwoOverPi = 0.636619772367581343075535053490057448L;
// Beyond this many quarter turns the split parts no longer multiply exactly.
constexpr long double kMaxQuarterTurns = 1e9L;

// x - k·pi/2 and k mod 4 for the nearest whole k.
long double Reduce(long double x, int& quadrant) {
  const long double k = std::nearbyint(x * kTwoOverPi);
  quadrant = static_cast<int>(std::fmod(k, 4.0L));
  if (quadrant < 0) quadrant += 4;
  return ((x - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3;
}

// The sine of r plus `quarters` quarter turns.
long double SineOfQuarters(long double r, int quarters) {
  switch (quarters % 4) {
    case 0:
      return std::sin(r);
    case 1:
      return std::cos(r);
    case 2:
      return -std::sin(r);
    default:
      return -std::cos(r);
  }
}

}  // namespace

long double SinExt(long double x) {
  if (!(std::fabs(x) < kMaxQuarterTurns)) return std::sin(x);
  int quadrant = 0;
  const long double r = Reduce(x, quadrant);
  return SineOfQuarters(r, quadrant);
}

// The cosine is the sine a quarter turn on.
long double CosExt(long double x) {
  if (!(std::fabs(x) < kMaxQuarterTurns)) return std::cos(x);
  int quadrant = 0;
  const long double r = Reduce(x, quadrant);
  return SineOfQuarters(r, quadrant + 1);
}
