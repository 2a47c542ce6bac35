// Code page 932 through the Windows converters. Code page 932 is named explicitly rather than
// taken from the ANSI code page, so that a file decodes the same on every system (and under Wine,
// whose ANSI code page need not be 932). A byte that does not start a valid character becomes
// U+FFFD and decoding resumes at the next byte; a character that code page 932 cannot hold is
// written as "?", without best-fit substitutes.
#include <windows.h>

#include <climits>

#include "../PlatformInternal.h"

namespace {

constexpr UINT kCodePage = 932;
constexpr char16_t kReplacement = 0xFFFD;

bool IsLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Converts bytes that must all be valid; false when any is not.
bool DecodeStrict(std::string_view bytes, std::u16string& out) {
  if (bytes.size() > INT_MAX) return false;
  const int size = static_cast<int>(bytes.size());
  const int units =
      MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
  if (units <= 0) return false;
  const size_t start = out.size();
  out.resize(start + static_cast<size_t>(units));
  MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes.data(), size,
                      reinterpret_cast<wchar_t*>(out.data() + start), units);
  return true;
}

}  // namespace

std::u16string DecodeAnsi(std::string_view bytes) {
  std::u16string out;
  if (bytes.empty() || DecodeStrict(bytes, out)) return out;
  // Some bytes are malformed: convert character by character to find them.
  out.clear();
  size_t i = 0;
  while (i < bytes.size()) {
    const bool lead = IsLeadByte(static_cast<unsigned char>(bytes[i]));
    if (lead && i + 1 < bytes.size() && DecodeStrict(bytes.substr(i, 2), out)) {
      i += 2;
    } else if (!lead && DecodeStrict(bytes.substr(i, 1), out)) {
      ++i;
    } else {
      out += kReplacement;
      ++i;
    }
  }
  return out;
}

std::string EncodeAnsi(std::u16string_view text) {
  // Code page 932 holds nothing outside the basic plane: a surrogate pair, or a lone surrogate,
  // becomes one "?" here (the converter would write one for each code unit).
  std::u16string basic;
  basic.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c < 0xD800 || c > 0xDFFF) {
      basic += c;
      continue;
    }
    basic += u'?';
    if (c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) ++i;
  }
  std::string out;
  if (basic.empty() || basic.size() > INT_MAX / 2) return out;
  const wchar_t* wide = reinterpret_cast<const wchar_t*>(basic.data());
  const int size = static_cast<int>(basic.size());
  const int bytes =
      WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide, size, nullptr, 0, "?", nullptr);
  if (bytes <= 0) return out;
  out.resize(static_cast<size_t>(bytes));
  WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide, size, out.data(), bytes, "?", nullptr);
  return out;
}
