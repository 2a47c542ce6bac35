// A recording view for the tests: it keeps every control's state (the form sets their design
// defaults) and records what the logic asked of the window.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tool/Layout.h"
#include "tool/View.h"

class FakeView : public TView {
 public:
  struct Control {
    int index = -1;
    std::u16string text;
    bool checked = false;
    std::vector<std::u16string> items;
  };
  struct Message {
    std::u16string text;
    TMessageKind kind;
    bool overWindow;  // the window had been shown when the message came
  };

  // The lists hold the layout's items until the logic replaces them.
  FakeView() {
    for (const TControlDesc& d : ControlLayout()) controls[d.id].items = d.items;
  }

  int GetIndex(TControlId id) override { return controls[id].index; }
  void SetIndex(TControlId id, int index) override {
    Control& c = controls[id];
    // The logic may only select an existing item or clear the selection.
    if (index < -1 || index >= static_cast<int>(c.items.size())) badIndexes.push_back(index);
    c.index = index;
  }
  std::u16string GetText(TControlId id) override { return controls[id].text; }
  void SetText(TControlId id, const std::u16string& text) override { controls[id].text = text; }
  bool GetChecked(TControlId id) override { return controls[id].checked; }
  void SetChecked(TControlId id, bool checked) override { controls[id].checked = checked; }
  void SetItems(TControlId id, const std::vector<std::u16string>& items) override {
    controls[id].items = items;
    controls[id].index = -1;
  }
  void GetPosition(int& l, int& t) override {
    l = left;
    t = top;
  }
  void SetPosition(int l, int t) override {
    left = l;
    top = t;
  }
  void SetStatus(const std::u16string& text) override { statuses.push_back(text); }
  void ShowMessage(const std::u16string& text, TMessageKind kind) override {
    messages.push_back({text, kind, showCount > 0});
  }
  void FocusControl(TControlId id) override { focused.push_back(id); }
  void Close() override { ++closeCount; }
  void Show() override { ++showCount; }

  std::map<TControlId, Control> controls;
  int left = -1, top = -1;
  std::vector<std::u16string> statuses;
  std::vector<Message> messages;
  std::vector<TControlId> focused;
  std::vector<int> badIndexes;
  int closeCount = 0;
  int showCount = 0;
};
