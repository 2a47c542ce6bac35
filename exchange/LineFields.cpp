// Splitting an exchange-file line into fields.
#include "LineFields.h"

#include "../helpers/MyFunc.h"

void TLineFields::Split(std::u16string_view line) {
  // The fields never hold more code units than the line, so the buffer is sized once and written
  // through a pointer.
  if (text_.size() < line.size()) text_.resize(line.size());
  char16_t* const out = text_.data();
  size_t len = 0;
  int i = 0;
  size_t k = 0;
  const size_t n = line.size();
  // Splitting on: blanks and tabs separate fields until a double quote or an equals sign.
  for (; k < n; ++k) {
    const char16_t c = line[k];
    if (c == u' ' || c == u'\t') {
      if (len == start_[i]) continue;
      if (i + 1 == kMaxFields) {
        k = n;
        break;
      }
      start_[++i] = len;
    } else if (c == u'"') {
      ++k;
      break;
    } else if (c == u'=') {
      out[len++] = c;
      ++k;
      break;
    } else if (c >= u' ') {
      out[len++] = c;
    }
  }
  // Splitting off: the rest goes whole into the current field, control characters dropped. A
  // surrogate pair is copied as its two code units, so it always stays together.
  for (; k < n; ++k) {
    if (line[k] >= u' ') out[len++] = line[k];
  }
  n_ = i + 1;
  start_[n_] = len;
}

double TLineFields::F(int k) const {
  return TextToFloat((*this)[k]);
}

int TLineFields::I(int k) const {
  return TextToInt((*this)[k]);
}
