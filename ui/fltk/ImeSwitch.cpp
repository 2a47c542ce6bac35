/*
 * After each dispatched event, looks up the focused widget and its parents in a stored list and
 * turns FLTK's input method on or off, but only when the wanted state differs from the remembered
 * one.
 */
#include "ImeSwitch.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <algorithm>

namespace {

std::vector<const Fl_Widget*> imeOffControls;
// The program starts with the input method on (FLTK's default).
bool imeOn = true;

bool WantsImeOff(const Fl_Widget* w) {
  for (; w; w = w->parent()) {
    if (std::find(imeOffControls.begin(), imeOffControls.end(), w) != imeOffControls.end()) {
      return true;
    }
  }
  return false;
}

void FollowFocus() {
  const bool wanted = !WantsImeOff(Fl::focus());
  if (wanted == imeOn) return;
  if (wanted) {
    Fl::enable_im();
  } else {
    Fl::disable_im();
  }
  imeOn = wanted;
}

int DispatchThenFollow(int event, Fl_Window* window) {
  // The event goes first because its handling may move the focus.
  const int handled = Fl::handle_(event, window);
  FollowFocus();
  return handled;
}

}  // namespace

void KeepImeOff(const std::vector<const Fl_Widget*>& controls) {
  imeOffControls = controls;
  Fl::event_dispatch(DispatchThenFollow);
}
