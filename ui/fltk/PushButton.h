// A push button that Enter presses while it has the focus, as a focused button of a Windows
// dialog takes over from the default button. Without the focus, Enter goes to the default
// button (Fl_Return_Button).
#pragma once

#include <FL/Fl_Button.H>

class TPushButton : public Fl_Button {
 public:
  using Fl_Button::Fl_Button;
  int handle(int event) override;
};
