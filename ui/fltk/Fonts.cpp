#include "Fonts.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <iterator>

namespace {

struct TFontMap {
  const char16_t* layoutName;
  // An Xft family name. The leading space is FLTK's "regular" style marker: without it a name
  // that starts with "I" would be read as italic.
  const char* xftName;
};

// Tahoma is a proportional sans-serif font: IPA P Gothic is a proportional Japanese sans-serif.
// "ＭＳ ゴシック" is a fixed-pitch Japanese Gothic, and so is IPA Gothic.
const TFontMap kFonts[] = {
    {u"Tahoma", " IPAPGothic"},
    {u"ＭＳ ゴシック", " IPAGothic"},
};

Fl_Font Slot(size_t index) {
  return static_cast<Fl_Font>(FL_FREE_FONT + index);
}

}  // namespace

void InstallFonts(const std::u16string& windowFont) {
  // Measuring texts with Xft needs the display.
  fl_open_display();
  for (size_t i = 0; i < std::size(kFonts); ++i) Fl::set_font(Slot(i), kFonts[i].xftName);
  Fl::set_font(FL_HELVETICA, FontFor(windowFont));
}

Fl_Font FontFor(const std::u16string& layoutName) {
  for (size_t i = 0; i < std::size(kFonts); ++i) {
    if (layoutName == kFonts[i].layoutName) return Slot(i);
  }
  // InstallFonts made FLTK's default font the window's font.
  return FL_HELVETICA;
}
