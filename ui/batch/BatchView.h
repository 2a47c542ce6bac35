// The headless run's view: the dialog's controls held in memory. Messages go to standard error in
// UTF-8; nothing else is shown.
#pragma once

#include <string>

#include "tool/dialog/MemoryView.h"

class TBatchView : public TMemoryView {
 public:
  void ShowMessage(const std::u16string& text, TMessageKind kind) override;

  // The last message shown (empty when none was), for the picture's caption.
  const std::u16string& LastMessage() const { return message_; }

 private:
  std::u16string message_;
};
