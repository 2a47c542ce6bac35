// Splitting a text into lines piece by piece, with the rules of ForEachLine.
#include "PlatformInternal.h"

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
  while (i < n) {
    const char16_t c = text[i];
    if (c != u'\r' && c != u'\n') {
      ++i;
      continue;
    }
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
