// The dialog's fonts on X11. The layout names Windows fonts; here each maps to an installed font
// that holds both Latin and Japanese glyphs, because FLTK's Xft drawing takes every glyph of a
// text from one font and does not fall back to another.
#pragma once

#include <FL/Enumerations.H>

#include <string>

// Opens the display, registers the fonts and makes the window's font (a layout name) FLTK's
// default one, FL_HELVETICA, so that the message boxes draw Japanese too. Call once at start.
void InstallFonts(const std::u16string& windowFont);
// The FLTK font for a font name of the layout; the window's font for an unknown name.
Fl_Font FontFor(const std::u16string& layoutName);
// Whether a font family of that name is installed (fontconfig, any of the family's languages).
bool FontInstalled(const std::u16string& family);
// The FLTK font for a face: a font of the layout by its mapping, any other installed one by its
// own name.
Fl_Font FaceFont(const std::u16string& face);
