// The end markers of the dimension line and the room each takes along it.
#pragma once

#include "Unit1.h"

// The line arrow; every other marker kind is a host point marker of the same code.
constexpr int kLineArrow = 0;

// Room of marker `kind` along the dimension line in paper mm, before the layer group's scale:
// the line arrow takes its wings' projection, a point marker a fixed length times MarkScale.
// A kind the dialog does not offer takes no room.
long double MarkerRoom(int kind, const TDimSettings& s);
