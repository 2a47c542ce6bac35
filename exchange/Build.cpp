// The pending attribute of the list builders: the public setters of the w_ state that A_Line and
// its siblings stamp on every entity they add. Out-of-range values are replaced, never refused,
// so a builder always finds a usable attribute.
#include "HostRules.h"
#include "JwwGaibu.h"

void TJGdata::A_LGrp(int lgrp) {
  w_LGrp = lgrp;
}

void TJGdata::A_Lay(int lay) {
  w_Lay = lay;
}

void TJGdata::A_Col(int col, int mode) {
  if (mode == 1) col = GetColorItems(col);
  w_Col = col;
  aCol = GetColorDisp(col);
}

void TJGdata::A_Ltp(int ltp, int mode) {
  if (mode == 1) ltp = GetLtypeItems(ltp);
  w_Ltp = ltp;
}

void TJGdata::A_Wid(int wid) {
  if (wid == -1) wid = CurWid;
  if (wid < 0 || wid > 30000) wid = 0;
  w_Wid = wid;
}

void TJGdata::A_Mjs(int mjs, double mw, double mh, double md, int col, int mode) {
  if (mode == 1) col = GetColorItems(col);
  TJwwMojisyu size{mw, mh, md, col};
  ReplaceOutOfRangeTextType(*this, mjs, size);
  // The sizes are kept for a numbered type too; a later free type falls back on nothing else.
  SetFreeSize(size);
  w_Mjs = mjs;
  aCol = GetColorDisp(size.col);
}

void TJGdata::A_Mbs(int mbs) {
  w_Mbs = (mbs < 0 || mbs > 8) ? 0 : mbs;
}

void TJGdata::A_Font(const std::u16string& fnt) {
  w_Font = (fnt.empty() || fnt == u"<>") ? CurFont : fnt;
}

void TJGdata::A_PCol(int col, int mode) {
  if (mode == 1) col = GetColorItems(col);
  w_PtCol = col;
  aCol = GetColorDisp(col);
}

void TJGdata::A_SCol(int col) {
  if (col < 0 || col > 16777215) col = 0;
  w_SlCol = col;
  aSCol = col;
}

void TJGdata::A_SColRGB(int r, int g, int b) {
  auto component = [](int v) { return (v < 0 || v > 255) ? 0 : v; };
  const int v = RGBValue(component(r), component(g), component(b));
  w_SlCol = v;
  aSCol = v;
}

void TJGdata::A_Attr(int att) {
  // Bit 16 supersedes bit 8, as "z5" supersedes "z4" in the records.
  int bits = att & (1 | 2 | 4 | 16);
  if ((att & 8) != 0 && (att & 16) == 0) bits |= 8;
  w_Attr = bits;
}
