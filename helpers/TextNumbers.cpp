// Conversions between texts and numbers: whole-text parsing of integers and floats, integer and
// Boolean texts, and the packing of a colour. Parsing ignores the locale: "." is the decimal point.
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
  // The grammar is checked here; from_chars then converts the plain ASCII form, correctly
  // rounded and independent of the locale.
  // The ASCII form is never longer than the text: a buffer on the stack holds every number a
  // file carries, and only a longer text needs the heap.
  char stack[64];
  std::string heap;
  char* ascii = stack;
  if (text.size() > sizeof stack) {
    heap.resize(text.size());
    ascii = heap.data();
  }
  size_t n = 0;
  size_t i = SkipBlanks(text);
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    if (text[i] == u'-') ascii[n++] = '-';
    ++i;
  }
  size_t mantissaDigits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i, ++mantissaDigits) {
    ascii[n++] = static_cast<char>(text[i]);
  }
  if (i < text.size() && text[i] == u'.') {
    ascii[n++] = '.';
    for (++i; i < text.size() && IsDigit(text[i]); ++i, ++mantissaDigits) {
      ascii[n++] = static_cast<char>(text[i]);
    }
  }
  if (mantissaDigits == 0) return 0;
  if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
    ascii[n++] = 'e';
    ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
      ascii[n++] = static_cast<char>(text[i++]);
    }
    size_t exponentDigits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++exponentDigits) {
      ascii[n++] = static_cast<char>(text[i]);
    }
    if (exponentDigits == 0) return 0;
  }
  if (i != text.size()) return 0;
  double value = 0;
  const auto result = std::from_chars(ascii, ascii + n, value);
  if (result.ec != std::errc() || result.ptr != ascii + n) return 0;
  return value;
}

int RGBValue(int r, int g, int b) {
  return r + g * 256 + b * 65536;
}
