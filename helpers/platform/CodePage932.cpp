// Encoding in code page 932 with the same result on every platform: a character is written only
// when its bytes decode back to it. glibc's converter also maps a few look-alikes one way (U+301C
// WAVE DASH to the bytes of U+FF5E, U+00A5 YEN SIGN to "\"), and Windows maps U+0080 and
// U+F8F0…U+F8F3 to single bytes that the decoder does not take back; all of these become "?".
#include "PlatformInternal.h"

namespace {

// Length of the character at i: 2 for a surrogate pair, else 1.
size_t CharLength(std::u16string_view text, size_t i) {
  const char16_t c = text[i];
  const bool pair = c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                    text[i + 1] <= 0xDFFF;
  return pair ? 2 : 1;
}

}  // namespace

std::string EncodeAnsi(std::u16string_view text) {
  std::string bytes = EncodeCodePage(text);
  if (DecodeAnsi(bytes) == text) return bytes;
  // Some character does not survive the round trip: find it character by character.
  bytes.clear();
  for (size_t i = 0; i < text.size();) {
    const size_t length = CharLength(text, i);
    const std::u16string_view ch = text.substr(i, length);
    const std::string encoded = EncodeCodePage(ch);
    bytes += DecodeAnsi(encoded) == ch ? encoded : "?";
    i += length;
  }
  return bytes;
}
