// What every windowed front end does alike, decided once beside the layout table: where the
// bottom band starts, which font a label takes, the memo's text, the control that plays each
// role, what a pressed button does, the icon of a message, and the preview pane's parts and the
// place of the window it widens. A front end only creates its native controls from the table,
// paints them and reports what the user did.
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

// ---- The preview pane, on the right of the dialog while it is open ----

// The width of the client area with the pane open or closed; the height never changes.
int ClientWidth(bool paneOpen);
// The pane, the picture within it and the caption line under the picture (the value text as it
// is written), within the client area at 96 dpi. The caption shares the bottom band's height.
TRect PreviewPaneRect();
TRect PreviewPictureRect();
TRect PreviewCaptionRect();
// The pane's background, white as a drawing sheet.
TRgb PreviewBackground();
// The face a text of the picture is painted in: the drawing's font when the system has it
// (`installed`), else a Japanese gothic font.
std::u16string PreviewFontFace(const std::u16string& drawingFont, bool installed);
// A message shown in place of the picture, broken into lines that fit the picture's width in the
// window's font: at line breaks, and where the next character would not fit (a full-width
// character is as wide as two half-width ones).
std::vector<std::u16string> PreviewMessageLines(const std::u16string& message);
// Where `window` goes so that it lies in the work area `work` of a screen: moved left or up where
// it sticks out on the right or at the bottom, then right or down where it sticks out on the left
// or at the top. A window that lies in the work area stays where it is.
TRect PulledOnScreen(const TRect& window, const TRect& work);
