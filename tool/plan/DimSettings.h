// TDimSettings: the dialog values one run of the generator uses. The layout table says which
// control feeds each field.
#pragma once

#include <string>

struct TDimSettings {
  int StartMark = 0, EndMark = 0;
  double MarkScale = 0, ArrowLen = 0, ArrowAngle = 0;
  int TextType = 0;
  std::u16string Prefix, Suffix;
  int Precision = 0, RoundMode = 0, ZeroShow = 0, ValueUnit = 0;
  bool Commas = false, AddUnit = false, FullWidth = false, DimEntity = false;
  double TextGap = 0, ExtGap = 0, ExtOver = 0, RevOver = 0;
  // The chains of a plan: which sides are drawn, and whether the overall row is.
  bool ChainTop = true, ChainBottom = true, ChainLeft = true, ChainRight = true;
  bool ChainOverall = true;
};
