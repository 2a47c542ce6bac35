// The dialog described once. Each row of the layout table says everything about its control:
// kind, rectangle, the labels beside it, tab order, default, typing limit and input method, the
// TDimSettings field it feeds, its line in the settings file and the check of OK that guards it.
// Everything else is derived from the rows (Controls.cpp): the controls in tab order, the design
// defaults, the radio buttons' places, reading TDimSettings, the settings file's line map and the
// checks of OK. The front ends render the rows and repeat none of it; adding a setting is one row
// and its field.
//
// Most rows belong to the dialog of every mode. A mode may name rows of its own in the table of
// modes (TMode::dialogRows, tool/dialog/Modes.h): only its dialog shows them, and it does not show
// what they cover. Its settings that the sibling tool knows nothing of are kept in w317.ini, never
// in the shared w283.dat.
#pragma once

#include <string>
#include <vector>

#include "../picture/Colour.h"
#include "../plan/DimSettings.h"
#include "../plan/RunPlan.h"
#include "View.h"

enum class TControlKind { Edit, DropDown, RadioGroup, CheckBox, Memo, StatusLine, Button };

// Which part of the window a position is relative to.
enum class TBand { Upper, Bottom };

// A rectangle in pixels at 96 dpi: left, top, width, height.
struct TRect {
  int left, top, width, height;
};

// A font by its name and its height in pixels at 96 dpi.
struct TFontDesc {
  std::u16string name = {};
  int pixels = 0;
};

// A text beside a control, sized to its text; in the window's font unless it names its own (a
// font of 0 pixels names none).
struct TLabel {
  int left = 0, top = 0;
  std::u16string text = {};
  TFontDesc font = {};
};

// What a control does for the window as a whole, whatever its name.
enum class TRole {
  Other,
  Ok,          // the default button: Enter, and the checks of OK
  Cancel,      // the cancel button: Esc
  StatusLine,  // the status line the generator reports its progress in
  Preview,     // opens and closes the preview pane
};

// What a check of OK refuses. A text that is not a number reads as 0.
enum class TRule {
  None,
  Selected,       // nothing selected
  Positive,       // not greater than 0
  PositiveUpTo,   // not greater than 0, or greater than `bound`
  PositiveBelow,  // not greater than 0, or `bound` or more
  NotNegative,    // less than 0
};

struct TCheckDesc {
  int order = 0;  // 1-based place among the checks of OK; 0: the control is not checked
  TRule rule = TRule::None;
  double bound = 0;
  std::u16string message = {};
};

// The TDimSettings field a control feeds: at most one member is set, by the control's kind: a
// list's or radio group's selected index, an edit's number or its text as typed, a check box.
struct TFieldDesc {
  const char* name = nullptr;
  int TDimSettings::*index = nullptr;
  double TDimSettings::*number = nullptr;
  std::u16string TDimSettings::*text = nullptr;
  bool TDimSettings::*flag = nullptr;
};

struct TControlDesc {
  TControlId id;
  TControlKind kind;
  const char* name;  // the form's name of the control ("ComboBox1")
  TRole role = TRole::Other;
  TBand band = TBand::Upper;
  TRect rect;
  std::vector<TLabel> labels = {};
  std::u16string text = {};                // check box, radio-group title, button
  std::vector<std::u16string> items = {};  // drop-down or radio items, memo lines
  int tabOrder = -1;                       // 0-based place in the tab order, -1: not a tab stop
  // Design defaults: a list's or radio group's index (-1: none), an edit's text, a check box.
  int defaultIndex = -1;
  std::u16string defaultText = {};
  bool defaultChecked = false;
  int limit = 0;        // typing limit in characters, 0 = none
  bool imeOff = false;  // the input method editor is switched off
  TFieldDesc field = {};
  int datLine = -1;  // line of the settings file, -1: not stored
  // Kept in the tool's own settings file w317.ini as "name=value", named by its field.
  bool toolFile = false;
  TCheckDesc check = {};
};

struct TWindowDesc {
  int clientWidth, clientHeight;
  int bottomBandHeight;
  std::u16string caption;  // also the application title
  TRgb background;
  TRgb memoBackground;
  TFontDesc font;
  // The preview pane, which widens the window by its width while it is open; it takes the
  // client area's full height.
  int previewWidth;
};

const TWindowDesc& WindowLayout();
// The layout table, one row per control.
const std::vector<TControlDesc>& ControlLayout();

// ---- Derived from the table (Controls.cpp) ----

// The row of a control.
const TControlDesc& ControlOf(TControlId id);
// The dialog of `mode` shows the control: it is one of the mode's own rows, or it is no mode's own
// row and none of the mode's own rows covers it.
bool ShownIn(const TControlDesc& control, TSelection mode);
// The controls the dialog of `mode` shows: the tab stops in their order, then the controls
// outside it. The front ends create these and no others.
const std::vector<const TControlDesc*>& ControlsInTabOrder(TSelection mode);
// Item `item` of a radio group within the window (96 dpi): the buttons share one row under the
// title, in as many columns as there are items, inset from the frame.
TRect RadioItemRect(const TControlDesc& group, size_t item);
// Sets every control of the dialog of `mode` that gives a value to its design default.
void ApplyDesignDefaults(TView& view, TSelection mode);
// The control state of the dialog of `mode` as the generator reads it; a field that no control of
// that dialog feeds keeps its value of TDimSettings.
TDimSettings ReadDimSettings(TView& view, TSelection mode);
// The controls stored in the settings file, in line order. Every mode's dialog shows them.
const std::vector<const TControlDesc*>& StoredControls();
// The controls of the dialog of `mode` kept in w317.ini, in tab order.
std::vector<const TControlDesc*> ToolFileControls(TSelection mode);
// The controls checked on OK, in the order of the checks. Every mode's dialog shows them.
const std::vector<const TControlDesc*>& CheckedControls();
// The check of `control` refuses the view's state.
bool Refuses(const TControlDesc& control, TView& view);
