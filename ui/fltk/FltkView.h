// The view operations of the dialog's logic, carried out on the FLTK window.
#pragma once

#include "Dialog.h"
#include "tool/View.h"

class TFltkView : public TView {
 public:
  explicit TFltkView(TDialog& dialog) : dialog_(dialog) {}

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

  // Close() was asked for; the program then runs FormClose while the window is still shown.
  bool Closed() const { return closed_; }

 private:
  TDialog& dialog_;
  bool closed_ = false;
};
