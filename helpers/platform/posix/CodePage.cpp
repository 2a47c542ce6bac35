// Code page 932 through iconv ("CP932"). A byte that does not start a valid character becomes
// U+FFFD and decoding resumes at the next byte; a character that code page 932 cannot hold is
// written as "?".
#include <iconv.h>

#include <algorithm>
#include <cerrno>

#include "../PlatformInternal.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// A converter opened once per thread and kept: opening one costs more than converting a block.
struct TConverter {
  iconv_t cd;
  TConverter(const char* to, const char* from) : cd(iconv_open(to, from)) {}
  ~TConverter() {
    if (Ok()) iconv_close(cd);
  }
  TConverter(const TConverter&) = delete;
  TConverter& operator=(const TConverter&) = delete;
  bool Ok() const { return cd != reinterpret_cast<iconv_t>(-1); }
};

// Runs one conversion over the input. When a sequence cannot be converted, `onError` gets the
// remaining input and the error and returns how many bytes to skip, or 0 to stop there. Returns
// the number of bytes used.
template <typename Append, typename OnError>
size_t Convert(const TConverter& converter, std::string_view input, Append&& append,
               OnError&& onError) {
  iconv(converter.cd, nullptr, nullptr, nullptr, nullptr);
  char* in = const_cast<char*>(input.data());
  size_t inLeft = input.size();
  char buf[4096];
  while (inLeft > 0) {
    char* out = buf;
    size_t outLeft = sizeof buf;
    const size_t r = iconv(converter.cd, &in, &inLeft, &out, &outLeft);
    const int error = errno;
    append(std::string_view(buf, static_cast<size_t>(out - buf)));
    if (r == static_cast<size_t>(-1) && error != E2BIG) {
      // Never step past the end.
      const size_t skip = std::min(onError(std::string_view(in, inLeft), error), inLeft);
      if (skip == 0) break;
      in += skip;
      inLeft -= skip;
    }
  }
  return input.size() - inLeft;
}

}  // namespace

size_t DecodeAnsi(std::string_view bytes, bool last, std::u16string& out) {
  thread_local const TConverter converter("UTF-16LE", "CP932");
  if (!converter.Ok()) {
    // Without the converter only ASCII can be read.
    for (const char b : bytes) {
      const unsigned char u = static_cast<unsigned char>(b);
      out += u < 0x80 ? static_cast<char16_t>(u) : kReplacement;
    }
    return bytes.size();
  }
  out.reserve(out.size() + bytes.size());
  return Convert(
      converter, bytes,
      [&out](std::string_view utf16) {
        for (size_t i = 0; i + 1 < utf16.size(); i += 2) {
          out += static_cast<char16_t>(static_cast<unsigned char>(utf16[i]) |
                                       static_cast<unsigned char>(utf16[i + 1]) << 8);
        }
      },
      [&out, last](std::string_view, int error) -> size_t {
        // A lead byte at the end: its second byte may begin the next piece.
        if (error == EINVAL && !last) return 0;
        out += kReplacement;
        return 1;
      });
}

std::u16string DecodeAnsi(std::string_view bytes) {
  std::u16string out;
  DecodeAnsi(bytes, true, out);
  return out;
}

std::string EncodeCodePage(std::u16string_view text) {
  thread_local const TConverter converter("CP932", "UTF-16LE");
  std::string out;
  out.reserve(text.size());
  if (!converter.Ok()) {
    for (const char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
  }
  std::string utf16;
  utf16.reserve(text.size() * 2);
  for (const char16_t c : text) {
    utf16 += static_cast<char>(c & 0xFF);
    utf16 += static_cast<char>(c >> 8);
  }
  Convert(
      converter, utf16, [&out](std::string_view bytes) { out += bytes; },
      [&out](std::string_view rest, int) -> size_t {
        out += '?';
        // One "?" for a whole surrogate pair, otherwise for one code unit.
        if (rest.size() >= 4) {
          const unsigned hi = static_cast<unsigned char>(rest[1]);
          const unsigned lo = static_cast<unsigned char>(rest[3]);
          if (hi >= 0xD8 && hi <= 0xDB && lo >= 0xDC && lo <= 0xDF) return 4;
        }
        return rest.size() >= 2 ? 2 : rest.size();
      });
  return out;
}
