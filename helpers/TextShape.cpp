// Texts as drawn: removing what draws nothing, and the drawn length of a text.
#include "MyFunc.h"

std::u16string StripSpaces(std::u16string_view text) {
  std::u16string out;
  for (const char16_t c : text) {
    if (c > u' ' && c != u'\u3000') out += c;
  }
  return out;
}

double MeasureText(std::u16string_view text, double width, double spacing) {
  // The running sum is a double; each share is added in extended precision.
  double sum = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (IsHalfWidthUnit(c)) {
      sum = static_cast<double>(sum + width / 2.0L);
      sum = static_cast<double>(sum + spacing / 2.0L);
    } else {
      sum = static_cast<double>(sum + static_cast<long double>(width));
      sum = static_cast<double>(sum + static_cast<long double>(spacing));
      // A surrogate pair is one character.
      if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
          text[i + 1] <= 0xDFFF) {
        ++i;
      }
    }
  }
  return sum;
}
