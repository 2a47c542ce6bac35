// FloatToText: the general 15-digit form of a double.
#include <cmath>
#include <string>

#include "DecimalDigits.h"
#include "MyFunc.h"

namespace {

constexpr int kSignificant = 15;

std::u16string Widen(const std::string& ascii) {
  return std::u16string(ascii.begin(), ascii.end());
}

}  // namespace

std::u16string FloatToText(double value) {
  if (std::isnan(value)) return u"NAN";
  if (std::isinf(value)) return value < 0 ? u"-INF" : u"INF";
  const TDecimalDigits d = RoundedDigits(value, kSignificant);
  if (d.digits.empty()) return u"0";
  std::string out = d.negative ? "-" : "";
  const int size = static_cast<int>(d.digits.size());
  if (d.exponent >= -3 && d.exponent <= kSignificant) {
    if (d.exponent <= 0) {
      out += "0." + std::string(-d.exponent, '0') + d.digits;
    } else if (size <= d.exponent) {
      out += d.digits + std::string(d.exponent - size, '0');
    } else {
      out += d.digits.substr(0, d.exponent) + "." + d.digits.substr(d.exponent);
    }
  } else {
    out += d.digits[0];
    if (size > 1) out += "." + d.digits.substr(1);
    out += "E" + std::to_string(d.exponent - 1);
  }
  return Widen(out);
}
