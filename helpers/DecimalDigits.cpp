// Exact decimal digits of doubles and rounding on those digits.
#include "DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

// Every digit of a double's exact decimal expansion fits in 767 significant digits.
constexpr int kExactPrecision = 766;
// Extra digits taken beyond the rounding position: only when they read kTie can the correctly
// rounded digits hide which side of the half the exact value lies on.
constexpr std::string_view kTie = "5000000000";
constexpr int kGuardDigits = static_cast<int>(kTie.size());

// Digits of a positive finite value in scientific form: the shortest digits that read back as the
// value (precision < 0), or `precision` fraction digits correctly rounded (exact when precision is
// kExactPrecision).
TDecimalDigits ScientificDigits(double magnitude, int precision) {
  char buf[kExactPrecision + 32];
  const auto result =
      precision < 0 ? std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific)
                    : std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                                    precision);
  const std::string_view text(buf, static_cast<size_t>(result.ptr - buf));
  const size_t e = text.find('e');
  TDecimalDigits d;
  // The digits without the point: up to 15 fit in the string itself, without an allocation.
  d.digits.reserve(e > 2 ? e - 1 : 1);
  d.digits += text[0];
  if (e > 2) d.digits += text.substr(2, e - 2);
  int exp10 = 0;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), result.ptr, exp10);
  d.exponent = exp10 + 1;
  return d;
}

void DropTrailingZeros(TDecimalDigits& d) {
  const size_t last = d.digits.find_last_not_of('0');
  d.digits.resize(last == std::string::npos ? 0 : last + 1);
  if (d.digits.empty()) d.exponent = 0;
}

}  // namespace

void RoundAtDigit(TDecimalDigits& d, int count, char roundUpFrom) {
  if (count >= static_cast<int>(d.digits.size())) return;
  // A count below 0 drops digits after an implicit zero, which never rounds up.
  const bool up = count >= 0 && d.digits[count] >= roundUpFrom;
  d.digits.resize(count > 0 ? count : 0);
  if (up) {
    int i = static_cast<int>(d.digits.size()) - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.exponent;
    }
  }
  DropTrailingZeros(d);
}

TDecimalDigits RoundedDigits(double value, int significant) {
  const double magnitude = std::fabs(value);
  if (magnitude == 0) return TDecimalDigits{};
  // When the shortest digits that read back as a normal value are no more than asked for, they
  // are the rounded exact value: the double lies closer to them than to any other decimal of that
  // length, as long as the length is at most 15 (subnormals have too few bits for this).
  TDecimalDigits d;
  if (significant <= 15 && magnitude >= std::numeric_limits<double>::min()) {
    d = ScientificDigits(magnitude, -1);
  }
  if (d.digits.empty() || static_cast<int>(d.digits.size()) > significant) {
    d = ScientificDigits(magnitude, significant + kGuardDigits - 1);
    if (std::string_view(d.digits).substr(significant) == kTie) {
      d = ScientificDigits(magnitude, kExactPrecision);
    }
  }
  d.negative = value < 0;
  RoundAtDigit(d, significant, '5');
  return d;
}
