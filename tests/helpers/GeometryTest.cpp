// Plane geometry with the host's 15-digit pi.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "helpers/MyFunc.h"

namespace {

constexpr double kPi15 = 3.14159265358979;

TEST(RotatePoint, TurnsAboutTheCentre) {
  struct Case {
    double x, y, cx, cy, angle, ex, ey;
  };
  const Case cases[] = {
      {1, 0, 0, 0, 90, 0, 1},
      {1, 0, 0, 0, -90, 0, -1},
      {2, 1, 1, 1, 180, 0, 1},
      {3, 4, 0, 0, 0, 3, 4},
      {1, 0, 0, 0, 45, std::sqrt(0.5), std::sqrt(0.5)},
  };
  for (const Case& c : cases) {
    double ox = 0;
    double oy = 0;
    RotatePoint(c.x, c.y, c.cx, c.cy, c.angle, ox, oy);
    EXPECT_NEAR(ox, c.ex, 1e-14) << c.angle;
    EXPECT_NEAR(oy, c.ey, 1e-14) << c.angle;
  }
}

TEST(RotatePoint, OutputsMayBeTheInputs) {
  double x = 1;
  double y = 0;
  RotatePoint(x, y, 0, 0, 90, x, y);
  EXPECT_NEAR(x, 0, 1e-14);
  EXPECT_NEAR(y, 1, 1e-14);
}

TEST(RotatePoint, UsesTheFifteenDigitPi) {
  // A half turn is a = 180 × (3.14159265358979 / 180) rounded to the double 3.1415926535897900…,
  // so the point (1, 0) lands at y = sin(a) = pi - a = 3.2310891488651736e-15, not at the 1.2e-16
  // that the full-precision pi would leave.
  double ox = 0;
  double oy = 0;
  RotatePoint(1, 0, 0, 0, 180, ox, oy);
  EXPECT_EQ(ox, -1);
  EXPECT_NEAR(oy, 3.2310891488651736e-15, 1e-29);
}

TEST(VectorAngle, DirectionInRadians) {
  EXPECT_EQ(VectorAngle(0, 0), 0);
  EXPECT_EQ(VectorAngle(1e-15, -1e-15), 0);
  EXPECT_EQ(VectorAngle(1, -1e-12), 0);
  EXPECT_EQ(VectorAngle(1, 0), 0);
  EXPECT_NEAR(VectorAngle(-1, 0), std::numbers::pi, 1e-15);
  // atan2 gives -pi/2, and the full turn of the 15-digit pi is added.
  EXPECT_EQ(VectorAngle(0, -1), static_cast<double>(6.28318530717958L - std::numbers::pi / 2));
  EXPECT_NEAR(VectorAngle(0, 1), std::numbers::pi / 2, 1e-15);
  EXPECT_LT(VectorAngle(1, -1e-9), 6.28318530717958);
  EXPECT_GT(VectorAngle(1, -1e-9), 6.28);
}

TEST(VectorAngle, DirectionInDegrees) {
  EXPECT_NEAR(VectorAngleDeg(0, 1), 90, 1e-12);
  EXPECT_NEAR(VectorAngleDeg(1, -1), 315, 1e-12);
  EXPECT_NEAR(VectorAngleDeg(-1, 0), 180, 1e-12);
  EXPECT_EQ(VectorAngleDeg(0, 0), 0);
  // Just below the positive x axis the angle stays below a full turn.
  EXPECT_LT(VectorAngleDeg(1, -1e-9), 360);
  EXPECT_EQ(VectorAngleDeg(1, 1), static_cast<double>(VectorAngle(1, 1) / (kPi15 / 180.0L)));
}

TEST(NormalizeDeg, BringsAnglesIntoOneTurn) {
  struct Case {
    double angle;
    double expected;
  };
  const Case cases[] = {
      {-90, 270},
      {720, 0},
      {359.99999999999, 0},
      {360.00000000001, 0},
      {-1e-11, 0},
      {45, 45},
      {0, 0},
      {360, 0},
      {-720.5, 359.5},
      {1080.25, 0.25},
      {1e-10, 0},
      {359.9999999, 359.9999999},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(NormalizeDeg(c.angle), c.expected, 1e-9) << c.angle;
    EXPECT_GE(NormalizeDeg(c.angle), 0) << c.angle;
    EXPECT_LT(NormalizeDeg(c.angle), 360) << c.angle;
  }
  EXPECT_EQ(NormalizeDeg(-90), 270);
  EXPECT_EQ(NormalizeDeg(359.99999999999), 0);
}

TEST(NormalizeDeg, FinishesForAnyInput) {
  EXPECT_LT(NormalizeDeg(-1e300), 360);
  EXPECT_LT(NormalizeDeg(1e300), 360);
  EXPECT_EQ(NormalizeDeg(INFINITY), 0);
}

TEST(Geometry, DistanceAndSameness) {
  EXPECT_EQ(Distance(0, 0, 3, 4), 5);
  EXPECT_EQ(Distance(1, 1, 1, 1), 0);
  EXPECT_EQ(Distance(-1, -1, 2, 3), 5);
  EXPECT_TRUE(IsSame(1, 1 + 5e-11));
  EXPECT_FALSE(IsSame(1, 1 + 2e-10));
  EXPECT_TRUE(IsSame(0, -1e-10));
  EXPECT_FALSE(IsSame(0, 1.1e-10));
}

}  // namespace
