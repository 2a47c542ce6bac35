// A choose-only drop-down list: an Fl_Choice that owns its item texts and can show "no
// selection". Up and Down change the selection, as they do in a Windows drop-down list, and call
// the callback as a choice with the mouse does.
#pragma once

#include <FL/Fl_Choice.H>
#include <FL/Fl_Menu_Item.H>

#include <string>
#include <vector>

class TDropDown : public Fl_Choice {
 public:
  TDropDown(int x, int y, int w, int h);

  // Replaces the items; afterwards nothing is selected.
  void SetItems(const std::vector<std::u16string>& items);
  int handle(int event) override;

 private:
  // The menu array points into these texts, so both live as long as the list.
  std::vector<std::string> texts_;
  std::vector<Fl_Menu_Item> entries_;
};
