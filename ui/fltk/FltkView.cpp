#include "FltkView.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Input.H>
#include <FL/fl_ask.H>
#include <FL/x.H>

#include "DropDown.h"
#include "RadioGroup.h"
#include "Utf8.h"
#include "tool/dialog/FrontEnd.h"

namespace {

class TFltkView final : public TView {
 public:
  explicit TFltkView(TDialog& dialog) : dialog_(dialog) {}

  int GetIndex(TControlId id) override {
    Fl_Widget& w = dialog_.Control(id);
    if (auto* list = dynamic_cast<TDropDown*>(&w)) return list->value();
    return static_cast<TRadioGroup&>(w).Index();
  }

  void SetIndex(TControlId id, int index) override {
    Fl_Widget& w = dialog_.Control(id);
    if (auto* list = dynamic_cast<TDropDown*>(&w)) {
      list->value(index);
    } else {
      static_cast<TRadioGroup&>(w).SetIndex(index);
    }
  }

  std::u16string GetText(TControlId id) override {
    return FromUtf8(static_cast<Fl_Input&>(dialog_.Control(id)).value());
  }

  void SetText(TControlId id, const std::u16string& text) override {
    // value() takes the whole text: a restored text may be longer than the typing limit.
    static_cast<Fl_Input&>(dialog_.Control(id)).value(ToUtf8(text).c_str());
  }

  bool GetChecked(TControlId id) override {
    return static_cast<Fl_Button&>(dialog_.Control(id)).value() != 0;
  }

  void SetChecked(TControlId id, bool checked) override {
    static_cast<Fl_Button&>(dialog_.Control(id)).value(checked ? 1 : 0);
  }

  void SetItems(TControlId id, const std::vector<std::u16string>& items) override {
    static_cast<TDropDown&>(dialog_.Control(id)).SetItems(items);
  }

  void GetPosition(int& left, int& top) override {
    left = dialog_.Window().x();
    top = dialog_.Window().y();
  }

  void SetPosition(int left, int top) override {
    TDialogWindow& window = dialog_.Window();
    window.position(left, top);
    // Placed exactly as stored, also where the window manager would choose another place.
    window.force_position(1);
  }

  void Show() override {
    TDialogWindow& window = dialog_.Window();
    window.show();
    // FLTK moves a new window onto the screen, leaving room for a title bar, while the stored
    // position stands as it is, as on Windows. The window still holds that position, so the X
    // window is moved back to it.
    XMoveWindow(fl_display, fl_xid(&window), window.x(), window.y());
  }

  void SetStatus(const std::u16string& text) override {
    Fl_Widget& status = dialog_.Control(ControlWithRole(TRole::StatusLine).id);
    status.copy_label(ToUtf8(text).c_str());
    status.redraw();
    // Repaints now without handling any input: the generator runs outside the event loop, and a
    // click must not reach the dialog's handlers in the middle of a run.
    Fl::flush();
  }

  void ShowMessage(const std::u16string& text, TMessageKind kind) override {
    fl_message_title(ToUtf8(WindowLayout().caption).c_str());
    // Both boxes have one button; "OK" replaces FLTK's "Close".
    fl_close = "OK";
    // FLTK's alert box shows a warning sign, its message box an information sign.
    if (IconOf(kind) != TMessageIcon::Information) {
      fl_alert("%s", ToUtf8(text).c_str());
    } else {
      fl_message("%s", ToUtf8(text).c_str());
    }
  }

  void FocusControl(TControlId id) override {
    Fl_Widget& w = dialog_.Control(id);
    w.take_focus();
    // An edit field gets its whole text selected, as when it is reached with Tab.
    if (auto* input = dynamic_cast<Fl_Input*>(&w)) input->position(input->size(), 0);
  }

  void Close() override {
    // The event loop of main ends once the form has asked to close; the closing steps then run
    // while the window is still shown.
  }

  void ShowPreviewPane(bool open) override { dialog_.ShowPane(open); }

  void PaintPreview(const TPicture& picture) override { dialog_.Pane().SetPicture(picture); }

  void StartPreviewTimer(int ms) override {
    Fl::remove_timeout(Fire, &dialog_);
    Fl::add_timeout(ms / 1000.0, Fire, &dialog_);
  }

  void StopPreviewTimer() override { Fl::remove_timeout(Fire, &dialog_); }

 private:
  static void Fire(void* dialog) {
    const TDialog& d = *static_cast<TDialog*>(dialog);
    if (d.onTimer) d.onTimer();
  }

  TDialog& dialog_;
};

}  // namespace

std::unique_ptr<TView> MakeFltkView(TDialog& dialog) {
  return std::make_unique<TFltkView>(dialog);
}
