/*
 * Turns rows of the static layout table, and message kinds, into what a window needs to draw. The
 * functions keep no state and can be called in any order; a row returned by reference belongs to
 * the table.
 */
#include "FrontEnd.h"

#include <algorithm>

int BandTop(TBand band) {
  const TWindowDesc& w = WindowLayout();
  // With a client height of 406 and a band of 41, the bottom band starts at 365.
  return band == TBand::Bottom ? w.clientHeight - w.bottomBandHeight : 0;
}

TFontDesc LabelFont(const TLabel& label) {
  return label.font.pixels != 0 ? label.font : WindowLayout().font;
}

std::u16string JoinedLines(const std::vector<std::u16string>& lines,
                           std::u16string_view lineBreak) {
  std::u16string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += lineBreak;
    text += lines[i];
  }
  return text;
}

const TControlDesc& ControlWithRole(TRole role) {
  const std::vector<TControlDesc>& v = ControlLayout();
  // The role must occur in the table, since the result is dereferenced unchecked.
  return *std::find_if(v.begin(), v.end(),
                       [role](const TControlDesc& c) { return c.role == role; });
}

TMessageIcon IconOf(TMessageKind kind) {
  switch (kind) {
    case TMessageKind::Plain:
      return TMessageIcon::Warning;
    case TMessageKind::Error:
      return TMessageIcon::Error;
    case TMessageKind::Confirmation:
      break;
  }
  return TMessageIcon::Information;
}
