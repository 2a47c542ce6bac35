#include "DropDown.h"

#include <FL/Fl.H>

#include "Utf8.h"

TDropDown::TDropDown(int x, int y, int w, int h) : Fl_Choice(x, y, w, h) {}

void TDropDown::SetItems(const std::vector<std::u16string>& items) {
  // The menu is built by hand rather than with add(): add() reads "/", "&" and "_" in a text as
  // menu syntax, while these texts are shown exactly as they are.
  std::vector<std::string> texts;
  for (const std::u16string& item : items) texts.push_back(ToUtf8(item));
  std::vector<Fl_Menu_Item> entries(texts.size() + 1, Fl_Menu_Item{});
  for (size_t i = 0; i < texts.size(); ++i) entries[i].label(texts[i].c_str());
  // Swapping vectors keeps each string where it is, so the labels stay valid.
  texts_.swap(texts);
  entries_.swap(entries);
  menu(entries_.data());
  value(-1);
  redraw();
}

int TDropDown::handle(int event) {
  if (event == FL_KEYBOARD && !Fl::event_state(FL_SHIFT | FL_CTRL | FL_ALT | FL_META)) {
    const int key = Fl::event_key();
    if (key == FL_Up || key == FL_Down) {
      const int count = size() - 1;  // size() counts the terminating item
      const int next = key == FL_Down ? value() + 1 : value() - 1;
      if (next >= 0 && next < count) {
        value(next);
        do_callback();
      }
      return 1;
    }
  }
  return Fl_Choice::handle(event);
}
