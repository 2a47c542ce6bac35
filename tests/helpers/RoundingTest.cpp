// RoundDigits: the three modes, decided on the value's 15-significant-digit form.
#include <gtest/gtest.h>

#include "helpers/MyFunc.h"

namespace {

struct Case {
  double value;
  int places;
  int mode;
  double expected;
};

TEST(RoundDigits, RoundsAtTheDecimalPlace) {
  const Case cases[] = {
      {2.5, 0, 2, 3},          {-2.5, 0, 2, -3},
      {2.99, 0, 0, 2},         {1.25, 1, 1, 1.3},
      {1.05, 0, 1, 1},         {1.3, 0, 1, 2},
      {2.7, 15, 0, 2},         {2.7, -1, 0, 2},
      {0.5, 0, 7, 1},          {0.49, 0, 2, 0},
      {-1.3, 0, 1, -2},        {1.09, 0, 1, 1},
      {1.1, 0, 1, 2},          {0.04, 1, 1, 0.1},
      {0.004, 1, 1, 0},        {123.456, 2, 0, 123.45},
      {123.456, 2, 2, 123.46}, {123.456, 2, 1, 123.46},
      {9.99, 1, 2, 10},        {1234.5678, 14, 2, 1234.5678},
      {1e20, 3, 2, 1e20},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundDigits(c.value, c.places, c.mode), c.expected)
        << c.value << " " << c.places << " " << c.mode;
  }
}

TEST(RoundDigits, DecidesOnTheWrittenDigits) {
  // Each value is stored just below its half (68.05 as 68.04999…); binary arithmetic would
  // round it down.
  const Case cases[] = {
      {68.05, 1, 2, 68.1},
      {0.15, 1, 2, 0.2},
      {-68.05, 1, 2, -68.1},
      {1.005, 2, 2, 1.01},
      {2.675, 2, 2, 2.68},
      {1000.005, 2, 2, 1000.01},
      // The sum is 0.30000000000000004: written as 0.3, so truncating keeps 0.3.
      {0.1 + 0.2, 1, 0, 0.3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundDigits(c.value, c.places, c.mode), c.expected)
        << c.value << " " << c.places << " " << c.mode;
  }
}

TEST(RoundDigits, IsSymmetricAboutZero) {
  for (const double v : {0.3, 1.5, 2.45, 1234.5678}) {
    for (int mode = 0; mode <= 2; ++mode) {
      EXPECT_EQ(RoundDigits(-v, 1, mode), -RoundDigits(v, 1, mode)) << v << " " << mode;
    }
  }
}

}  // namespace
