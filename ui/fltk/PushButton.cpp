/*
 * Makes Enter run the focused button's callback; other events go to Fl_Button.
 */
#include "PushButton.h"

#include <FL/Fl.H>

int TPushButton::handle(int event) {
  const int key = Fl::event_key();
  if (event == FL_KEYBOARD && Fl::focus() == this && (key == FL_Enter || key == FL_KP_Enter)) {
    do_callback();
    return 1;
  }
  return Fl_Button::handle(event);
}
