// Splitting a text into lines piece by piece, with the rules of ForEachLine.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "PlatformInternal.h"

namespace {

// The position of the first CR or LF at or after i, or the text's length. Four code units are
// tested at once for one below 14 (CR is 13, LF 10); only such a group is looked at unit by unit.
size_t FindLineBreak(std::u16string_view text, size_t i) {
  constexpr uint64_t kOnes = 0x0001000100010001u, kHigh = 0x8000800080008000u;
  const size_t n = text.size();
  while (i < n) {
    if (i + 4 <= n) {
      uint64_t units;
      std::memcpy(&units, text.data() + i, sizeof units);
      if (((units - 14 * kOnes) & ~units & kHigh) == 0) {
        i += 4;
        continue;
      }
    }
    for (const size_t end = std::min(i + 4, n); i < end; ++i) {
      if (text[i] == u'\r' || text[i] == u'\n') return i;
    }
  }
  return n;
}

}  // namespace

void TLineReader::Commit(size_t n) {
  decoder_.Commit(n, false, text_);
  HandLines(false);
}

void TLineReader::Feed(std::string_view bytes) {
  decoder_.Decode(bytes, false, text_);
  HandLines(false);
}

void TLineReader::Finish() {
  decoder_.Decode({}, true, text_);
  HandLines(true);
}

void TLineReader::HandLines(bool last) {
  const std::u16string_view text = text_;
  const size_t n = text.size();
  size_t start = 0;
  size_t i = scanned_;
  // A CR ended the text before: the LF of its CR LF is no line of its own. (text_ was emptied
  // then, so this is its first code unit.)
  if (afterCr_ && i < n) {
    if (text[i] == u'\n') start = i = 1;
    afterCr_ = false;
  }
  while ((i = FindLineBreak(text, i)) < n) {
    const char16_t c = text[i];
    sink_(text.substr(start, i - start));
    ++i;
    if (c == u'\r') {
      if (i == n) {
        afterCr_ = true;
      } else if (text[i] == u'\n') {
        ++i;
      }
    }
    start = i;
  }
  if (last) {
    if (start < n) sink_(text.substr(start));
    text_.clear();
    scanned_ = 0;
    return;
  }
  text_.erase(0, start);
  scanned_ = text_.size();
}
