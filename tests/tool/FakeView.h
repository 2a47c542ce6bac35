// A recording view for the tests: the controls held in memory (the form sets their design
// defaults), and a record of what the logic asked of the window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tool/dialog/Layout.h"
#include "tool/dialog/MemoryView.h"

class FakeView : public TMemoryView {
 public:
  struct Message {
    std::u16string text;
    TMessageKind kind;
    bool overWindow;  // the window had been shown when the message came
  };

  void SetIndex(TControlId id, int index) override {
    // The logic may only select an existing item or clear the selection.
    if (index < -1 || index >= static_cast<int>(controls[id].items.size())) {
      badIndexes.push_back(index);
    }
    TMemoryView::SetIndex(id, index);
  }
  void SetStatus(const std::u16string& text) override { statuses.push_back(text); }
  void ShowMessage(const std::u16string& text, TMessageKind kind) override {
    messages.push_back({text, kind, showCount > 0});
    // What the user does while a message box pumps the window's messages.
    if (whileMessageShows) whileMessageShows();
  }
  void FocusControl(TControlId id) override { focused.push_back(id); }
  void Close() override { ++closeCount; }
  void Show() override { ++showCount; }
  void ShowPreviewPane(bool open) override {
    TMemoryView::ShowPreviewPane(open);
    panes.push_back(open);
  }
  void PaintPreview(const TPicture& p) override {
    TMemoryView::PaintPreview(p);
    ++paintCount;
  }
  void StartPreviewTimer(int ms) override {
    TMemoryView::StartPreviewTimer(ms);
    ++timerStarts;
  }

  std::function<void()> whileMessageShows;
  std::vector<std::u16string> statuses;
  std::vector<Message> messages;
  std::vector<TControlId> focused;
  std::vector<int> badIndexes;
  int closeCount = 0;
  int showCount = 0;
  std::vector<bool> panes;  // every opening (true) and closing (false) of the preview pane
  int paintCount = 0;
  int timerStarts = 0;
};

// The settings a run of `mode` reads from the dialog's design defaults, with text type No1 (the
// design chooses none).
inline TDimSettings DesignSettings(TSelection mode) {
  FakeView view;
  ApplyDesignDefaults(view, mode);
  TDimSettings s = ReadDimSettings(view, mode);
  s.TextType = 1;
  return s;
}
