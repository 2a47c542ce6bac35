// The headless run's view: the dialog's controls held in memory (the form sets their design
// defaults). Messages go to standard error in UTF-8; nothing else is shown.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tool/View.h"

class TBatchView : public TView {
 public:
  int GetIndex(TControlId id) override;
  void SetIndex(TControlId id, int index) override;
  std::u16string GetText(TControlId id) override;
  void SetText(TControlId id, const std::u16string& text) override;
  bool GetChecked(TControlId id) override;
  void SetChecked(TControlId id, bool checked) override;
  void SetItems(TControlId id, const std::vector<std::u16string>& items) override;
  void GetPosition(int& left, int& top) override;
  void SetPosition(int left, int top) override;
  void SetStatus(const std::u16string& text) override;
  void ShowMessage(const std::u16string& text, TMessageKind kind) override;
  void FocusControl(TControlId id) override;
  void Close() override;
  void Show() override;

  // The last message shown (empty when none was), for the picture's caption.
  const std::u16string& LastMessage() const { return message_; }

 private:
  struct Control {
    int index = -1;
    std::u16string text;
    bool checked = false;
  };
  std::map<TControlId, Control> controls_;
  int left_ = 0, top_ = 0;
  std::u16string message_;
};
