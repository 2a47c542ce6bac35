// The output buffer and the attribute commands of the writer.
//
// Every command appends whole records to t_Mem through SendMem; nothing reaches the file before
// SaveTempFile. The attribute commands keep the output short: each remembers in its w_ field the
// value it last wrote and writes again only when the value changes or its w_Flg flag asks for a
// record. After S_Init every flag is set, so the first command of each kind always writes.
// A record that would carry a number that is not finite is not written: the reader would take
// "INF" or "NAN" as 0.
#include <cmath>
#include <cstdint>

#include "HostRules.h"
#include "JwwGaibu.h"

namespace {
// Upper-case hexadecimal without leading zeros, as the host expects layer groups and layers.
// A negative number shows its 32-bit two's complement.
std::u16string HexText(int value) {
  static const char16_t kDigits[] = u"0123456789ABCDEF";
  uint32_t v = static_cast<uint32_t>(value);
  std::u16string s;
  do {
    s.insert(s.begin(), kDigits[v % 16]);
    v /= 16;
  } while (v != 0);
  return s;
}
}  // namespace

void TJGdata::S_Init() {
  w_FlgLGrp = w_FlgLay = w_FlgCol = w_FlgLtp = w_FlgWid = true;
  w_FlgMjs = w_FlgMbs = w_FlgFont = w_FlgPCol = w_FlgSCol = true;
  w_LGrp = kInitialLGrp;
  w_Lay = kInitialLay;
  w_Col = kInitialCol;
  w_Ltp = kInitialLtp;
  w_Wid = kInitialWid;
  w_Mjs = kInitialMjs;
  SetFreeSize(kInitialFreeSize);
  w_Mbs = 0;
  w_Font = kJwwDefaultFont;
  w_PtCol = 1;
  w_SlCol = 0;
}

void TJGdata::SendMem(const std::u16string& s) {
  ++t_MemN;
  GrowList(t_Mem, t_MemN);
  t_Mem[static_cast<size_t>(t_MemN) - 1] = s;
}

void TJGdata::S_Comment(const std::u16string& s) {
  SendMem(u"h#" + s);
}

void TJGdata::S_Area() {
  for (double v : {AreaX1, AreaY1, AreaX2, AreaY2})
    if (!std::isfinite(v)) return;
  SendMem(u"hn " + FloatToText(AreaX1) + u" " + FloatToText(AreaY1) + u" " + FloatToText(AreaX2) +
          u" " + FloatToText(AreaY2));
}

void TJGdata::S_LGrp(int lgrp) {
  if (!w_FlgLGrp && lgrp == w_LGrp) return;
  SendMem(u"lg" + HexText(lgrp));
  w_LGrp = lgrp;
  w_FlgLGrp = false;
  // A layer number means nothing without its group, so the next layer record is always written.
  w_FlgLay = true;
}

void TJGdata::S_Lay(int lay) {
  if (!w_FlgLay && lay == w_Lay) return;
  SendMem(u"ly" + HexText(lay));
  w_Lay = lay;
  w_FlgLay = false;
}

void TJGdata::S_Col(int col, int mode) {
  if (mode == 1) col = GetColorItems(col);
  if (!w_FlgCol && col == w_Col) return;
  SendMem(u"lc" + IntToText(col));
  w_Col = col;
  w_FlgCol = false;
  w_FlgSCol = false;
}

void TJGdata::S_Ltp(int ltp, int mode) {
  if (mode == 1) ltp = GetLtypeItems(ltp);
  if (!w_FlgLtp && ltp == w_Ltp) return;
  SendMem(u"lt" + IntToText(ltp));
  w_Ltp = ltp;
  w_FlgLtp = false;
}

void TJGdata::S_Wid(int wid) {
  // A host that sent no width record does not take one back.
  if (!WidF) return;
  if (wid == -1) wid = CurWid;
  if (wid < 0 || wid > 30000) wid = 0;
  if (!w_FlgWid && wid == w_Wid) return;
  SendMem(u"lw" + IntToText(wid));
  w_Wid = wid;
  w_FlgWid = false;
}

void TJGdata::S_Mjs(int mjs, double mw, double mh, double md, int col, int mode) {
  if (mode == 1) col = GetColorItems(col);
  TJwwMojisyu size{mw, mh, md, col};
  ReplaceOutOfRangeTextType(*this, mjs, size);
  if (mjs == 0 && !(std::isfinite(size.mw) && std::isfinite(size.mh) && std::isfinite(size.md))) {
    return;
  }
  const bool freeChanged = mjs == 0 && (size.mw != w_MjsW || size.mh != w_MjsH ||
                                        size.md != w_MjsD || size.col != w_MjsC);
  if (!w_FlgMjs && mjs == w_Mjs && !freeChanged) return;
  if (mjs == 0) {
    SendMem(u"cn0 " + FloatToText(size.mw) + u" " + FloatToText(size.mh) + u" " +
            FloatToText(size.md) + u" " + FloatToText(static_cast<double>(size.col)));
    SetFreeSize(size);
  } else {
    // Also for a number the host itself sent outside 1..10: it gets back what it gave.
    SendMem(u"cn" + IntToText(mjs));
  }
  w_Mjs = mjs;
  w_FlgMjs = false;
}

void TJGdata::S_Mbs(int mbs) {
  if (mbs < 0 || mbs > 8) mbs = 0;
  if (!w_FlgMbs && mbs == w_Mbs) return;
  SendMem(u"cc" + IntToText(mbs));
  w_Mbs = mbs;
  w_FlgMbs = false;
}

void TJGdata::S_Font(const std::u16string& fnt) {
  const std::u16string& f = (fnt.empty() || fnt == u"<>") ? CurFont : fnt;
  if (!w_FlgFont && f == w_Font) return;
  SendMem(u"cn\"$" + f);
  w_Font = f;
  w_FlgFont = false;
}

void TJGdata::S_PCol(int col, int mode) {
  if (mode == 1) col = GetColorItems(col);
  if (!w_FlgPCol && col == w_PtCol) return;
  SendMem(u"pn" + IntToText(col));
  w_PtCol = col;
  w_FlgPCol = false;
}

void TJGdata::S_SCol(int col) {
  if (col < 0 || col > 0xFFFFFF) col = 0;
  // The value belongs to colour 10; under any other colour the record must select 10 again.
  if (!w_FlgCol && w_Col == 10 && !w_FlgSCol && col == w_SlCol) return;
  SendMem(u"lc10 " + IntToText(col));
  w_SlCol = col;
  w_FlgSCol = false;
  w_Col = 10;
  w_FlgCol = false;
}

void TJGdata::S_SColRGB(int r, int g, int b) {
  auto component = [](int c) { return (c < 0 || c > 255) ? 0 : c; };
  S_SCol(RGBValue(component(r), component(g), component(b)));
}

void TJGdata::S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5) {
  if (at1) SendMem(u"z1");
  if (at2) SendMem(u"z2");
  if (at3) SendMem(u"z3");
  // "z5" supersedes "z4"; the host never gets both for one entity.
  if (at4 && !at5) SendMem(u"z4");
  if (at5) SendMem(u"z5");
}

void TJGdata::S_Attr(int att) {
  S_Attr((att & 1) != 0, (att & 2) != 0, (att & 4) != 0, (att & 8) != 0, (att & 16) != 0);
}

void TJGdata::S_Attr(int at1, int at2, int at3, int at4, int at5) {
  S_Attr(at1 != 0, at2 != 0, at3 != 0, at4 != 0, at5 != 0);
}

void TJGdata::StopJwwGaibu() {
  t_MemN = 0;
  // Swapping with an empty list really frees the storage; assigning {} would keep it.
  ReleaseList(t_Mem);
}
