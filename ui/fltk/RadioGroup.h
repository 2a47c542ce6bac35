// A titled group box with two radio buttons side by side, drawn as Windows draws a radio group:
// a frame with its title on the top edge. The group is a single Tab stop: Tab enters at the
// selected button and leaves the group; the arrow keys move the selection between the buttons.
// The group's callback runs whenever the user changes the selection, by key or by mouse.
#pragma once

#include <FL/Fl_Group.H>
#include <FL/Fl_Round_Button.H>

#include <vector>

#include "tool/dialog/Layout.h"

class TRadioGroup : public Fl_Group {
 public:
  // The group of the layout's row, one button per item where the layout places them; the
  // buttons use the group's label font.
  TRadioGroup(const TControlDesc& group, Fl_Font font, int fontPixels);

  // The selected item, or -1 when none is.
  int Index() const;
  void SetIndex(int index);

  int handle(int event) override;

 protected:
  void draw() override;

 private:
  std::vector<Fl_Round_Button*> buttons_;
};
