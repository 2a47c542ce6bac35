// What every windowed front end does alike, decided once beside the layout table: where the
// bottom band starts, which font a label takes, the memo's text, the control that plays each
// role, what a pressed button does, and the icon of a message. A front end only creates its
// native controls from the table, paints them and reports what the user did.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Layout.h"
#include "View.h"

// The top of a band within the client area, in pixels at 96 dpi.
int BandTop(TBand band);
// The font a label is drawn in: its own, or the window's when it names none.
TFontDesc LabelFont(const TLabel& label);
// The lines of a multi-line control as one text, joined with `lineBreak`.
std::u16string JoinedLines(const std::vector<std::u16string>& lines, std::u16string_view lineBreak);
// The control that plays `role`.
const TControlDesc& ControlWithRole(TRole role);

enum class TMessageIcon { Warning, Error, Information };
// A refused OK warns, a failed save is an error, nothing to draw is information.
TMessageIcon IconOf(TMessageKind kind);
