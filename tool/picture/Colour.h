// A colour by its red, green and blue parts, each 0 to 255: the dialog's colours (Layout.h) and
// those of a run's picture (Picture.h), which the front ends and the SVG writer paint as they are.
#pragma once

struct TRgb {
  int r, g, b;
  friend bool operator==(const TRgb&, const TRgb&) = default;
};
