// Code page 932 through the Windows converters. Code page 932 is named explicitly rather than
// taken from the ANSI code page, so that a file decodes the same on every system (and under Wine,
// whose ANSI code page need not be 932). A byte that does not start a valid character becomes
// U+FFFD and decoding resumes at the next byte; encoding uses no best-fit substitutes.
#include <windows.h>

#include <algorithm>
#include <climits>

#include "../PlatformInternal.h"

namespace {

constexpr UINT kCodePage = 932;
constexpr char16_t kReplacement = 0xFFFD;

bool IsLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Single bytes that Windows passes through or maps to private-use characters although code page
// 932 defines no character for them; they are malformed here as they are for iconv.
bool IsUndefinedByte(unsigned char b) {
  return b == 0x80 || b == 0xA0 || b >= 0xFD;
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

// Decodes bytes that end with a whole character.
void DecodeWhole(std::string_view bytes, std::u16string& out) {
  const bool plain = std::none_of(bytes.begin(), bytes.end(), [](char b) {
    return IsUndefinedByte(static_cast<unsigned char>(b));
  });
  if (bytes.empty() || (plain && DecodeStrict(bytes, out))) return;
  // Some bytes are malformed: convert character by character to find them.
  size_t i = 0;
  while (i < bytes.size()) {
    const bool lead = IsLeadByte(static_cast<unsigned char>(bytes[i]));
    if (lead && i + 1 < bytes.size() && DecodeStrict(bytes.substr(i, 2), out)) {
      i += 2;
    } else if (!lead && !IsUndefinedByte(static_cast<unsigned char>(bytes[i])) &&
               DecodeStrict(bytes.substr(i, 1), out)) {
      ++i;
    } else {
      out += kReplacement;
      ++i;
    }
  }
}

// Where the last whole character of a piece ends: before a lead byte that is the piece's last
// byte and starts a character (its second byte may begin the next piece). Characters are found
// as DecodeWhole finds them, from the last byte that cannot lead: the next character starts
// right after it, whatever that byte was.
size_t WholeEnd(std::string_view bytes) {
  size_t i = bytes.size();
  while (i > 0 && IsLeadByte(static_cast<unsigned char>(bytes[i - 1]))) --i;
  std::u16string unused;
  while (i + 1 < bytes.size()) {
    // A lead byte: a pair when the two bytes make a character, else a malformed byte alone.
    i += DecodeStrict(bytes.substr(i, 2), unused) ? 2 : 1;
  }
  return i;
}

}  // namespace

size_t DecodeAnsi(std::string_view bytes, bool last, std::u16string& out) {
  const size_t end = last ? bytes.size() : WholeEnd(bytes);
  DecodeWhole(bytes.substr(0, end), out);
  return end;
}

std::u16string DecodeAnsi(std::string_view bytes) {
  std::u16string out;
  DecodeWhole(bytes, out);
  return out;
}

std::string EncodeCodePage(std::u16string_view text) {
  std::string out;
  if (text.empty() || text.size() > INT_MAX / 2) return out;
  const wchar_t* wide = reinterpret_cast<const wchar_t*>(text.data());
  const int size = static_cast<int>(text.size());
  const int bytes =
      WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide, size, nullptr, 0, "?", nullptr);
  if (bytes <= 0) return out;
  out.resize(static_cast<size_t>(bytes));
  WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide, size, out.data(), bytes, "?", nullptr);
  return out;
}
