// Fixed and grouped notation and the removal of trailing zeros.
#include <gtest/gtest.h>

#include "helpers/MyFunc.h"

namespace {

struct Case {
  double value;
  int decimals;
  const char16_t* fixed;
  const char16_t* grouped;
};

TEST(Formatting, FixedAndGroupedNotation) {
  const Case cases[] = {
      {1234.5, 2, u"1234.50", u"1,234.50"},
      {1234567.891, 2, u"1234567.89", u"1,234,567.89"},
      {2.5, 0, u"3", u"3"},
      {-2.5, 0, u"-3", u"-3"},
      {-0.001, 2, u"0.00", u"0.00"},
      {-0.0, 1, u"0.0", u"0.0"},
      {999.5, 0, u"1000", u"1,000"},
      {0, 3, u"0.000", u"0.000"},
      {0.125, 2, u"0.13", u"0.13"},
      {-0.125, 2, u"-0.13", u"-0.13"},
      {0.005, 2, u"0.01", u"0.01"},
      {0.0049, 2, u"0.00", u"0.00"},
      {12.345, -1, u"12", u"12"},
      {100, 0, u"100", u"100"},
      {-123456, 1, u"-123456.0", u"-123,456.0"},
      {1e17, 0, u"100000000000000000", u"100,000,000,000,000,000"},
      // 0.1 is stored as 0.1000000000000000055511…: 18 significant digits, then zeros.
      {0.1, 20, u"0.10000000000000000600", u"0.10000000000000000600"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.fixed) << c.value << " " << c.decimals;
    EXPECT_EQ(FormatGrouped(c.value, c.decimals), c.grouped) << c.value << " " << c.decimals;
  }
}

TEST(Formatting, RoundsTheExactValueAt18DigitsFirst) {
  // 1000.005 is stored as 1000.00499999999999545…; its 18 digits 1000.00500000000000 then round
  // up at two decimals. 1.005 is stored as 1.00499999999999989…, which stays below the half at 18
  // digits, and so does 0.15 (0.149999999999999994…): formatting rounds the stored value.
  EXPECT_EQ(FormatFixed(1000.005, 2), u"1000.01");
  EXPECT_EQ(FormatGrouped(1000.005, 2), u"1,000.01");
  EXPECT_EQ(FormatFixed(1.005, 2), u"1.00");
  EXPECT_EQ(FormatFixed(0.15, 1), u"0.1");
}

TEST(TrimZeros, DropsZerosAfterThePoint) {
  struct TrimCase {
    const char16_t* text;
    const char16_t* expected;
  };
  const TrimCase cases[] = {
      {u"12.500", u"12.5"}, {u"12.000", u"12"},      {u"12.", u"12"},
      {u"1,200", u"1,200"}, {u"1.50E-5", u"1.5E-5"}, {u"1.0e5", u"1.0e5"},
      {u"", u""},           {u"100", u"100"},        {u"1,234.500", u"1,234.5"},
      {u"0.0", u"0"},       {u"1.00E15", u"1E15"},   {u"1E10", u"1E10"},
  };
  for (const TrimCase& c : cases)
    EXPECT_EQ(TrimZeros(c.text), c.expected) << testing::PrintToString(std::u16string(c.text));
}

}  // namespace
