/*
 * Turns a measured length into the text of its dimension. Both value forms wrap NumberWithUnit in
 * the affixes and differ only in the arc symbol.
 */
#include "ValueText.h"

#include "../../helpers/MyFunc.h"

namespace {

// A blank prefix or suffix counts as empty.
std::u16string Affix(const std::u16string& s) {
  // Blanks around other text are kept, since `s` is returned unstripped.
  return StripSpaces(s).empty() ? std::u16string() : s;
}

}  // namespace

std::u16string NumberWithUnit(double length, const TDimSettings& s) {
  double L = length;
  if (s.ValueUnit == 1) L = static_cast<double>(static_cast<long double>(L) / 1000);
  // Rounding follows the conversion, so Precision counts decimals of metres when ValueUnit is 1.
  const double v = RoundDigits(L, s.Precision, s.RoundMode);
  std::u16string number = s.Commas ? FormatGrouped(v, s.Precision) : FormatFixed(v, s.Precision);
  if (s.ZeroShow == 0) number = TrimZeros(number);
  // Only the number is widened; the unit text keeps its own width.
  if (s.FullWidth) number = ToFullWidth(number);
  if (s.AddUnit) number += s.ValueUnit == 1 ? u"ｍ" : u"mm";
  return number;
}

std::u16string ValueText(double length, const TDimSettings& s) {
  return Affix(s.Prefix) + NumberWithUnit(length, s) + Affix(s.Suffix);
}

std::u16string ArcValueText(double length, const TDimSettings& s) {
  return Affix(s.Prefix) + u"⌒" + NumberWithUnit(length, s) + Affix(s.Suffix);
}

size_t LongestValueText(const TDimSettings& s) {
  constexpr size_t kLongestNumber = 512;
  // Blank affixes count here although the text drops them, which only loosens the bound.
  return s.Prefix.size() + s.Suffix.size() + kLongestNumber;
}
