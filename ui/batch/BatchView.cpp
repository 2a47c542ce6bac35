#include "BatchView.h"

#include <cstdio>

#include "helpers/platform/Platform.h"

int TBatchView::GetIndex(TControlId id) {
  return controls_[id].index;
}
void TBatchView::SetIndex(TControlId id, int index) {
  controls_[id].index = index;
}
std::u16string TBatchView::GetText(TControlId id) {
  return controls_[id].text;
}
void TBatchView::SetText(TControlId id, const std::u16string& text) {
  controls_[id].text = text;
}
bool TBatchView::GetChecked(TControlId id) {
  return controls_[id].checked;
}
void TBatchView::SetChecked(TControlId id, bool checked) {
  controls_[id].checked = checked;
}
void TBatchView::SetItems(TControlId id, const std::vector<std::u16string>&) {
  // Only the selection matters without a window.
  controls_[id].index = -1;
}

void TBatchView::GetPosition(int& left, int& top) {
  left = left_;
  top = top_;
}

void TBatchView::SetPosition(int left, int top) {
  left_ = left;
  top_ = top;
}

// Progress texts belong to a window; a headless run keeps standard error for its messages.
void TBatchView::SetStatus(const std::u16string&) {}

void TBatchView::ShowMessage(const std::u16string& text, TMessageKind) {
  message_ = text;
  const std::string line = EncodeUtf8(text) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void TBatchView::FocusControl(TControlId) {}

// There is no window to show or close: the headless run goes on with the closing steps.
void TBatchView::Show() {}
void TBatchView::Close() {}
