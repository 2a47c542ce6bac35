// Conversions between texts and numbers: whole-text parsing of integers and floats, integer and
// Boolean texts, and the packing of a colour. Parsing ignores the locale: "." is the decimal point.
#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cstdint>
#include <string>

#include "MyFunc.h"

namespace {

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

int HexValue(char16_t c) {
  if (IsDigit(c)) return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

size_t SkipBlanks(std::u16string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == u' ') ++i;
  return i;
}

// Length of the hexadecimal prefix at i ("$", "x", "X", "0x", "0X"), 0 when there is none.
size_t HexPrefix(std::u16string_view text, size_t i) {
  if (i >= text.size()) return 0;
  const char16_t c = text[i];
  if (c == u'$' || c == u'x' || c == u'X') return 1;
  if (c == u'0' && i + 1 < text.size() && (text[i + 1] == u'x' || text[i + 1] == u'X')) return 2;
  return 0;
}

}  // namespace

std::u16string BoolToText(bool flag) {
  return flag ? u"1" : u"0";
}

int TextToInt(std::u16string_view text) {
  size_t i = SkipBlanks(text);
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  const size_t prefix = HexPrefix(text, i);
  if (prefix > 0) {
    i += prefix;
    if (i >= text.size()) return 0;
    uint64_t bits = 0;
    for (; i < text.size(); ++i) {
      const int digit = HexValue(text[i]);
      if (digit < 0) return 0;
      bits = bits * 16 + static_cast<uint64_t>(digit);
      if (bits > UINT32_MAX) return 0;
    }
    // Up to 32 bits wrap to the signed value; the sign then applies to that value.
    const uint32_t word = static_cast<uint32_t>(negative ? 0 - bits : bits);
    return static_cast<int32_t>(word);
  }
  if (i >= text.size()) return 0;
  const int64_t limit = negative ? int64_t{INT32_MAX} + 1 : INT32_MAX;
  int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return 0;
    magnitude = magnitude * 10 + (text[i] - u'0');
    if (magnitude > limit) return 0;
  }
  return static_cast<int>(negative ? -magnitude : magnitude);
}

std::u16string IntToText(int value) {
  char buf[16];
  const auto result = std::to_chars(buf, buf + sizeof buf, value);
  return std::u16string(buf, result.ptr);
}

double TextToFloat(std::u16string_view text) {
  // The grammar is checked here. Most numbers of a file have at most 15 digits and a short
  // exponent: their digits as a whole number and the power of ten are then both exact doubles,
  // so one multiplication or division gives the correctly rounded value (Clinger's fast path).
  // Every other number goes to from_chars in its plain ASCII form, correctly rounded and
  // independent of the locale.
  const size_t start = SkipBlanks(text);
  size_t i = start;
  const bool negative = i < text.size() && text[i] == u'-';
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
  // The digits as a whole number (exact while there are at most 19 of them), and the power of
  // ten it is scaled by.
  uint64_t mantissa = 0;
  const auto digits = [&] {
    const size_t first = i;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      mantissa = mantissa * 10 + static_cast<uint64_t>(text[i] - u'0');
    }
    return i - first;
  };
  size_t mantissaDigits = digits();
  int scale = 0;
  if (i < text.size() && text[i] == u'.') {
    ++i;
    const size_t fraction = digits();
    mantissaDigits += fraction;
    // More than 19 digits never take the shortcut, so a longer fraction needs no exact scale.
    scale = -static_cast<int>(std::min<size_t>(fraction, 20));
  }
  if (mantissaDigits == 0) return 0;
  if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
    ++i;
    const bool negativeExponent = i < text.size() && text[i] == u'-';
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
    size_t exponentDigits = 0;
    int exponent = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++exponentDigits) {
      if (exponent < 100000) exponent = exponent * 10 + (text[i] - u'0');
    }
    if (exponentDigits == 0) return 0;
    scale += negativeExponent ? -exponent : exponent;
  }
  if (i != text.size()) return 0;
  // One rounding per operation, in double itself: no wider evaluation may round twice.
  static_assert(FLT_EVAL_METHOD == 0);
  if (mantissaDigits <= 19 && mantissa < (uint64_t{1} << 53) && scale >= -22 && scale <= 22) {
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double m = static_cast<double>(mantissa);
    const double value = scale < 0 ? m / kPowers[-scale] : m * kPowers[scale];
    return negative ? -value : value;
  }
  // The text is a number; from_chars takes it without the blanks and a leading "+". The ASCII
  // form has as many characters: a buffer on the stack holds every number a file carries.
  const std::u16string_view number = text.substr(text[start] == u'+' ? start + 1 : start);
  char stack[64];
  std::string heap;
  char* ascii = stack;
  if (number.size() > sizeof stack) {
    heap.resize(number.size());
    ascii = heap.data();
  }
  for (size_t k = 0; k < number.size(); ++k) ascii[k] = static_cast<char>(number[k]);
  double value = 0;
  const auto result = std::from_chars(ascii, ascii + number.size(), value);
  if (result.ec != std::errc() || result.ptr != ascii + number.size()) return 0;
  return value;
}

int RGBValue(int r, int g, int b) {
  return r + g * 256 + b * 65536;
}
