// A view without a window: the dialog's controls held in memory. The headless run and the tests'
// recording view build on it; what they do with messages is their own.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "../picture/Picture.h"
#include "View.h"

class TMemoryView : public TView {
 public:
  struct Control {
    int index = -1;
    std::u16string text;
    bool checked = false;
    std::vector<std::u16string> items;
  };

  // The lists hold the layout's items until the logic replaces them.
  TMemoryView();

  int GetIndex(TControlId id) override { return controls[id].index; }
  void SetIndex(TControlId id, int index) override { controls[id].index = index; }
  std::u16string GetText(TControlId id) override { return controls[id].text; }
  void SetText(TControlId id, const std::u16string& text) override { controls[id].text = text; }
  bool GetChecked(TControlId id) override { return controls[id].checked; }
  void SetChecked(TControlId id, bool checked) override { controls[id].checked = checked; }
  void SetItems(TControlId id, const std::vector<std::u16string>& items) override;
  void GetPosition(int& l, int& t) override;
  void SetPosition(int l, int t) override;
  // Progress texts, focus, showing and closing concern a window; without one they change nothing.
  void SetStatus(const std::u16string&) override {}
  void FocusControl(TControlId) override {}
  void Show() override {}
  void Close() override {}
  // The pane's state and the last picture it was given; a timer that is started stays pending
  // until stopped (nothing fires it).
  void ShowPreviewPane(bool open) override { paneOpen = open; }
  void PaintPreview(const TPicture& p) override { picture = p; }
  void StartPreviewTimer(int ms) override { timerMs = ms; }
  void StopPreviewTimer() override { timerMs = 0; }

  std::map<TControlId, Control> controls;
  int left = -1, top = -1;
  bool paneOpen = false;
  TPicture picture;
  int timerMs = 0;  // the pending timer's delay; 0: none
};
