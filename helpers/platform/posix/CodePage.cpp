// Code page 932 through iconv ("CP932"). A byte that does not start a valid character becomes
// U+FFFD and decoding resumes at the next byte; a character that code page 932 cannot hold is
// written as "?".
#include <iconv.h>

#include <algorithm>
#include <cerrno>

#include "../PlatformInternal.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Runs one iconv conversion over the input; `onError` gets the remaining input when a sequence
// cannot be converted and returns how many bytes to skip.
template <typename Append, typename OnError>
bool Convert(const char* to, const char* from, std::string_view input, Append&& append,
             OnError&& onError) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  char* in = const_cast<char*>(input.data());
  size_t inLeft = input.size();
  char buf[4096];
  while (inLeft > 0) {
    char* out = buf;
    size_t outLeft = sizeof buf;
    const size_t r = iconv(cd, &in, &inLeft, &out, &outLeft);
    const int error = errno;
    append(std::string_view(buf, static_cast<size_t>(out - buf)));
    if (r == static_cast<size_t>(-1) && error != E2BIG) {
      // Always make progress and never step past the end.
      const size_t skip =
          std::min(std::max<size_t>(onError(std::string_view(in, inLeft)), 1), inLeft);
      in += skip;
      inLeft -= skip;
    }
  }
  iconv_close(cd);
  return true;
}

}  // namespace

std::u16string DecodeAnsi(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  const bool converted = Convert(
      "UTF-16LE", "CP932", bytes,
      [&out](std::string_view utf16) {
        for (size_t i = 0; i + 1 < utf16.size(); i += 2) {
          out += static_cast<char16_t>(static_cast<unsigned char>(utf16[i]) |
                                       static_cast<unsigned char>(utf16[i + 1]) << 8);
        }
      },
      [&out](std::string_view) -> size_t {
        out += kReplacement;
        return 1;
      });
  if (converted) return out;
  // Without the converter only ASCII can be read.
  out.clear();
  for (const char b : bytes) {
    const unsigned char u = static_cast<unsigned char>(b);
    out += u < 0x80 ? static_cast<char16_t>(u) : kReplacement;
  }
  return out;
}

std::string EncodeCodePage(std::u16string_view text) {
  std::string utf16;
  utf16.reserve(text.size() * 2);
  for (const char16_t c : text) {
    utf16 += static_cast<char>(c & 0xFF);
    utf16 += static_cast<char>(c >> 8);
  }
  std::string out;
  out.reserve(text.size());
  const bool converted = Convert(
      "CP932", "UTF-16LE", utf16, [&out](std::string_view bytes) { out += bytes; },
      [&out](std::string_view rest) -> size_t {
        out += '?';
        // One "?" for a whole surrogate pair, otherwise for one code unit.
        if (rest.size() >= 4) {
          const unsigned hi = static_cast<unsigned char>(rest[1]);
          const unsigned lo = static_cast<unsigned char>(rest[3]);
          if (hi >= 0xD8 && hi <= 0xDB && lo >= 0xDC && lo <= 0xDF) return 4;
        }
        return rest.size() >= 2 ? 2 : rest.size();
      });
  if (converted) return out;
  out.clear();
  for (const char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}
