// Decimal digits of a double taken from its exact binary value. The number texts (FloatToText,
// FormatFixed, FormatGrouped) and RoundDigits all round on these digits, half away from zero,
// so that a value reads the same wherever it is written.
#pragma once

#include <string>

struct TDecimalDigits {
  bool negative = false;
  // Significant digits without leading or trailing zeros; empty for zero.
  std::string digits;
  // The value is 0.digits × 10^exponent.
  int exponent = 0;
};

// The finite value rounded to at most `significant` digits, half away from zero on its exact
// binary value.
TDecimalDigits RoundedDigits(double value, int significant);

// Keeps `count` significant digits (count may be 0 or negative: the kept part is then zero) and
// rounds the kept part up, away from zero, when the first dropped digit is `roundUpFrom` or more;
// a roundUpFrom above '9' truncates.
void RoundAtDigit(TDecimalDigits& d, int count, char roundUpFrom);
