#include "FltkView.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Input.H>
#include <FL/fl_ask.H>
#include <FL/x.H>

#include "DropDown.h"
#include "RadioGroup.h"
#include "Utf8.h"

int TFltkView::GetIndex(TControlId id) {
  Fl_Widget& w = dialog_.Control(id);
  if (auto* list = dynamic_cast<TDropDown*>(&w)) return list->value();
  return static_cast<TRadioGroup&>(w).Index();
}

void TFltkView::SetIndex(TControlId id, int index) {
  Fl_Widget& w = dialog_.Control(id);
  if (auto* list = dynamic_cast<TDropDown*>(&w)) {
    list->value(index);
  } else {
    static_cast<TRadioGroup&>(w).SetIndex(index);
  }
}

std::u16string TFltkView::GetText(TControlId id) {
  return FromUtf8(static_cast<Fl_Input&>(dialog_.Control(id)).value());
}

void TFltkView::SetText(TControlId id, const std::u16string& text) {
  // value() takes the whole text: a restored text may be longer than the typing limit.
  static_cast<Fl_Input&>(dialog_.Control(id)).value(ToUtf8(text).c_str());
}

bool TFltkView::GetChecked(TControlId id) {
  return static_cast<Fl_Button&>(dialog_.Control(id)).value() != 0;
}

void TFltkView::SetChecked(TControlId id, bool checked) {
  static_cast<Fl_Button&>(dialog_.Control(id)).value(checked ? 1 : 0);
}

void TFltkView::SetItems(TControlId id, const std::vector<std::u16string>& items) {
  static_cast<TDropDown&>(dialog_.Control(id)).SetItems(items);
}

void TFltkView::GetPosition(int& left, int& top) {
  left = dialog_.Window().x();
  top = dialog_.Window().y();
}

void TFltkView::SetPosition(int left, int top) {
  TDialogWindow& window = dialog_.Window();
  window.position(left, top);
  // Placed exactly as stored, also where the window manager would choose another place.
  window.force_position(1);
}

void TFltkView::Show() {
  TDialogWindow& window = dialog_.Window();
  window.show();
  // FLTK moves a new window onto the screen, leaving room for a title bar, while the stored
  // position stands as it is, as on Windows. The window still holds that position, so the X
  // window is moved back to it.
  XMoveWindow(fl_display, fl_xid(&window), window.x(), window.y());
}

void TFltkView::SetStatus(const std::u16string& text) {
  Fl_Widget& status = dialog_.Control(TControlId::LabelM);
  status.copy_label(ToUtf8(text).c_str());
  status.redraw();
  // Repaints now without handling any input: the generator runs outside the event loop, and a
  // click must not reach the dialog's handlers in the middle of a run.
  Fl::flush();
}

void TFltkView::ShowMessage(const std::u16string& text, TMessageKind kind) {
  fl_message_title(ToUtf8(WindowLayout().caption).c_str());
  // Both boxes have one button; "OK" replaces FLTK's "Close".
  fl_close = "OK";
  // The icons match the Windows program: an alert for a refused OK and a failed save,
  // information otherwise.
  if (kind != TMessageKind::Confirmation) {
    fl_alert("%s", ToUtf8(text).c_str());
  } else {
    fl_message("%s", ToUtf8(text).c_str());
  }
}

void TFltkView::FocusControl(TControlId id) {
  Fl_Widget& w = dialog_.Control(id);
  w.take_focus();
  // An edit field gets its whole text selected, as when it is reached with Tab.
  if (auto* input = dynamic_cast<Fl_Input*>(&w)) input->position(input->size(), 0);
}

void TFltkView::Close() {
  closed_ = true;
}
