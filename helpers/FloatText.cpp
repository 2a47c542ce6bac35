// FloatToText: the general 15-digit form of a double.
#include <cmath>
#include <string>
#include <string_view>

#include "DecimalDigits.h"
#include "MyFunc.h"

namespace {

constexpr int kSignificant = 15;

}  // namespace

void AppendFloatText(std::u16string& out, double value) {
  if (std::isnan(value)) {
    out += u"NAN";
    return;
  }
  if (std::isinf(value)) {
    out += value < 0 ? u"-INF" : u"INF";
    return;
  }
  const TDecimalDigits d = RoundedDigits(value, kSignificant);
  // Zero has no digits, so negative zero also comes out as a plain 0 without its sign.
  if (d.digits.empty()) {
    out += u'0';
    return;
  }
  const std::string_view digits = d.digits;
  const int size = static_cast<int>(digits.size());
  if (d.negative) out += u'-';
  const auto append = [&out](std::string_view ascii) { out.append(ascii.begin(), ascii.end()); };
  // Plain notation runs from 0.0001 up to 15 integer digits: 0.000123 has exponent -3 and stays
  // plain, while 0.00001 has exponent -4 and becomes 1E-5.
  if (d.exponent >= -3 && d.exponent <= kSignificant) {
    if (d.exponent <= 0) {
      out += u"0.";
      out.append(static_cast<size_t>(-d.exponent), u'0');
      append(digits);
    } else if (size <= d.exponent) {
      append(digits);
      // The digits carry no trailing zeros, so 1200 arrives as 12 with exponent 4 and gets two
      // zeros back.
      out.append(static_cast<size_t>(d.exponent - size), u'0');
    } else {
      append(digits.substr(0, d.exponent));
      out += u'.';
      append(digits.substr(d.exponent));
    }
  } else {
    out += digits[0];
    if (size > 1) {
      out += u'.';
      append(digits.substr(1));
    }
    out += u'E';
    append(std::to_string(d.exponent - 1));
  }
}

std::u16string FloatToText(double value) {
  std::u16string out;
  // The longest result, such as -1.23456789012345E-308, takes 22 units, so no append has to
  // reallocate.
  out.reserve(24);
  AppendFloatText(out, value);
  return out;
}
