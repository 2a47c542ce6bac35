// FloatToText: the general 15-digit form, rounded half away from zero on the exact value.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "helpers/MyFunc.h"

namespace {

struct Case {
  double value;
  const char16_t* expected;
};

TEST(FloatToText, WritesTheGeneralForm) {
  const Case cases[] = {
      {1.5, u"1.5"},
      {100, u"100"},
      {0.0001, u"0.0001"},
      {0.00001, u"1E-5"},
      {0.000099999, u"9.9999E-5"},
      {0.000123, u"0.000123"},
      {1e15, u"1E15"},
      {1.0 / 3, u"0.333333333333333"},
      {2.0 / 3, u"0.666666666666667"},
      {-2, u"-2"},
      {0.0, u"0"},
      {-0.0, u"0"},
      {123456789012345, u"123456789012345"},
      {999999999999999, u"999999999999999"},
      {1234567890123456, u"1.23456789012346E15"},
      {1e100, u"1E100"},
      {-1.25e-7, u"-1.25E-7"},
      {1e-300, u"1E-300"},
      {0.1 + 0.2, u"0.3"},
      {849.999999999999, u"849.999999999999"},
      {180.00000000000017, u"180"},
      {2.97631445163403E-14, u"2.97631445163403E-14"},
      {-1234.5678, u"-1234.5678"},
      {std::numeric_limits<double>::denorm_min(), u"4.94065645841247E-324"},
      {1e-310, u"9.99999999999997E-311"},
      {std::numeric_limits<double>::min(), u"2.2250738585072E-308"},
      {std::numeric_limits<double>::max(), u"1.79769313486232E308"},
  };
  for (const Case& c : cases) EXPECT_EQ(FloatToText(c.value), c.expected) << c.value;
}

TEST(FloatToText, RoundsHalfAwayFromZeroOnTheExactValue) {
  const Case cases[] = {
      // Exact ties at the 16th digit: half-even would give ...00E15 and ...02E15.
      {1000000000000005, u"1.00000000000001E15"},
      {1000000000000025, u"1.00000000000003E15"},
      {-1000000000000025, u"-1.00000000000003E15"},
      // Rounding that carries into a new leading digit moves the value into the E form.
      {999999999999999.5, u"1E15"},
      // Texts that look like ties: the stored values lie just below and just above the half.
      {12.34567890123455, u"12.3456789012345"},
      {2.000000000000005, u"2"},
      {1.000000000000005, u"1.00000000000001"},
  };
  for (const Case& c : cases) EXPECT_EQ(FloatToText(c.value), c.expected) << c.value;
}

TEST(FloatToText, AppendsToAText) {
  std::u16string s = u"pt";
  for (const double v : {-29566.0441194913, 0.0, 1e300, -0.0001234}) {
    s += u' ';
    AppendFloatText(s, v);
  }
  EXPECT_EQ(s, u"pt -29566.0441194913 0 1E300 -0.0001234");
}

TEST(FloatToText, ReadsBackToTheRoundedValue) {
  for (const double v : {0.1, 1.0 / 7, 12345.678901234, -98.76, 1e-10, 6.02214076e23}) {
    EXPECT_EQ(FloatToText(TextToFloat(FloatToText(v))), FloatToText(v)) << v;
  }
}

}  // namespace
