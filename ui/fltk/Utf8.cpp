#include "Utf8.h"

#include <FL/fl_utf8.h>

#include <cstring>
#include <vector>

#include "helpers/platform/Platform.h"

std::string ToUtf8(std::u16string_view text) {
  return EncodeUtf8(text);
}

std::u16string FromUtf8(const char* text) {
  if (!text) return std::u16string();
  const unsigned length = static_cast<unsigned>(std::strlen(text));
  // A first pass without a buffer tells how many UTF-16 units the text needs.
  std::vector<unsigned short> units(fl_utf8toUtf16(text, length, nullptr, 0) + 1);
  const unsigned n =
      fl_utf8toUtf16(text, length, units.data(), static_cast<unsigned>(units.size()));
  return std::u16string(units.begin(), units.begin() + n);
}
