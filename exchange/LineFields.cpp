// Splitting an exchange-file line into fields.
#include "LineFields.h"

#include "../helpers/MyFunc.h"

void TLineFields::Split(std::u16string_view line) {
  text_.clear();
  int i = 0;
  bool split = true;
  for (char16_t c : line) {
    if (c < u' ') {
      if (!split || c != u'\t') continue;
      c = u' ';
    }
    if (split && c == u'"') {
      split = false;
      continue;
    }
    if (split && c == u'=') split = false;
    if (split && c == u' ') {
      if (static_cast<int>(text_.size()) == start_[i]) continue;
      if (i + 1 == kMaxFields) break;
      ++i;
      start_[i] = static_cast<int>(text_.size());
      continue;
    }
    // A surrogate pair arrives as two consecutive code units and is kept together because
    // neither half is a separator.
    text_.push_back(c);
  }
  n_ = i + 1;
  start_[n_] = static_cast<int>(text_.size());
}

double TLineFields::F(int k) const {
  return TextToFloat((*this)[k]);
}

int TLineFields::I(int k) const {
  return TextToInt((*this)[k]);
}
