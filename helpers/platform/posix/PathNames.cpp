// File names on POSIX are bytes, usually UTF-8. The core sees them as UTF-16: valid UTF-8 decodes
// as usual, and each byte that is not part of valid UTF-8 becomes the lone low surrogate
// U+DC80 + (byte - 0x80), which no valid UTF-8 decodes to and which turns back into that byte. So
// a folder named in Latin-1 or Shift_JIS still names itself after the round trip.
#include "../PlatformInternal.h"

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

bool IsEscape(char16_t c) {
  return c >= 0xDC80 && c <= 0xDCFF;
}

// The length of the valid UTF-8 sequence at `i` (no overlong forms, no surrogates, nothing above
// U+10FFFF), or 0 when the byte there does not start one.
size_t ValidSequence(std::string_view s, size_t i) {
  const unsigned char b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) return 1;
  unsigned char low, high;
  const size_t length = static_cast<size_t>(Utf8Lead(b, low, high));
  if (length == 0 || i + length > s.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    const unsigned char t = static_cast<unsigned char>(s[i + k]);
    if (t < (k == 1 ? low : 0x80) || t > (k == 1 ? high : 0xBF)) return 0;
  }
  return length;
}

}  // namespace

std::filesystem::path TextToPath(std::u16string_view name) {
  std::string bytes;
  size_t run = 0;  // start of the text not yet encoded
  for (size_t i = 0; i < name.size(); ++i) {
    // The low half of a surrogate pair is part of a character, never an escaped byte.
    if (i + 1 < name.size() && name[i] >= 0xD800 && name[i] <= 0xDBFF && name[i + 1] >= 0xDC00 &&
        name[i + 1] <= 0xDFFF) {
      ++i;
      continue;
    }
    if (!IsEscape(name[i])) continue;
    bytes += EncodeUtf8(name.substr(run, i - run));
    bytes += static_cast<char>(name[i] - kEscapeBase);
    run = i + 1;
  }
  bytes += EncodeUtf8(name.substr(run));
  return std::filesystem::path(bytes);
}

std::u16string PathToText(const std::filesystem::path& path) {
  const std::string& bytes = path.native();
  std::u16string text;
  size_t run = 0;  // start of the valid UTF-8 not yet decoded
  for (size_t i = 0; i < bytes.size();) {
    const size_t length = ValidSequence(bytes, i);
    if (length > 0) {
      i += length;
      continue;
    }
    text += DecodeUtf8(std::string_view(bytes).substr(run, i - run));
    text += static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[i]));
    run = ++i;
  }
  text += DecodeUtf8(std::string_view(bytes).substr(run));
  return text;
}

std::u16string WithTrailingDelimiter(std::u16string folder) {
  if (folder.empty() || folder.back() != u'/') folder += u'/';
  return folder;
}
