// The end markers of the dimension line: one table of what the dialog's marker lists show, the
// room each marker takes along the dimension line, and the shape the preview draws for it. Item
// i of the lists is kind i; kinds 1 to 11 are the host's point markers of the same code.
#pragma once

#include <string>
#include <vector>

#include "DimSettings.h"

// The line arrow, drawn as two wings; every other kind is a host point marker.
constexpr int kLineArrow = 0;

// How the preview draws a marker, in a frame whose +u runs along the marker's direction and whose
// size is the marker's room (paper mm).
enum class TMarkerForm {
  Wings,     // the line arrow: drawn as the two lines the generator writes
  Triangle,  // tip on the point, `room` long, room / 2 wide
  Chevron,   // the triangle's two sides, open at its base
  Square,    // centred, `room` across
  Circle,    // centred, `room` across
  Slash,     // across the line at 45 degrees, spanning `room` along it
  Wave,      // an S-shaped wave along the slash's diagonal
};

struct TMarkerDesc {
  std::u16string glyph;  // the item of the dialog's marker lists
  long double room;      // paper mm along the dimension line at marker scale 1 (0: the arrow's)
  TMarkerForm form;
  bool filled;
};

// The twelve kinds, in the order of the dialog's lists.
const std::vector<TMarkerDesc>& MarkerTable();
// The items of the marker lists.
std::vector<std::u16string> MarkerGlyphs();

// Room of marker `kind` along the dimension line in paper mm, before the layer group's scale:
// the line arrow takes its wings' projection, a point marker its room times MarkScale. A kind the
// dialog does not offer takes no room.
long double MarkerRoom(int kind, const TDimSettings& s);
