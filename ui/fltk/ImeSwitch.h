// Switches the platform input method on and off as the focus moves, so that Japanese input
// starts only in the fields that take it. FLTK can enable or disable the input method only for
// the whole program, not per widget; following the focus gives each control its own setting.
#pragma once

#include <FL/Fl_Widget.H>

#include <vector>

// Controls (and everything inside them) that keep the input method off while they have the
// focus. Installs an event hook that applies the setting after every event; every focus move,
// the logic's FocusControl included, happens while an event is handled.
void KeepImeOff(const std::vector<const Fl_Widget*>& controls);
