// UTF-8 and UTF-16 decoding and UTF-8 encoding. Malformed input becomes U+FFFD, one for each
// maximal ill-formed subsequence, and never reads past the end.
#include <cstdint>
#include <cstring>

#include "PlatformInternal.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char32_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

void AppendCodePoint(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
  } else {
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  }
}

}  // namespace

int Utf8Lead(unsigned char b, unsigned char& low, unsigned char& high) {
  low = 0x80;
  high = 0xBF;
  if (b >= 0xC2 && b <= 0xDF) return 2;
  if (b >= 0xE0 && b <= 0xEF) {
    if (b == 0xE0) low = 0xA0;
    if (b == 0xED) high = 0x9F;
    return 3;
  }
  if (b >= 0xF0 && b <= 0xF4) {
    if (b == 0xF0) low = 0x90;
    if (b == 0xF4) high = 0x8F;
    return 4;
  }
  return 0;
}

size_t DecodeUtf8(std::string_view bytes, bool last, std::u16string& out) {
  out.reserve(out.size() + bytes.size());
  const size_t n = bytes.size();
  size_t i = 0;
  while (i < n) {
    // Runs of ASCII, most of an exchange file, are found eight bytes at a time and widened in one
    // step.
    size_t ascii = i;
    for (uint64_t word = 0; ascii + 8 <= n; ascii += 8) {
      std::memcpy(&word, bytes.data() + ascii, 8);
      if (word & 0x8080808080808080u) break;
    }
    while (ascii < n && static_cast<unsigned char>(bytes[ascii]) < 0x80) ++ascii;
    if (ascii > i) {
      const size_t start = out.size();
      out.resize(start + (ascii - i));
      char16_t* p = out.data() + start;
      for (; i < ascii; ++i) *p++ = static_cast<char16_t>(bytes[i]);
      continue;
    }
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    unsigned char low = 0;
    unsigned char high = 0;
    const int length = Utf8Lead(b, low, high);
    if (length == 0) {
      out += kReplacement;
      ++i;
      continue;
    }
    char32_t c = b & (0xFF >> (length + 1));
    size_t j = i + 1;
    for (int k = 1; k < length; ++k, ++j) {
      if (j >= n) break;
      const unsigned char t = static_cast<unsigned char>(bytes[j]);
      if (t < (k == 1 ? low : 0x80) || t > (k == 1 ? high : 0xBF)) break;
      c = (c << 6) | (t & 0x3F);
    }
    if (j - i == static_cast<size_t>(length)) {
      AppendCodePoint(out, c);
    } else if (j == n && !last) {
      // Good so far but cut off by the end of the piece: decided with the next one.
      return i;
    } else {
      out += kReplacement;
    }
    i = j;
  }
  return n;
}

std::u16string DecodeUtf8(std::string_view bytes) {
  std::u16string out;
  DecodeUtf8(bytes, true, out);
  return out;
}

size_t DecodeUtf16(std::string_view bytes, bool bigEndian, bool last, std::u16string& out) {
  const size_t units = bytes.size() / 2;
  const auto unitAt = [&](size_t k) -> char16_t {
    const unsigned char a = static_cast<unsigned char>(bytes[2 * k]);
    const unsigned char b = static_cast<unsigned char>(bytes[2 * k + 1]);
    return static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
  };
  out.reserve(out.size() + units + 1);
  for (size_t k = 0; k < units; ++k) {
    const char16_t c = unitAt(k);
    if (IsHighSurrogate(c) && k + 1 == units && !last) {
      // Its low surrogate may begin the next piece.
      return 2 * k;
    }
    if (IsHighSurrogate(c) && k + 1 < units && IsLowSurrogate(unitAt(k + 1))) {
      out += c;
      out += unitAt(++k);
    } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
      out += kReplacement;
    } else {
      out += c;
    }
  }
  if (bytes.size() % 2 == 0) return bytes.size();
  // An odd byte completes its code unit in the next piece, or ends the text malformed.
  if (!last) return bytes.size() - 1;
  out += kReplacement;
  return bytes.size();
}

std::string EncodeUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Runs of ASCII, most of an exchange file, are narrowed in one step.
    size_t ascii = i;
    while (ascii < text.size() && text[ascii] < 0x80) ++ascii;
    if (ascii > i) {
      const size_t start = out.size();
      out.resize(start + (ascii - i));
      char* p = out.data() + start;
      for (; i < ascii; ++i) *p++ = static_cast<char>(text[i]);
      if (i == text.size()) break;
    }
    char32_t c = text[i];
    if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
      c = kReplacement;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}
