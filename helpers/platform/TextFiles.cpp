// Text files: reading them block by block into lines or whole, and saving lines each ended by
// CR LF in UTF-8 with byte-order mark or in code page 932.
#include "PlatformInternal.h"

namespace {

// Reads the file's blocks into `space(size)` and hands over each block's length with
// `commit(n)`. False when the file cannot be opened or a block cannot be read.
template <typename Space, typename Commit>
bool ReadBlocks(const std::filesystem::path& path, Space&& space, Commit&& commit) {
  TReadFile file;
  if (!file.Open(path)) return false;
  const size_t size = ReadBlockSize();
  for (size_t block = 1;; ++block) {
    const long long n = ReadBlockFails(block) ? -1 : file.Read(space(size), size);
    if (n < 0) return false;
    if (n == 0) return true;
    commit(static_cast<size_t>(n));
  }
}

}  // namespace

bool ReadTextLines(const std::filesystem::path& path, TTextEncoding& encoding,
                   const TLineReader::TSink& sink) {
  TLineReader reader(sink);
  if (!ReadBlocks(
          path, [&reader](size_t size) { return reader.Space(size); },
          [&reader](size_t n) { reader.Commit(n); })) {
    return false;
  }
  reader.Finish();
  encoding = reader.Encoding();
  return true;
}

bool LoadTextFile(const std::filesystem::path& path, std::u16string& text,
                  TTextEncoding& encoding) {
  // The caller wants the text whole, so the bytes are read whole first: reserved at the file's
  // size, they are never copied while they grow.
  std::string bytes;
  std::error_code error;
  const std::uintmax_t fileSize = std::filesystem::file_size(path, error);
  if (!error) bytes.reserve(static_cast<size_t>(fileSize));
  std::string block;
  if (!ReadBlocks(
          path,
          [&block](size_t size) {
            block.resize(size);
            return block.data();
          },
          [&bytes, &block](size_t n) { bytes.append(block, 0, n); })) {
    return false;
  }
  text = DecodeText(bytes, encoding);
  return true;
}

bool LoadTextLines(const std::filesystem::path& path, std::vector<std::u16string>& lines,
                   TTextEncoding& encoding) {
  std::vector<std::u16string> read;
  if (!ReadTextLines(path, encoding,
                     [&read](std::u16string_view line) { read.emplace_back(line); })) {
    return false;
  }
  lines = std::move(read);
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
