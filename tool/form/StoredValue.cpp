#include "StoredValue.h"

#include "../../helpers/MyFunc.h"
#include "Unit1.h"

namespace {

using Id = TControlId;

int ItemCount(Id id) {
  // The text-type items are built at start-up; every other list has its items in the layout.
  return id == Id::ComboBox3 ? kTextTypeItemCount : static_cast<int>(ControlOf(id).items.size());
}

void RestoreIndex(TView& view, Id id, const std::u16string& line) {
  int index = TextToInt(line);
  if (index < 0) index = 0;
  const int count = ItemCount(id);
  if (index >= count) index = ControlOf(id).kind == TControlKind::RadioGroup ? count - 1 : -1;
  view.SetIndex(id, index);
}

}  // namespace

std::u16string StoredValue(TView& view, TControlId id) {
  switch (ControlOf(id).kind) {
    case TControlKind::Edit:
      return view.GetText(id);
    case TControlKind::CheckBox:
      return BoolToText(view.GetChecked(id));
    default:
      return IntToText(view.GetIndex(id));
  }
}

void RestoreValue(TView& view, TControlId id, const std::u16string& line) {
  switch (ControlOf(id).kind) {
    case TControlKind::Edit:
      view.SetText(id, line);  // as typed, even beyond the typing limit
      break;
    case TControlKind::CheckBox:
      view.SetChecked(id, TextToInt(line) != 0);
      break;
    default:
      RestoreIndex(view, id, line);
      break;
  }
}
