// What the rest of the program derives from the layout table: lookups, the controls each mode's
// dialog shows in tab order, radio button places, the design defaults, reading TDimSettings, and
// the controls of the settings files and of the checks of OK in their order.
#include <algorithm>
#include <climits>
#include <map>

#include "../../helpers/MyFunc.h"
#include "Layout.h"
#include "Modes.h"

namespace {

// The rows that pass `keep`, ordered by `key`.
template <typename Keep, typename Key>
std::vector<const TControlDesc*> Rows(Keep keep, Key key) {
  std::vector<const TControlDesc*> rows;
  for (const TControlDesc& c : ControlLayout()) {
    if (keep(c)) rows.push_back(&c);
  }
  std::stable_sort(rows.begin(), rows.end(), [&key](const TControlDesc* a, const TControlDesc* b) {
    return key(*a) < key(*b);
  });
  return rows;
}

bool Names(const TMode& mode, TControlId id) {
  return std::ranges::find(mode.dialogRows, id) != mode.dialogRows.end();
}

// The rows share pixels of the window.
bool Overlap(const TControlDesc& a, const TControlDesc& b) {
  const TRect& r = a.rect;
  const TRect& s = b.rect;
  return a.band == b.band && r.left < s.left + s.width && s.left < r.left + r.width &&
         r.top < s.top + s.height && s.top < r.top + r.height;
}

}  // namespace

const TControlDesc& ControlOf(TControlId id) {
  const std::vector<TControlDesc>& v = ControlLayout();
  return *std::find_if(v.begin(), v.end(), [id](const TControlDesc& c) { return c.id == id; });
}

bool ShownIn(const TControlDesc& control, TSelection mode) {
  const TMode& own = ModeOf(mode);
  if (Names(own, control.id)) return true;
  for (const TMode& other : Modes()) {
    if (Names(other, control.id)) return false;
  }
  return std::ranges::none_of(
      own.dialogRows, [&control](TControlId id) { return Overlap(ControlOf(id), control); });
}

const std::vector<const TControlDesc*>& ControlsInTabOrder(TSelection mode) {
  // Built once for every mode: the preview reads the settings on every keystroke.
  static const std::map<TSelection, std::vector<const TControlDesc*>> kByMode = [] {
    std::map<TSelection, std::vector<const TControlDesc*>> byMode;
    for (const TMode& m : Modes()) {
      byMode[m.id] =
          Rows([&m](const TControlDesc& c) { return ShownIn(c, m.id); },
               [](const TControlDesc& c) { return c.tabOrder < 0 ? INT_MAX : c.tabOrder; });
    }
    return byMode;
  }();
  // ModeOf answers every enumerator with a row of the table.
  return kByMode.find(ModeOf(mode).id)->second;
}

TRect RadioItemRect(const TControlDesc& group, size_t item) {
  // The title takes the window font's height above the row, the frame a few pixels around it.
  constexpr int kInset = 8, kBelowTitle = 1, kBottom = 5;
  const int titleHeight = WindowLayout().font.pixels;
  const int count = std::max(static_cast<int>(group.items.size()), 1);
  const int columnWidth = (group.rect.width - 2 * kInset) / count;
  const int top = group.rect.top + titleHeight + kBelowTitle;
  return {group.rect.left + kInset + static_cast<int>(item) * columnWidth, top, columnWidth,
          group.rect.top + group.rect.height - kBottom - top};
}

void ApplyDesignDefaults(TView& view, TSelection mode) {
  for (const TControlDesc* control : ControlsInTabOrder(mode)) {
    const TControlDesc& c = *control;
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

TDimSettings ReadDimSettings(TView& view, TSelection mode) {
  TDimSettings s;
  for (const TControlDesc* c : ControlsInTabOrder(mode)) {
    const TFieldDesc& f = c->field;
    if (f.index) s.*f.index = view.GetIndex(c->id);
    if (f.number) s.*f.number = TextToFloat(view.GetText(c->id));
    if (f.text) s.*f.text = view.GetText(c->id);
    if (f.flag) s.*f.flag = view.GetChecked(c->id);
  }
  return s;
}

const std::vector<const TControlDesc*>& StoredControls() {
  static const std::vector<const TControlDesc*> rows =
      Rows([](const TControlDesc& c) { return c.datLine >= 0; },
           [](const TControlDesc& c) { return c.datLine; });
  return rows;
}

std::vector<const TControlDesc*> ToolFileControls(TSelection mode) {
  std::vector<const TControlDesc*> rows = ControlsInTabOrder(mode);
  std::erase_if(rows, [](const TControlDesc* c) { return !c->toolFile; });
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
  if (check.rule == TRule::Selected) return view.GetIndex(control.id) < 0;
  const double v = TextToFloat(view.GetText(control.id));
  switch (check.rule) {
    case TRule::Positive:
      return !(v > 0);
    case TRule::PositiveUpTo:
      return !(v > 0) || v > check.bound;
    case TRule::PositiveBelow:
      return !(v > 0) || v >= check.bound;
    case TRule::NotNegative:
      return v < 0;
    default:
      return false;
  }
}
