#include "Fonts.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <fontconfig/fontconfig.h>

#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Utf8.h"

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

// Whether fontconfig knows a family of that name, in any of its languages.
bool Installed(const std::string& family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* found = FcFontList(nullptr, pattern, objects);
  const bool any = found && found->nfont > 0;
  if (found) FcFontSetDestroy(found);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return any;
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

bool FontInstalled(const std::u16string& family) {
  return Installed(ToUtf8(family));
}

Fl_Font FaceFont(const std::u16string& face) {
  const Fl_Font mapped = FontFor(face);
  if (mapped != FL_HELVETICA) return mapped;
  // Each other face gets a slot after the layout's fonts, once; FLTK keeps the name's pointer,
  // whose leading space is its "regular" style marker.
  static std::map<std::u16string, Fl_Font> faces;
  static std::vector<std::unique_ptr<std::string>> names;
  const auto known = faces.find(face);
  if (known != faces.end()) return known->second;
  names.push_back(std::make_unique<std::string>(" " + ToUtf8(face)));
  const Fl_Font font = Slot(std::size(kFonts) + names.size() - 1);
  Fl::set_font(font, names.back()->c_str());
  return faces[face] = font;
}
