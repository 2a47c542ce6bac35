// The 0-based text routines: length, one code unit, search, substrings and the classification of
// half-width and surrogate code units. Comparison is ordinal (code unit by code unit).
#include "MyFunc.h"

namespace {

// A negative index counts as 0; the result is the clamped start.
size_t ClampIndex(std::u16string_view text, int index) {
  if (index <= 0) return 0;
  return static_cast<size_t>(index) < text.size() ? static_cast<size_t>(index) : text.size();
}

}  // namespace

int TextLen(std::u16string_view text) {
  return static_cast<int>(text.size());
}

// Callers pass a valid index; one outside the text gives the empty text rather than a read past
// the end.
std::u16string CharAt(std::u16string_view text, int index) {
  if (index < 0 || static_cast<size_t>(index) >= text.size()) return std::u16string();
  return std::u16string(1, text[static_cast<size_t>(index)]);
}

int TextPos(std::u16string_view sub, std::u16string_view text) {
  if (sub.empty()) return -1;
  const size_t pos = text.find(sub);
  return pos == std::u16string_view::npos ? -1 : static_cast<int>(pos);
}

std::u16string TextFrom(std::u16string_view text, int index) {
  return std::u16string(text.substr(ClampIndex(text, index)));
}

std::u16string TextMid(std::u16string_view text, int index, int count) {
  if (count <= 0) return std::u16string();
  return std::u16string(text.substr(ClampIndex(text, index), static_cast<size_t>(count)));
}

bool IsHalfWidthChar(std::u16string_view ch) {
  // Ordinal comparison of the whole text against the ends of the two ranges.
  return (ch >= u" " && ch <= u"~") || (ch >= u"\uFF61" && ch <= u"\uFF9F");
}

bool IsHalfWidthUnit(char16_t c) {
  return (c >= u' ' && c <= u'~') || (c >= u'\uFF61' && c <= u'\uFF9F');
}

int SurrogateKind(std::u16string_view text) {
  if (text.empty()) return 0;
  const char16_t c = text[0];
  if (c >= 0xD800 && c <= 0xDBFF) return 1;
  if (c >= 0xDC00 && c <= 0xDFFF) return 2;
  return 0;
}
