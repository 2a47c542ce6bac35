// Fixed notation with a given number of decimals, with and without thousands separators, and the
// removal of trailing zeros. The separators are always "." and ",", whatever the locale.
#include <cmath>
#include <string>

#include "DecimalDigits.h"
#include "MyFunc.h"

namespace {

// Digits of the value first rounded to 18 significant digits, then to the decimals.
constexpr int kSignificant = 18;
// More decimals than any double can use; bounds the text's size.
constexpr int kMaxDecimals = 400;

std::u16string FormatValue(double value, int decimals, bool grouped) {
  if (std::isnan(value)) return u"NAN";
  if (std::isinf(value)) return value < 0 ? u"-INF" : u"INF";
  if (decimals < 0) decimals = 0;
  if (decimals > kMaxDecimals) decimals = kMaxDecimals;
  TDecimalDigits d = RoundedDigits(value, kSignificant);
  RoundAtDigit(d, d.exponent + decimals, '5');
  // Digit k of the value counts from the first integer digit of 0.digits × 10^exponent.
  const auto digitAt = [&d](int k) -> char16_t {
    return k >= 0 && k < static_cast<int>(d.digits.size()) ? d.digits[k] : u'0';
  };
  std::u16string out = d.negative && !d.digits.empty() ? u"-" : u"";
  const int integerDigits = d.exponent > 0 ? d.exponent : 1;
  const int first = d.exponent - integerDigits;
  for (int i = 0; i < integerDigits; ++i) {
    if (grouped && i > 0 && (integerDigits - i) % 3 == 0) out += u',';
    out += digitAt(first + i);
  }
  if (decimals > 0) {
    out += u'.';
    for (int i = 0; i < decimals; ++i) out += digitAt(d.exponent + i);
  }
  return out;
}

}  // namespace

std::u16string FormatFixed(double value, int decimals) {
  return FormatValue(value, decimals, false);
}

std::u16string FormatGrouped(double value, int decimals) {
  return FormatValue(value, decimals, true);
}

std::u16string TrimZeros(std::u16string_view text) {
  const size_t e = text.find(u'E');
  const std::u16string_view exponent = e == std::u16string_view::npos ? u"" : text.substr(e);
  std::u16string_view body = text.substr(0, e);
  const size_t point = body.find(u'.');
  if (point != std::u16string_view::npos) {
    size_t end = body.size();
    while (end > point + 1 && body[end - 1] == u'0') --end;
    if (end == point + 1) end = point;
    body = body.substr(0, end);
  }
  return std::u16string(body) + std::u16string(exponent);
}
