#include "RadioGroup.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "Utf8.h"

namespace {

// The title sits on the frame's top edge, so the frame starts half a text line down.
int FrameTop(const Fl_Widget& w) {
  return w.y() + w.labelsize() / 2;
}

void CallGroup(Fl_Widget*, void* group) {
  static_cast<TRadioGroup*>(group)->do_callback();
}

}  // namespace

TRadioGroup::TRadioGroup(const TControlDesc& group, Fl_Font font, int fontPixels)
    : Fl_Group(group.rect.left, group.rect.top, group.rect.width, group.rect.height) {
  copy_label(ToUtf8(group.text).c_str());
  labelfont(font);
  labelsize(fontPixels);
  // draw() puts the title on the frame; an inside alignment keeps the window from drawing it a
  // second time as an outside label.
  align(FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE);
  for (size_t i = 0; i < group.items.size(); ++i) {
    const TRect r = RadioItemRect(group, i);
    auto* b = new Fl_Round_Button(r.left, r.top, r.width, r.height);
    b->type(FL_RADIO_BUTTON);
    b->copy_label(ToUtf8(group.items[i]).c_str());
    b->labelfont(font);
    b->labelsize(fontPixels);
    b->callback(CallGroup, this);
    buttons_.push_back(b);
  }
  end();
}

int TRadioGroup::Index() const {
  for (size_t i = 0; i < buttons_.size(); ++i) {
    if (buttons_[i]->value()) return static_cast<int>(i);
  }
  return -1;
}

void TRadioGroup::SetIndex(int index) {
  for (size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->value(static_cast<int>(i) == index ? 1 : 0);
  }
}

int TRadioGroup::handle(int event) {
  if (event == FL_FOCUS) {
    const int selected = Index();
    return buttons_[selected < 0 ? 0 : static_cast<size_t>(selected)]->take_focus();
  }
  if (event == FL_KEYBOARD && !Fl::event_state(FL_CTRL | FL_ALT | FL_META)) {
    const int key = Fl::event_key();
    // Tab is left to the window, which moves on to the next control after the group.
    if (key == FL_Tab) return 0;
    if (key == FL_Left || key == FL_Right || key == FL_Up || key == FL_Down) {
      const auto it = std::find(buttons_.begin(), buttons_.end(), Fl::focus());
      const int focused = it == buttons_.end() ? 0 : static_cast<int>(it - buttons_.begin());
      const int step = key == FL_Left || key == FL_Up ? -1 : 1;
      const int count = static_cast<int>(buttons_.size());
      const int next = (focused + step + count) % count;
      buttons_[static_cast<size_t>(next)]->take_focus();
      SetIndex(next);
      do_callback();
      return 1;
    }
  }
  return Fl_Group::handle(event);
}

void TRadioGroup::draw() {
  draw_box(FL_FLAT_BOX, x(), y(), w(), h(), parent()->color());
  draw_box(FL_ENGRAVED_FRAME, x(), FrameTop(*this), w(), h() - (FrameTop(*this) - y()), color());
  fl_font(labelfont(), labelsize());
  int textWidth = 0, textHeight = 0;
  fl_measure(label(), textWidth, textHeight, 0);
  const int textLeft = x() + 8;
  // The title interrupts the frame line, as on Windows.
  fl_color(parent()->color());
  fl_rectf(textLeft - 2, y(), textWidth + 4, textHeight);
  fl_color(labelcolor());
  fl_draw(label(), textLeft, y(), textWidth, textHeight, FL_ALIGN_LEFT | FL_ALIGN_TOP, nullptr, 0);
  draw_children();
}
