// The value text of a dimension: a length rounded and formatted as the settings ask, with its
// prefix, unit and suffix; an arc's length with the arc symbol before the number.
#pragma once

#include <cstddef>
#include <string>

#include "DimSettings.h"

// The length as a number with its unit text: converted to metres when asked, rounded at the
// precision, formatted with or without thousands separators, trailing zeros dropped unless shown,
// widened when asked, then the unit text when "単位の付加" is on.
std::u16string NumberWithUnit(double length, const TDimSettings& s);
// The whole value: the prefix, the number with its unit, the suffix. A prefix or suffix of blanks
// only counts as empty.
std::u16string ValueText(double length, const TDimSettings& s);
// The value of an arc-length dimension: as ValueText, with the arc symbol "⌒" immediately before
// the number (after the prefix).
std::u16string ArcValueText(double length, const TDimSettings& s);
// A bound on the length of any value text, in code units: the prefix and suffix, and a number of
// a double's at most 309 integer digits with their separators, its decimals, sign, the arc
// symbol and the unit text.
size_t LongestValueText(const TDimSettings& s);
