// Text files: the encoding from the byte-order mark, line splitting, and saving lines each
// ended by CR LF in UTF-8 with byte-order mark or in code page 932.
#include "PlatformInternal.h"

std::u16string DecodeText(std::string_view bytes, TTextEncoding& encoding) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    encoding = TTextEncoding::Utf8;
    return DecodeUtf8(bytes.substr(3));
  }
  if (bytes.substr(0, 2) == "\xFF\xFE") {
    encoding = TTextEncoding::Utf16LE;
    return DecodeUtf16(bytes.substr(2), false);
  }
  if (bytes.substr(0, 2) == "\xFE\xFF") {
    encoding = TTextEncoding::Utf16BE;
    return DecodeUtf16(bytes.substr(2), true);
  }
  encoding = TTextEncoding::Ansi;
  return DecodeAnsi(bytes);
}

bool LoadTextFile(const std::filesystem::path& path, std::u16string& text,
                  TTextEncoding& encoding) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) return false;
  text = DecodeText(bytes, encoding);
  return true;
}

bool LoadTextLines(const std::filesystem::path& path, std::vector<std::u16string>& lines,
                   TTextEncoding& encoding) {
  std::u16string text;
  if (!LoadTextFile(path, text, encoding)) return false;
  lines.clear();
  ForEachLine(text, [&lines](std::u16string_view line) { lines.emplace_back(line); });
  return true;
}

bool SaveTextLines(const std::filesystem::path& path, const std::u16string* lines, size_t count,
                   bool utf8Bom, std::u16string* reason) {
  // Lines are encoded and written in pieces of about 64K code units: few conversions, and a
  // large file never has its whole text or all its bytes in memory beside the lines.
  constexpr size_t kPiece = 1 << 16;
  size_t i = 0;
  bool first = true;
  std::u16string text;
  const auto next = [&](std::string& piece) {
    if (!first && i == count) return false;
    piece = first && utf8Bom ? "\xEF\xBB\xBF" : "";
    first = false;
    text.clear();
    for (; i < count && text.size() < kPiece; ++i) {
      text += lines[i];
      text += u"\r\n";
    }
    piece += utf8Bom ? EncodeUtf8(text) : EncodeAnsi(text);
    return true;
  };
  return WriteFileAtomic(path, next, reason);
}

bool SaveFileBytes(const std::filesystem::path& path, std::string_view bytes,
                   std::u16string* reason) {
  bool given = false;
  const auto next = [&](std::string& piece) {
    if (given) return false;
    piece.assign(bytes);
    given = true;
    return true;
  };
  return WriteFileAtomic(path, next, reason);
}
