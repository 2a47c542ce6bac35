// The core's UTF-16 texts and the wide-character API share one encoding; only the element types
// differ (char16_t against wchar_t, both 16 bits on Windows).
#pragma once

#include <string>

inline const wchar_t* Wide(const std::u16string& text) {
  return reinterpret_cast<const wchar_t*>(text.c_str());
}

inline std::u16string FromWide(const wchar_t* text, size_t length) {
  return std::u16string(reinterpret_cast<const char16_t*>(text), length);
}
