/*
 * Keeps the latest message for LastMessage and writes each one out at once.
 */
#include "BatchView.h"

#include <cstdio>

#include "helpers/platform/Platform.h"

void TBatchView::ShowMessage(const std::u16string& text, TMessageKind) {
  message_ = text;
  const std::string line = EncodeUtf8(text) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}
