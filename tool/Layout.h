// The dialog's layout as data: every control and label with its kind, position, texts, items,
// typing limit, default, input-method setting and tab order, and the window's own properties.
// The front ends render this table and repeat none of it.
#pragma once

#include <string>
#include <vector>

#include "View.h"

enum class TControlKind { Label, Edit, DropDown, RadioGroup, CheckBox, Memo, StatusLine, Button };

// Which part of the window a position is relative to.
enum class TBand { Upper, Bottom };

struct TRgb {
  int r, g, b;
};

struct TControlDesc {
  TControlId id;
  TControlKind kind;
  const char* name;  // the form's name of the control ("ComboBox1"), or "" for a label
  TBand band;
  int left, top, width, height;       // a label's width and height are 0: sized to its text
  std::u16string text;                // label, check box, radio-group title, button, edit default
  std::vector<std::u16string> items;  // drop-down or radio items, memo lines
  int limit;                          // typing limit in characters, 0 = none
  int defaultIndex;                   // drop-down / radio default, -1 = no selection; check box 0/1
  bool imeOff;                        // the input method editor is switched off
  int tabOrder;                       // 0-based position in the tab order, -1 = not a tab stop
  // Labels in a font other than the window's (the "（線矢印）" heading).
  std::u16string fontName;
  int fontPixels;  // 0 = the window's font
};

struct TWindowDesc {
  int clientWidth, clientHeight;
  int bottomBandHeight;
  std::u16string caption;  // also the application title
  TRgb background;
  TRgb memoBackground;
  std::u16string fontName;
  int fontPixels;
};

const TWindowDesc& WindowLayout();
// Controls and labels in tab order first, then the controls and labels outside it.
const std::vector<TControlDesc>& ControlLayout();
// The entry of a control (not a label).
const TControlDesc& ControlOf(TControlId id);
