// Decoding a text file's bytes: the byte-order mark decides the encoding, whole or piece by piece.
#include <cstring>

#include "PlatformInternal.h"

namespace {

// The encoding that the first bytes announce, and the length of their byte-order mark.
size_t ByteOrderMark(std::string_view bytes, TTextEncoding& encoding) {
  // On input shorter than a mark, substr just yields fewer bytes, so the comparison fails and
  // nothing is read past the end.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    encoding = TTextEncoding::Utf8;
    return 3;
  }
  if (bytes.substr(0, 2) == "\xFF\xFE") {
    encoding = TTextEncoding::Utf16LE;
    return 2;
  }
  if (bytes.substr(0, 2) == "\xFE\xFF") {
    encoding = TTextEncoding::Utf16BE;
    return 2;
  }
  encoding = TTextEncoding::Ansi;
  return 0;
}

size_t DecodeIn(TTextEncoding encoding, std::string_view bytes, bool last, std::u16string& out) {
  switch (encoding) {
    case TTextEncoding::Utf8:
      return DecodeUtf8(bytes, last, out);
    case TTextEncoding::Utf16LE:
      return DecodeUtf16(bytes, false, last, out);
    case TTextEncoding::Utf16BE:
      return DecodeUtf16(bytes, true, last, out);
    case TTextEncoding::Ansi:
      break;
  }
  return DecodeAnsi(bytes, last, out);
}

}  // namespace

std::u16string DecodeText(std::string_view bytes, TTextEncoding& encoding) {
  const size_t mark = ByteOrderMark(bytes, encoding);
  std::u16string text;
  // With last set, all bytes are consumed, so the returned count can be ignored.
  DecodeIn(encoding, bytes.substr(mark), true, text);
  return text;
}

char* TTextDecoder::Space(size_t size) {
  // The buffer only grows, so its size says nothing about how many bytes are valid; held_ does.
  if (bytes_.size() < held_ + size) bytes_.resize(held_ + size);
  return bytes_.data() + held_;
}

void TTextDecoder::Commit(size_t n, bool last, std::u16string& out) {
  const std::string_view bytes(bytes_.data(), held_ + n);
  size_t used = 0;
  if (!decided_) {
    // The longest byte-order mark has three bytes.
    if (bytes.size() < 3 && !last) {
      held_ = bytes.size();
      return;
    }
    used = ByteOrderMark(bytes, encoding_);
    // Nothing resets this, so one decoder serves one text.
    decided_ = true;
  }
  // For a first piece EF BB BF 41 E3, the mark gives 3 and decoding uses 1 more: used is 4, and E3
  // moves to the front with held_ at 1.
  used += DecodeIn(encoding_, bytes.substr(used), last, out);
  held_ = bytes.size() - used;
  std::memmove(bytes_.data(), bytes_.data() + used, held_);
}

void TTextDecoder::Decode(std::string_view bytes, bool last, std::u16string& out) {
  // An empty piece may have a null data pointer, which memcpy must not get; Commit still runs to
  // flush the waiting bytes.
  if (!bytes.empty()) std::memcpy(Space(bytes.size()), bytes.data(), bytes.size());
  Commit(bytes.size(), last, out);
}
