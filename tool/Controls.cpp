// What the rest of the program derives from the layout table: lookups, the tab order, radio
// button places, the design defaults, reading TDimSettings, and the controls of the settings
// file and of the checks of OK in their order.
#include <algorithm>
#include <climits>

#include "../helpers/MyFunc.h"
#include "Layout.h"

namespace {

// The rows that pass `keep`, ordered by `key`.
template <typename Keep, typename Key>
std::vector<const TControlDesc*> Rows(Keep keep, Key key) {
  // The rows are pointers into the static vector behind ControlLayout, so the cached lists built
  // here stay valid for as long as that table does.
  std::vector<const TControlDesc*> rows;
  for (const TControlDesc& c : ControlLayout()) {
    if (keep(c)) rows.push_back(&c);
  }
  // Stable, so rows with equal keys keep their table order; ControlsInTabOrder relies on this for
  // the rows it gives INT_MAX.
  std::stable_sort(rows.begin(), rows.end(), [&key](const TControlDesc* a, const TControlDesc* b) {
    return key(*a) < key(*b);
  });
  return rows;
}

}  // namespace

const TControlDesc& ControlOf(TControlId id) {
  const std::vector<TControlDesc>& v = ControlLayout();
  // The search result is dereferenced unchecked, so the id must have a row in the table.
  return *std::find_if(v.begin(), v.end(), [id](const TControlDesc& c) { return c.id == id; });
}

const std::vector<const TControlDesc*>& ControlsInTabOrder() {
  // A row with tab order -1, such as a label, gets INT_MAX and so lands behind the last real stop
  // instead of before stop 0.
  static const std::vector<const TControlDesc*> rows =
      Rows([](const TControlDesc&) { return true; },
           [](const TControlDesc& c) { return c.tabOrder < 0 ? INT_MAX : c.tabOrder; });
  return rows;
}

TRect RadioItemRect(const TControlDesc& group, size_t item) {
  // The title takes the window font's height above the row, the frame a few pixels around it.
  constexpr int kInset = 8, kBelowTitle = 1, kBottom = 5;
  const int titleHeight = WindowLayout().font.pixels;
  // At least 1, so that a group without items does not divide by zero below.
  const int count = std::max(static_cast<int>(group.items.size()), 1);
  // A group 145 pixels wide with two items gives (145 - 16) / 2 = 64 per column; with its left
  // edge at 8, item 1 starts at 8 + 8 + 64 = 80.
  const int columnWidth = (group.rect.width - 2 * kInset) / count;
  const int top = group.rect.top + titleHeight + kBelowTitle;
  return {group.rect.left + kInset + static_cast<int>(item) * columnWidth, top, columnWidth,
          group.rect.top + group.rect.height - kBottom - top};
}

void ApplyDesignDefaults(TView& view) {
  for (const TControlDesc& c : ControlLayout()) {
    switch (c.kind) {
      case TControlKind::Edit:
        view.SetText(c.id, c.defaultText);
        break;
      case TControlKind::DropDown:
      case TControlKind::RadioGroup:
        view.SetIndex(c.id, c.defaultIndex);
        break;
      case TControlKind::CheckBox:
        view.SetChecked(c.id, c.defaultChecked);
        break;
      default:
        break;
    }
  }
}

TDimSettings ReadDimSettings(TView& view) {
  TDimSettings s;
  for (const TControlDesc& c : ControlLayout()) {
    const TFieldDesc& f = c.field;
    // A null member pointer means the control feeds no setting of that type; the pointer that is
    // set decides how the value is read.
    if (f.index) s.*f.index = view.GetIndex(c.id);
    if (f.number) s.*f.number = TextToFloat(view.GetText(c.id));
    if (f.text) s.*f.text = view.GetText(c.id);
    if (f.flag) s.*f.flag = view.GetChecked(c.id);
  }
  return s;
}

const std::vector<const TControlDesc*>& StoredControls() {
  static const std::vector<const TControlDesc*> rows =
      Rows([](const TControlDesc& c) { return c.datLine >= 0; },
           [](const TControlDesc& c) { return c.datLine; });
  return rows;
}

const std::vector<const TControlDesc*>& CheckedControls() {
  static const std::vector<const TControlDesc*> rows =
      Rows([](const TControlDesc& c) { return c.check.order > 0; },
           [](const TControlDesc& c) { return c.check.order; });
  return rows;
}

bool Refuses(const TControlDesc& control, TView& view) {
  const TCheckDesc& check = control.check;
  // Decided before any text is read, because a selection is judged by its index alone; -1 is
  // refused.
  if (check.rule == TRule::Selected) return view.GetIndex(control.id) < 0;
  const double v = TextToFloat(view.GetText(control.id));
  switch (check.rule) {
    case TRule::Positive:
      // Written as a negation so that a NaN is refused too, which a test for v <= 0 would let
      // through.
      return !(v > 0);
    case TRule::PositiveUpTo:
      return !(v > 0) || v > check.bound;
    case TRule::PositiveBelow:
      // A value equal to the bound is refused here, while PositiveUpTo accepts it.
      return !(v > 0) || v >= check.bound;
    case TRule::NotNegative:
      return v < 0;
    default:
      return false;
  }
}
