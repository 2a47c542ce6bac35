// The dialog window, built from the layout table: every control and its labels at their pixel
// positions with their texts, items and typing limits, the controls added in tab order because
// FLTK's Tab key follows the order of a window's children, and the preview pane on the right. The
// window reports pressed buttons, changed controls and the preview's timer, and decides nothing
// else.
#pragma once

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Widget.H>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "PreviewPane.h"
#include "tool/dialog/Layout.h"

// The top-level window; it opens the placement rule to the view, which puts the window exactly
// where the settings file says.
class TDialogWindow : public Fl_Double_Window {
 public:
  using Fl_Double_Window::Fl_Double_Window;
  using Fl_Window::force_position;
};

class TDialog {
 public:
  // The window with the controls of the layout table that the dialog of `mode` shows.
  explicit TDialog(TSelection mode);

  TDialogWindow& Window() { return *window_; }
  // The widget that renders a control (not a label) of the layout.
  Fl_Widget& Control(TControlId id) const { return *controls_.at(id); }
  TPreviewPane& Pane() const { return *pane_; }
  // Opens or closes the preview pane: the window widens or narrows by it, and a window that then
  // sticks out of its screen's work area is pulled back onto it.
  void ShowPane(bool open);

  // A button of the layout was pressed (Enter presses OK; Esc and the window's close box press
  // Cancel), with the role of its row.
  std::function<void(TRole)> onPress;
  // A control's value changed: a list's selection, a check box, a radio button, an edit's text.
  std::function<void()> onChange;
  // The preview's timer fired.
  std::function<void()> onTimer;

 private:
  Fl_Widget* Build(const TControlDesc& c);

  std::string caption_;
  // Declared before the window so that it outlives the memo that shows it.
  std::unique_ptr<Fl_Text_Buffer> memoText_;
  std::unique_ptr<TDialogWindow> window_;
  std::map<TControlId, Fl_Widget*> controls_;
  TPreviewPane* pane_ = nullptr;
};
