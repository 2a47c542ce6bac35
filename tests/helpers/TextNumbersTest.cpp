// Whole-text parsing of integers and floats, and the small number texts.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "helpers/MyFunc.h"

namespace {

// The text ends at its first NUL, so a case with a NUL inside cannot go in the table and is passed
// as a view with a length.
struct IntCase {
  const char16_t* text;
  int expected;
};

TEST(TextToInt, ReadsWholeIntegerTexts) {
  // Leading spaces are skipped, but trailing ones, tabs or any other leftover make the result 0,
  // as does a value out of range. Hexadecimal digits fill the 32 bits as they are, so $FFFFFFFF is
  // -1. $100000000 needs 33 bits and gives 0, while $00000000FF is 255, because leading zeros do
  // not count.
  const IntCase cases[] = {
      {u" 42", 42},
      {u"42 ", 0},
      {u"", 0},
      {u"   ", 0},
      {u"-2147483648", INT32_MIN},
      {u"2147483647", INT32_MAX},
      {u"2147483648", 0},
      {u"-2147483649", 0},
      {u"99999999999999999999", 0},
      {u"$1F", 31},
      {u"$1f", 31},
      {u"x10", 16},
      {u"X10", 16},
      {u"0x10", 16},
      {u"0X7fffffff", INT32_MAX},
      {u"$FFFFFFFF", -1},
      {u"$80000000", INT32_MIN},
      {u"$100000000", 0},
      {u"$00000000FF", 255},
      {u"-$1", -1},
      {u"+$10", 16},
      {u"$", 0},
      {u"0x", 0},
      {u"$G", 0},
      {u"1.5", 0},
      {u"+7", 7},
      {u"-0", 0},
      {u"+", 0},
      {u"-", 0},
      {u"- 1", 0},
      {u"\t1", 0},
      {u"1e3", 0},
      {u"007", 7},
      {u"\uFF11", 0},
  };
  for (const IntCase& c : cases) {
    EXPECT_EQ(TextToInt(c.text), c.expected) << testing::PrintToString(std::u16string(c.text));
  }
  // A NUL inside the text is a character like any other.
  EXPECT_EQ(TextToInt(std::u16string_view(u"12\0"
                                          u"3",
                                          4)),
            0);
}

struct FloatCase {
  const char16_t* text;
  double expected;
};

TEST(TextToFloat, ReadsWholeNumberTexts) {
  // Unlike the integers, a number may lack digits on one side of the point, but not on both. A
  // value too large gives 0 and not infinity, while the largest double and the smallest subnormal
  // one are still read exactly.
  const FloatCase cases[] = {
      {u"1.5e3", 1500},
      {u" -0.25", -0.25},
      {u"1,5", 0},
      {u"12abc", 0},
      {u"", 0},
      {u"1.5 ", 0},
      {u"+2", 2},
      {u".5", 0.5},
      {u"5.", 5},
      {u".", 0},
      {u"-.", 0},
      {u"e5", 0},
      {u"1e", 0},
      {u"1e+", 0},
      {u"1E-3", 0.001},
      {u"1e+2", 100},
      {u"1e999", 0},
      {u"-1e999", 0},
      {u"nan", 0},
      {u"inf", 0},
      {u"1,000.5", 0},
      {u"0x10", 0},
      {u"\t1", 0},
      {u"1.5.2", 0},
      {u"0.1", 0.1},
      {u"123456789012345678901234567890", 1.2345678901234568e29},
      {u"1.7976931348623157e308", 1.7976931348623157e308},
      {u"4.9406564584124654e-324", 4.9406564584124654e-324},
  };
  for (const FloatCase& c : cases) {
    // The comparison is exact, without a tolerance, but it takes -0 and 0 as equal; the sign of a
    // zero is checked by the bitwise test below.
    EXPECT_EQ(TextToFloat(c.text), c.expected) << testing::PrintToString(std::u16string(c.text));
  }
}

TEST(TextToFloat, IsCorrectlyRounded) {
  // Halfway between 1 and the next double, plus a little: must round up.
  EXPECT_EQ(TextToFloat(u"1.00000000000000011102230246251565404236316680908203126"),
            std::nextafter(1.0, 2.0));
  // This text is exactly 1 + 2^-53, the midpoint between 1 and the next double, 1 + 2^-52. A tie
  // goes to the even neighbour, which is 1, while the text above ends in 6 instead of 5 and lies
  // just past the midpoint.
  EXPECT_EQ(TextToFloat(u"1.00000000000000011102230246251565404236316680908203125"), 1.0);
}

// The digits of most numbers are read as a whole number scaled by a power of ten; the result
// must be the correctly rounded value that from_chars gives, bit for bit, also at the edges of
// that shortcut (2^53, 10^22) and for numbers just outside them.
TEST(TextToFloat, AgreesBitForBitWithCorrectRounding) {
  // from_chars accepts neither a leading space nor a plus sign, so the texts given here must start
  // with a minus sign, a digit or a point.
  const auto expectSame = [](const std::string& ascii) {
    double expected = 0;
    std::from_chars(ascii.data(), ascii.data() + ascii.size(), expected);
    const double read = TextToFloat(std::u16string(ascii.begin(), ascii.end()));
    // Comparing the bits tells -0 from 0, which == would not.
    EXPECT_EQ(std::bit_cast<uint64_t>(read), std::bit_cast<uint64_t>(expected)) << ascii;
  };
  for (const char* ascii : {"9007199254740991",
                            "9007199254740992",
                            "9007199254740993",
                            "900719925474099.3",
                            "9007199254740993e-16",
                            "1e22",
                            "1e23",
                            "1e-22",
                            "1e-23",
                            "123456789012345e-22",
                            "0.1e-21",
                            "-0",
                            "-0.0e5",
                            "0.000",
                            "-29566.0441194913",
                            "4.35e-22",
                            "7e22",
                            "0.30000000000000004",
                            "2.2250738585072014e-308",
                            "00000000000000000000001.5"}) {
    expectSame(ascii);
  }
  // The fixed seed and the plain remainders, instead of a library distribution, give the same
  // texts on every run and platform.
  std::mt19937_64 rng(5317);
  for (int k = 0; k < 200000; ++k) {
    std::string ascii = rng() % 2 ? "-" : "";
    // Up to 20 digits go well past the 16 digits of 2^53, so both exact and rounded digit strings
    // occur.
    const int digits = 1 + static_cast<int>(rng() % 20);
    const int point = static_cast<int>(rng() % static_cast<uint64_t>(digits + 1));
    for (int d = 0; d < digits; ++d) {
      // With 5 digits and point 2 the text looks like "12.345". A point of 0 or of the full digit
      // count writes none, so whole numbers occur too.
      if (d == point && d > 0) ascii += '.';
      ascii += static_cast<char>('0' + rng() % 10);
    }
    // About a third of the texts get an exponent from -30 to 30, which reaches past 22 on both
    // sides.
    if (rng() % 3 == 0) ascii += "e" + std::to_string(static_cast<int>(rng() % 61) - 30);
    expectSame(ascii);
  }
}

TEST(NumberTexts, IntBoolAndColour) {
  EXPECT_EQ(IntToText(0), u"0");
  EXPECT_EQ(IntToText(-17), u"-17");
  // INT32_MIN has no positive counterpart in an int, so a conversion that negates first would
  // overflow here.
  EXPECT_EQ(IntToText(INT32_MIN), u"-2147483648");
  EXPECT_EQ(IntToText(1234567), u"1234567");
  EXPECT_EQ(BoolToText(true), u"1");
  EXPECT_EQ(BoolToText(false), u"0");
  // Red is the lowest byte and blue the highest of the three: 255 + 128 * 256 + 0 = 33023.
  EXPECT_EQ(RGBValue(255, 128, 0), 33023);
  EXPECT_EQ(RGBValue(0, 0, 255), 0xFF0000);
}

}  // namespace
