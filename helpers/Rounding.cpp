// RoundDigits: rounding at a decimal place in three modes.
//
// The decision is made on the value as the system writes it, its 15-significant-digit decimal
// form, not on the binary expansion: 68.05 is stored as 68.04999…, and rounding that half up at
// one decimal must still give 68.1, the value a draughtsman reads.
#include <charconv>
#include <cmath>
#include <string>

#include "DecimalDigits.h"
#include "MyFunc.h"

namespace {

constexpr int kSignificant = 15;

// The first dropped digit from which each mode rounds the kept part up: mode 0 never, mode 1
// from 1 (0.1 of the last kept place), any other mode from 5 (half up).
char RoundUpFrom(int mode) {
  if (mode == 0) return '9' + 1;
  if (mode == 1) return '1';
  return '5';
}

// The double nearest to the digits; `overflow` when they lie beyond the largest double (only
// the largest values round up that far).
double ToDouble(const TDecimalDigits& d, double overflow) {
  if (d.digits.empty()) return 0;
  const std::string text = "0." + d.digits + "e" + std::to_string(d.exponent);
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() ? value : overflow;
}

}  // namespace

double RoundDigits(double value, int places, int mode) {
  if (!std::isfinite(value)) return value;
  // The scale factor is 10^places for places 1 to 14 and 1 otherwise.
  if (places < 1 || places > 14) places = 0;
  TDecimalDigits d = RoundedDigits(value, kSignificant);
  RoundAtDigit(d, d.exponent + places, RoundUpFrom(mode));
  const double magnitude = ToDouble(d, std::fabs(value));
  return value < 0 ? -magnitude : magnitude;
}
