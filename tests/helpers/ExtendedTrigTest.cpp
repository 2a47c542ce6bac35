// Sine and cosine in long double, accurate near multiples of pi/2 on every platform. Expected
// values are the exact sines and cosines of the given doubles, rounded to double.
#include <gtest/gtest.h>

#include <cmath>

#include "helpers/ExtendedTrig.h"

namespace {

struct Case {
  double x;
  double sine;
  double cosine;
};

TEST(ExtendedTrig, AccurateNearMultiplesOfHalfPi) {
  const Case cases[] = {
      {3.141592653589793, 1.22464679914735321e-16, -1},
      {-3.141592653589793, -1.22464679914735321e-16, -1},
      {3.14159265358979, 3.23108914886517346e-15, -1},
      {1.5707963267948966, 1, 6.12323399573676604e-17},
      {4.71238898038469, -1, -1.83697019872102969e-16},
      {7.853981633974483, 1, 3.06161699786838314e-16},
      {6.283185307179586, -2.44929359829470641e-16, 1},
      {314.1592653589793, 1.96438672372847194e-15, 1},
      {1000.0, 8.26879540532002522e-01, 5.62379076290702939e-01},
      {0.5, 4.79425538604203005e-01, 0.8775825618903728},
  };
  for (const Case& c : cases) {
    // Relative 1e-18: well inside the extended format's 64-bit significand.
    EXPECT_NEAR(static_cast<double>(SinExt(c.x)), c.sine, std::fabs(c.sine) * 1e-18) << c.x;
    EXPECT_NEAR(static_cast<double>(CosExt(c.x)), c.cosine, std::fabs(c.cosine) * 1e-18) << c.x;
  }
}

}  // namespace
