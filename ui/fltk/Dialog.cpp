#include "Dialog.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Text_Display.H>
#include <FL/fl_draw.H>

#include <cctype>
#include <vector>

#include "DropDown.h"
#include "Fonts.h"
#include "ImeSwitch.h"
#include "PushButton.h"
#include "RadioGroup.h"
#include "Utf8.h"
#include "tool/dialog/FrontEnd.h"

// X11's headers (reached through fl_draw.H) define Button1 and Button2 as mouse-button numbers;
// here they are the form's two buttons.
#undef Button1
#undef Button2

namespace {

Fl_Color Rgb(const TRgb& c) {
  return fl_rgb_color(static_cast<uchar>(c.r), static_cast<uchar>(c.g), static_cast<uchar>(c.b));
}

// Alt plus the letter that follows "&" in a button text ("ＯＫ (&Y)" gives Alt+Y).
int AltShortcut(const std::u16string& text) {
  const size_t amp = text.find(u'&');
  if (amp == std::u16string::npos || amp + 1 >= text.size() || text[amp + 1] > 0x7F) return 0;
  return FL_ALT | std::tolower(static_cast<int>(text[amp + 1]));
}

void Press(TDialog& dialog, TRole role) {
  if (dialog.onPress) dialog.onPress(role);
}

// A button's data is its row of the layout; its window's data is the dialog.
void CallPressed(Fl_Widget* button, void* row) {
  Press(*static_cast<TDialog*>(button->window()->user_data()),
        static_cast<const TControlDesc*>(row)->role);
}

void CallCancel(Fl_Widget*, void* dialog) {
  Press(*static_cast<TDialog*>(dialog), TRole::Cancel);
}

// A control's window's data is the dialog.
void CallChanged(Fl_Widget* control, void*) {
  const TDialog& dialog = *static_cast<TDialog*>(control->window()->user_data());
  if (dialog.onChange) dialog.onChange();
}

// A label sized to its text, as a Windows label that sizes itself.
void BuildLabel(const TLabel& label, int bandTop) {
  const TFontDesc desc = LabelFont(label);
  const Fl_Font font = FontFor(desc.name);
  const int size = desc.pixels;
  const std::string text = ToUtf8(label.text);
  int w = 0, h = 0;
  fl_font(font, size);
  fl_measure(text.c_str(), w, h, 0);
  auto* box = new Fl_Box(label.left, label.top + bandTop, w, h);
  box->copy_label(text.c_str());
  box->labelfont(font);
  box->labelsize(size);
  box->align(FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_INSIDE);
}

}  // namespace

TDialog::TDialog(TSelection mode) {
  const TWindowDesc& win = WindowLayout();
  caption_ = ToUtf8(win.caption);
  window_ = std::make_unique<TDialogWindow>(win.clientWidth, win.clientHeight);
  window_->label(caption_.c_str(), caption_.c_str());
  window_->xclass("w317");
  window_->color(Rgb(win.background));
  // A fixed border: the window cannot be resized or maximised.
  window_->size_range(win.clientWidth, win.clientHeight, win.clientWidth, win.clientHeight);
  // Widening the window for the preview pane moves and sizes nothing inside it.
  window_->resizable(nullptr);
  // FLTK calls the window's callback for the close box and for an unhandled Esc alike.
  window_->callback(CallCancel, this);

  // The bottom band that holds the buttons.
  const int bandTop = BandTop(TBand::Bottom);
  auto* band = new Fl_Box(FL_THIN_UP_BOX, 0, bandTop, win.clientWidth, win.bottomBandHeight, "");
  band->color(window_->color());

  std::vector<const Fl_Widget*> imeOff;
  for (const TControlDesc* c : ControlsInTabOrder(mode)) {
    Fl_Widget* w = Build(*c);
    w->position(w->x(), w->y() + BandTop(c->band));
    if (c->imeOff) imeOff.push_back(w);
    controls_[c->id] = w;
  }
  // The labels after every control: Tab never stops at them.
  for (const TControlDesc* c : ControlsInTabOrder(mode)) {
    for (const TLabel& label : c->labels) BuildLabel(label, BandTop(c->band));
  }
  // The preview pane, beyond the client area until it is opened.
  pane_ = new TPreviewPane();
  pane_->hide();
  window_->end();
  KeepImeOff(imeOff);
}

Fl_Widget* TDialog::Build(const TControlDesc& c) {
  const TWindowDesc& win = WindowLayout();
  const Fl_Font font = FontFor(win.font.name);
  const int size = win.font.pixels;
  const std::string text = ToUtf8(c.text);
  const TRect& r = c.rect;
  switch (c.kind) {
    case TControlKind::Edit: {
      auto* input = new Fl_Input(r.left, r.top, r.width, r.height);
      input->textfont(font);
      input->textsize(size);
      if (c.limit > 0) input->maximum_size(c.limit);
      // Every keystroke that changes the text.
      input->when(FL_WHEN_CHANGED);
      input->callback(CallChanged);
      return input;
    }
    case TControlKind::DropDown: {
      auto* list = new TDropDown(r.left, r.top, r.width, r.height);
      list->textfont(font);
      list->textsize(size);
      list->SetItems(c.items);
      list->callback(CallChanged);
      return list;
    }
    case TControlKind::RadioGroup: {
      auto* group = new TRadioGroup(c, font, size);
      group->callback(CallChanged);
      return group;
    }
    case TControlKind::CheckBox: {
      auto* box = new Fl_Check_Button(r.left, r.top, r.width, r.height);
      box->copy_label(text.c_str());
      box->labelfont(font);
      box->labelsize(size);
      box->callback(CallChanged);
      return box;
    }
    case TControlKind::Memo: {
      memoText_ = std::make_unique<Fl_Text_Buffer>();
      memoText_->text(ToUtf8(JoinedLines(c.items, u"\n")).c_str());
      auto* memo = new Fl_Text_Display(r.left, r.top, r.width, r.height);
      memo->color(Rgb(win.memoBackground));
      memo->textfont(font);
      memo->textsize(size);
      // A vertical scroll bar only: a long line is cut at the edge rather than scrolled to.
      memo->scrollbar_align(FL_ALIGN_RIGHT);
      // Last: attaching the text lays out the lines and scroll bars with the settings above.
      memo->buffer(memoText_.get());
      // Read-only and not a Tab stop: a widget without visible focus is skipped by Tab.
      memo->clear_visible_focus();
      return memo;
    }
    case TControlKind::StatusLine: {
      // A flat box repaints its own background, so a shorter text leaves nothing behind.
      auto* status = new Fl_Box(FL_FLAT_BOX, r.left, r.top, r.width, r.height, nullptr);
      status->color(Rgb(win.background));
      status->labelfont(font);
      status->labelsize(size);
      status->align(FL_ALIGN_CENTER | FL_ALIGN_INSIDE);
      status->copy_label(text.c_str());
      return status;
    }
    case TControlKind::Button: {
      const bool ok = c.role == TRole::Ok;
      Fl_Button* button = nullptr;
      if (ok) {
        button = new Fl_Return_Button(r.left, r.top, r.width, r.height);
      } else {
        button = new TPushButton(r.left, r.top, r.width, r.height);
      }
      button->copy_label(text.c_str());
      button->labelfont(font);
      button->labelsize(size);
      button->shortcut(AltShortcut(c.text));
      button->callback(CallPressed, const_cast<TControlDesc*>(&c));
      return button;
    }
  }
  return nullptr;
}

void TDialog::ShowPane(bool open) {
  const TWindowDesc& win = WindowLayout();
  const int width = ClientWidth(open);
  TDialogWindow& w = *window_;
  w.size_range(width, win.clientHeight, width, win.clientHeight);
  open ? pane_->show() : pane_->hide();
  // The work area of the screen the window stands on (Xvfb and most desktops: the whole screen).
  int sx, sy, sw, sh;
  Fl::screen_work_area(sx, sy, sw, sh, w.x(), w.y());
  TRect r{w.x(), w.y(), width, win.clientHeight};
  if (open) r = PulledOnScreen(r, {sx, sy, sw, sh});
  w.resize(r.left, r.top, r.width, r.height);
}
