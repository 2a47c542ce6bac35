// The preview pane on the right of the dialog: it paints the picture the form hands it, fitted to
// its picture area, and the caption line under it, or the message in place of the picture. It
// lives in the dialog's double-buffered window, so a repaint never flickers.
#pragma once

#include <FL/Fl_Widget.H>

#include "tool/picture/Picture.h"
// The pane's parts; included before any X11 header, whose macros (None, Button1 ...) would
// clash with the layout's names.
#include "tool/dialog/FrontEnd.h"

class TPreviewPane : public Fl_Widget {
 public:
  TPreviewPane();

  void SetPicture(const TPicture& picture);

 protected:
  void draw() override;

 private:
  void DrawPicture(int left, int top, int width, int height) const;
  void DrawMessage(int left, int top, int width, int height) const;

  TPicture picture_;
};
