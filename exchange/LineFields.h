// The fields of one exchange-file line.
//
// A line is split into at most 400 fields. Blanks and tabs separate fields while splitting is on;
// a double quote (dropped) or an equals sign (kept) switches splitting off, so the rest of the
// line goes whole into the current field. Other control characters are dropped. Splitting only
// advances past a field that is not empty, so runs of blanks make no empty fields, but a blank
// after the last field starts one more, empty field that counts in N.
//
// All fields live back to back in one buffer that is reused from line to line: a field is a view
// into it, valid until the next Split. Nothing is allocated once the buffer has grown to the
// longest line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class TLineFields {
 public:
  static constexpr int kMaxFields = 400;

  // Splits `line`, replacing the previous fields. A field past the 400th is not started: the rest
  // of the line is ignored.
  void Split(std::u16string_view line);

  // The field count: the index of the last field started, plus one.
  int N() const { return n_; }
  // True for a line without content (empty, only blanks, only a double quote).
  bool Empty() const { return n_ == 1 && start_[1] == 0; }
  // Field k; empty for a field that was never started.
  std::u16string_view operator[](int k) const {
    if (k < 0 || k >= n_ || k >= kMaxFields) return {};
    return std::u16string_view(text_).substr(start_[k], start_[k + 1] - start_[k]);
  }
  double F(int k) const;
  int I(int k) const;

 private:
  std::u16string text_;                // only grows; the fields use its first start_[n_] units
  size_t start_[kMaxFields + 1] = {};  // field k is text_[start_[k], start_[k + 1])
  int n_ = 1;
};
