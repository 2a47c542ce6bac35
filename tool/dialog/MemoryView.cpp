/*
 * Keeps the controls' state in a map, with item lists first filled from the layout table.
 */
#include "MemoryView.h"

#include "Layout.h"

TMemoryView::TMemoryView() {
  for (const TControlDesc& d : ControlLayout()) controls[d.id].items = d.items;
}

void TMemoryView::SetItems(TControlId id, const std::vector<std::u16string>& items) {
  controls[id].items = items;
  // An old index might not fit the new items.
  controls[id].index = -1;
}

void TMemoryView::GetPosition(int& l, int& t) {
  l = left;
  t = top;
}

void TMemoryView::SetPosition(int l, int t) {
  left = l;
  top = t;
}
