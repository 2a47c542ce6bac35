// How a settings file holds a control's value on one line, the same in w283.dat and w317.ini: an
// edit's text as typed, a check box as 1 or 0, a list's or radio group's selected index.
#pragma once

#include <string>

#include "../dialog/View.h"

// The line that stores the control's value.
std::u16string StoredValue(TView& view, TControlId id);
// Sets the control to the value `line` stores. A check box is on for any number but 0. A
// negative index selects the first item; past the last item a drop-down list is left without a
// selection (OK then reports it) and a radio group takes its last choice.
void RestoreValue(TView& view, TControlId id, const std::u16string& line);
