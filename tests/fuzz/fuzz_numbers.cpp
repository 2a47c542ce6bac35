// Fuzz target: the number texts. The first 8 bytes are a double d, the next three choose the
// decimals, the decimal place and the rounding mode, and the rest is a text for TextToFloat
// (one code unit per byte).
//
// Properties checked, for every finite input:
// - FloatToText writes at most 15 significant digits in the general form, never "-0", never a
//   text that is not a number, and the text reads back to within half a unit of its last digit;
//   a text read and written again is the same text (normal doubles: subnormals hold fewer than
//   15 digits);
// - FormatFixed has exactly the decimals asked for, no "-0", and reads back to within half a
//   unit of its last decimal (plus the 18-digit rounding done first); FormatGrouped is the same
//   text with "," between groups of three integer digits;
// - RoundDigits keeps the sign, leaves no digit below its decimal place and moves the value's
//   15-digit form by no more than its mode allows;
// - TextToFloat never returns an infinity or a NaN, and a plain decimal number (digits, point,
//   exponent, minus signs) that from_chars reads whole and in range reads as the same double,
//   bit for bit: the correctly rounded value.
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "helpers/MyFunc.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// The parts of a general-form text: sign, significant digits and the power of ten of the last
// one. False when the text is not in the form FloatToText writes.
struct TGeneral {
  bool negative = false;
  std::u16string digits;  // without leading zeros
  int lastPlace = 0;
};

bool ParseGeneral(const std::u16string& s, TGeneral& g) {
  size_t i = 0;
  if (i < s.size() && s[i] == u'-') {
    g.negative = true;
    ++i;
  }
  std::u16string mantissa;
  int fraction = 0;
  bool point = false;
  for (; i < s.size() && (IsDigit(s[i]) || s[i] == u'.'); ++i) {
    if (s[i] == u'.') {
      if (point) return false;
      point = true;
      continue;
    }
    mantissa += s[i];
    if (point) ++fraction;
  }
  if (mantissa.empty() || (point && (fraction == 0 || s[i - 1] == u'0'))) return false;
  int exponent = 0;
  if (i < s.size()) {
    if (s[i++] != u'E') return false;
    const bool minus = i < s.size() && s[i] == u'-';
    if (minus) ++i;
    if (i == s.size() || s[i] == u'0') return false;
    for (; i < s.size(); ++i) {
      if (!IsDigit(s[i]) || exponent > 1000) return false;
      exponent = exponent * 10 + (s[i] - u'0');
    }
    if (minus) exponent = -exponent;
  }
  const size_t first = mantissa.find_first_not_of(u'0');
  g.digits = first == std::u16string::npos ? u"" : mantissa.substr(first);
  g.lastPlace = exponent - fraction;
  return true;
}

void CheckFloatToText(double d) {
  const std::u16string s = FloatToText(d);
  TGeneral g;
  Check(ParseGeneral(s, g));
  Check(g.digits.size() <= 15);
  Check(!g.negative || !g.digits.empty());  // no "-0"
  const double back = TextToFloat(s);
  // The 15-digit rounding of the largest doubles lies beyond the double range, and such a text
  // reads as a failure (0); nothing else may.
  if (back == 0 && d != 0) {
    Check(std::fabs(d) > 1.7976931348623e308);
    return;
  }
  const long double error = std::fabs(static_cast<long double>(back) - d);
  const long double halfUnit = 0.5L * std::pow(10.0L, g.lastPlace);
  Check(error <= halfUnit + std::fabs(static_cast<long double>(d)) * 0x1p-52L + DBL_TRUE_MIN);
  if (std::fabs(d) >= DBL_MIN) Check(FloatToText(back) == s);
}

void CheckFormatFixed(double d, int decimals) {
  const std::u16string s = FormatFixed(d, decimals);
  size_t i = s.starts_with(u'-') ? 1 : 0;
  const size_t integerStart = i;
  while (i < s.size() && IsDigit(s[i])) ++i;
  Check(i > integerStart);
  if (decimals > 0) {
    Check(i < s.size() && s[i] == u'.');
    Check(s.size() - i - 1 == static_cast<size_t>(decimals));
    for (size_t k = i + 1; k < s.size(); ++k) Check(IsDigit(s[k]));
  } else {
    Check(i == s.size());
  }
  if (integerStart == 1) Check(s.find_first_of(u"123456789") != std::u16string::npos);

  const double back = TextToFloat(s);
  if (!(back == 0 && d != 0 && std::fabs(d) > 1e308)) {
    const long double error = std::fabs(static_cast<long double>(back) - d);
    const long double bound = 0.5L * std::pow(10.0L, -decimals) +
                              std::fabs(static_cast<long double>(d)) * 0x1p-51L + DBL_TRUE_MIN;
    Check(error <= bound);
  }

  const std::u16string grouped = FormatGrouped(d, decimals);
  std::u16string plain;
  for (char16_t c : grouped) {
    if (c != u',') plain += c;
  }
  Check(plain == s);
  // Commas only between the integer digits, every three from the decimal point.
  const size_t end =
      grouped.find(u'.') == std::u16string::npos ? grouped.size() : grouped.find(u'.');
  for (size_t k = 0; k < end; ++k) {
    const bool comma = grouped[k] == u',';
    const bool due = k > integerStart && (end - k) % 4 == 0;
    Check(comma == due);
  }
}

void CheckRoundDigits(double d, int places, int mode) {
  const double r = RoundDigits(d, places, mode);
  Check(std::isfinite(r));
  Check(d < 0 ? r <= 0 : r >= 0);
  const double q = TextToFloat(FloatToText(d));  // the 15-digit form the decision is made on
  if (q == 0 && d != 0) return;                  // beyond the double range, see above
  const int p = places >= 1 && places <= 14 ? places : 0;
  const long double unit = std::pow(10.0L, -p);
  const long double change = std::fabs(static_cast<long double>(r)) - std::fabs(q);
  const long double slack =
      (std::fabs(static_cast<long double>(r)) + std::fabs(q)) * 0x1p-51L + DBL_TRUE_MIN;
  // Mode 0 truncates, mode 1 rounds up from 0.1 of the unit, every other mode half up.
  const long double below = mode == 0 ? unit : mode == 1 ? unit / 10 : unit / 2;
  const long double above = mode == 0 ? 0 : mode == 1 ? unit * 9 / 10 : unit / 2;
  Check(change > -below - slack && change <= above + slack);
  if (r == 0 || std::fabs(r) >= DBL_MIN) {
    TGeneral g;
    Check(ParseGeneral(FloatToText(r), g));
    Check(g.digits.empty() || g.lastPlace >= -p);
  }
}

// TextToFloat against from_chars for texts that both grammars can hold.
void CheckAgainstFromChars(const std::u16string& text, double read) {
  size_t start = 0;
  while (start < text.size() && text[start] == u' ') ++start;
  std::string ascii;
  for (size_t k = start; k < text.size(); ++k) {
    const char16_t c = text[k];
    if (!IsDigit(c) && c != u'.' && c != u'e' && c != u'E' && c != u'-' && c != u'+') return;
    ascii += static_cast<char>(c);
  }
  if (ascii.empty() || ascii[0] == '+') return;
  double expected = 0;
  const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), expected);
  if (result.ec != std::errc() || result.ptr != ascii.data() + ascii.size()) return;
  Check(std::bit_cast<uint64_t>(read) == std::bit_cast<uint64_t>(expected));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 11) return 0;
  double d;
  std::memcpy(&d, data, sizeof d);
  const int decimals = data[8] % 19;
  const int places = static_cast<int8_t>(data[9]);
  const int mode = data[10];

  std::u16string text;
  for (size_t k = 11; k < size; ++k) text += static_cast<char16_t>(data[k]);
  const double read = TextToFloat(text);
  Check(std::isfinite(read));
  CheckAgainstFromChars(text, read);
  CheckFloatToText(read);

  if (!std::isfinite(d)) {
    // Free text, but no crash.
    FloatToText(d);
    FormatFixed(d, decimals);
    FormatGrouped(d, decimals);
    RoundDigits(d, places, mode);
    return 0;
  }
  CheckFloatToText(d);
  CheckFormatFixed(d, decimals);
  CheckRoundDigits(d, places, mode);
  return 0;
}
