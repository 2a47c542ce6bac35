// The list builders: a tool adds entities to the model itself, exactly as the reader would have
// added them, so that the re-emission operations can write them out afterwards.
//
// Every builder refuses degenerate geometry by adding nothing (the list's count tells the caller)
// and replaces out-of-range codes. The plain form stamps the pending w_ attribute on the new
// element; the explicit form runs the plain one and then overwrites the new element's attribute
// with the caller's record.
#include <cmath>

#include "JwwGaibu.h"

namespace {

// Coincident points, zero radii and zero directions are decided on this absolute tolerance. It is
// the double nearest 1e-10, so a value given as 1e-10 lies exactly on it (a radius of 1e-10 is
// zero); differences of coordinates are taken in extended precision.
constexpr double kTol = 1e-10;

bool IsZero(long double v) {
  return std::fabs(v) <= kTol;
}

bool SamePoint(double x1, double y1, double x2, double y2) {
  return std::fabs(static_cast<long double>(x2) - x1) < kTol &&
         std::fabs(static_cast<long double>(y2) - y1) < kTol;
}

// Text type, base point and font of a new text: a numbered type brings the host's sizes and
// colour; a free type (or any other number) uses the pending free sizes and colour.
void SetTextType(TJwwEntText& t, const TJwwMojisyu (&types)[11], int mjs, double mw, double mh,
                 double md, int col, int mbs, const std::u16string& font) {
  t.cc = mbs;
  t.cn = mjs;
  if (mjs >= 1 && mjs <= 10) {
    t.mw = types[mjs].mw;
    t.mh = types[mjs].mh;
    t.md = types[mjs].md;
    t.att.Col = types[mjs].col;
  } else {
    t.mw = mw;
    t.mh = mh;
    t.md = md;
    t.att.Col = col;
  }
  t.fo = font;
}

// The length of a dimension line as its text: rounded half up to 10 decimals in extended
// precision, then written as a double.
std::u16string LengthText(double lx1, double ly1, double lx2, double ly2) {
  const double len = Distance(lx1, ly1, lx2, ly2);
  const long double step = 1e-10L;
  const long double rounded = std::trunc(len / step + 0.5L) * step;
  return FloatToText(static_cast<double>(rounded));
}

void SetDisc(TJwwEntSldC& e, int color, double ax, double ay, double ar, double ah, double aka,
             double asa, double ada, int acod) {
  e.Color = color;
  e.cx = ax;
  e.cy = ay;
  e.cr = ar;
  e.he = ah;
  e.ka = aka;
  e.sa = asa;
  e.da = ada;
  e.fl = acod;
}

// A ring needs a positive inner radius below the outer one.
bool ValidRing(double ar, double ah, double ari) {
  return ar > kTol && ari > kTol &&
         static_cast<long double>(ari) < ar - static_cast<long double>(kTol) && !IsZero(ah);
}

void SetRing(TJwwEntSldD& e, int color, double ax, double ay, double ar, double ah, double aka,
             double asa, double ada, double ari) {
  e.Color = color;
  e.cx = ax;
  e.cy = ay;
  e.cr = ar;
  e.he = ah;
  e.ka = aka;
  e.sa = asa;
  e.da = ada;
  e.ri = ari;
}

// The explicit forms: when the plain form added an element, that element takes the caller's
// attribute record.
template <typename T>
void StampLast(std::vector<T>& list, int countBefore, int countAfter, const TJwwEntAttr& at) {
  if (countAfter > countBefore) list[static_cast<size_t>(countAfter) - 1].att = at;
}

}  // namespace

// ---- Plain forms: the pending attribute ----

void TJGdata::A_Line(double ax1, double ay1, double ax2, double ay2) {
  if (SamePoint(ax1, ay1, ax2, ay2)) return;
  TJwwEntLine& e = AddEnt(kLine, EntLine, EntLineN);
  e.x1 = ax1;  // CrvNo stays 0: builders never make polylines
  e.y1 = ay1;
  e.x2 = ax2;
  e.y2 = ay2;
}

void TJGdata::A_Ten(double ax, double ay) {
  TJwwEntPnt& e = AddEnt(kPoint, EntPnt, EntPntN);
  e.att.Col = w_PtCol;
  e.px = ax;
  e.py = ay;
}

void TJGdata::A_Mark(double ax, double ay, double abai, double aang, int acod) {
  if (acod < -7 || acod > 11) acod = -3;
  if (IsZero(abai)) abai = 1;
  TJwwEntMark& e = AddEnt(kMark, EntMark, EntMarkN);
  e.att.Col = w_PtCol;
  e.px = ax;
  e.py = ay;
  e.bai = abai;
  e.ang = aang;
  e.cod = acod;
}

void TJGdata::A_Circle(double ax, double ay, double ar) {
  if (ar <= kTol) return;
  TJwwEntCircle& e = AddEnt(kCircle, EntCirc, EntCircN);
  e.cx = ax;
  e.cy = ay;
  e.cr = ar;
}

void TJGdata::A_Arc(double ax, double ay, double ar, double asa, double aea, double ah,
                    double aka) {
  if (ar <= kTol) return;
  if (IsZero(ah)) ah = 1;
  TJwwEntArc& e = AddEnt(kArc, EntArc, EntArcN);
  e.cx = ax;
  e.cy = ay;
  e.cr = ar;
  e.sa = asa;
  e.ea = aea;
  e.he = ah;
  e.ka = aka;
}

void TJGdata::A_Text(int ano, double ax1, double ay1, double ax2, double ay2,
                     const std::u16string& am) {
  if (IsZero(ax2) && IsZero(ay2)) return;
  if (StripSpaces(am).empty()) return;
  if (ano < 0 || ano > 9) ano = 0;
  TJwwEntText& e = AddEnt(kText, EntText, EntTextN);
  e.no = ano;
  SetTextType(e, Mojisyu, w_Mjs, w_MjsW, w_MjsH, w_MjsD, w_MjsC, w_Mbs, w_Font);
  e.x1 = ax1;
  e.y1 = ay1;
  e.x2 = ax2;
  e.y2 = ay2;
  e.st = am;  // the blank test only decides whether the text is added
}

void TJGdata::A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, const std::u16string& m) {
  if (SamePoint(lx1, ly1, lx2, ly2)) return;
  if (IsZero(tx2) && IsZero(ty2)) return;
  const std::u16string text = StripSpaces(m).empty() ? LengthText(lx1, ly1, lx2, ly2) : m;
  TJwwEntDim& e = AddEnt(kDim, EntDim, EntDimN);
  SetEntAttr(e.lin.att);
  e.lin.x1 = lx1;
  e.lin.y1 = ly1;
  e.lin.x2 = lx2;
  e.lin.y2 = ly2;
  SetEntAttr(e.txt.att);
  e.txt.no = 2;  // a dimension's text is always a "cs" text
  SetTextType(e.txt, Mojisyu, w_Mjs, w_MjsW, w_MjsH, w_MjsD, w_MjsC, w_Mbs, w_Font);
  e.txt.x1 = tx1;
  e.txt.y1 = ty1;
  e.txt.x2 = tx2;
  e.txt.y2 = ty2;
  e.txt.st = text;
}

void TJGdata::A_Solid2(double ax1, double ay1, double ax2, double ay2) {
  if (SamePoint(ax1, ay1, ax2, ay2)) return;
  TJwwEntSld2& e = AddEnt(kSolid2, EntSld2, EntSld2N);
  e.Color = w_SlCol;
  e.x1 = ax1;
  e.y1 = ay1;
  e.x2 = ax2;
  e.y2 = ay2;
}

void TJGdata::A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3) {
  if (SamePoint(ax1, ay1, ax2, ay2) || SamePoint(ax2, ay2, ax3, ay3) ||
      SamePoint(ax3, ay3, ax1, ay1)) {
    return;
  }
  TJwwEntSld3& e = AddEnt(kSolid3, EntSld3, EntSld3N);
  e.Color = w_SlCol;
  e.x1 = ax1;
  e.y1 = ay1;
  e.x2 = ax2;
  e.y2 = ay2;
  e.x3 = ax3;
  e.y3 = ay3;
}

void TJGdata::A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3,
                       double ax4, double ay4) {
  // A corner that meets its neighbour leaves a triangle; a corner that meets its diagonal
  // opposite leaves nothing that can be filled.
  if (SamePoint(ax2, ay2, ax1, ay1)) return A_Solid3(ax1, ay1, ax3, ay3, ax4, ay4);
  if (SamePoint(ax3, ay3, ax1, ay1)) return;
  if (SamePoint(ax4, ay4, ax1, ay1)) return A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3);
  if (SamePoint(ax3, ay3, ax2, ay2)) return A_Solid3(ax1, ay1, ax2, ay2, ax4, ay4);
  if (SamePoint(ax4, ay4, ax2, ay2)) return;
  if (SamePoint(ax4, ay4, ax3, ay3)) return A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3);
  TJwwEntSld4& e = AddEnt(kSolid4, EntSld4, EntSld4N);
  e.Color = w_SlCol;
  e.x1 = ax1;
  e.y1 = ay1;
  e.x2 = ax2;
  e.y2 = ay2;
  e.x3 = ax3;
  e.y3 = ay3;
  e.x4 = ax4;
  e.y4 = ay4;
}

void TJGdata::A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int acod) {
  if (ar <= kTol || IsZero(ah)) return;
  if (acod != 0 && acod != 5 && acod != 100 && acod != -1) return;
  SetDisc(AddEnt(kSolidC, EntSldC, EntSldCN), w_SlCol, ax, ay, ar, ah, aka, asa, ada, acod);
}

void TJGdata::A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int acod) {
  if (ar <= kTol || IsZero(ah)) return;
  if (acod != 0 && acod != 100) return;
  SetDisc(AddEnt(kSolidE, EntSldE, EntSldEN), w_SlCol, ax, ay, ar, ah, aka, asa, ada, acod);
}

void TJGdata::A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
  if (!ValidRing(ar, ah, ari)) return;
  SetRing(AddEnt(kSolidO, EntSldO, EntSldON), w_SlCol, ax, ay, ar, ah, aka, asa, ada, ari);
}

void TJGdata::A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
  if (!ValidRing(ar, ah, ari)) return;
  SetRing(AddEnt(kSolidG, EntSldG, EntSldGN), w_SlCol, ax, ay, ar, ah, aka, asa, ada, ari);
}

// ---- Explicit forms: the caller's attribute record ----
// The record is copied before the plain form runs: it may be an element of a list that the new
// entity makes grow.

void TJGdata::A_Line(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2) {
  const TJwwEntAttr copy = at;
  const int n = EntLineN;
  A_Line(ax1, ay1, ax2, ay2);
  StampLast(EntLine, n, EntLineN, copy);
}

void TJGdata::A_Ten(const TJwwEntAttr& at, double ax, double ay) {
  const TJwwEntAttr copy = at;
  const int n = EntPntN;
  A_Ten(ax, ay);
  StampLast(EntPnt, n, EntPntN, copy);
}

void TJGdata::A_Mark(const TJwwEntAttr& at, double ax, double ay, double abai, double aang,
                     int acod) {
  const TJwwEntAttr copy = at;
  const int n = EntMarkN;
  A_Mark(ax, ay, abai, aang, acod);
  StampLast(EntMark, n, EntMarkN, copy);
}

void TJGdata::A_Circle(const TJwwEntAttr& at, double ax, double ay, double ar) {
  const TJwwEntAttr copy = at;
  const int n = EntCircN;
  A_Circle(ax, ay, ar);
  StampLast(EntCirc, n, EntCircN, copy);
}

void TJGdata::A_Arc(const TJwwEntAttr& at, double ax, double ay, double ar, double asa, double aea,
                    double ah, double aka) {
  const TJwwEntAttr copy = at;
  const int n = EntArcN;
  A_Arc(ax, ay, ar, asa, aea, ah, aka);
  StampLast(EntArc, n, EntArcN, copy);
}

void TJGdata::A_Text(const TJwwEntAttr& at, int ano, double ax1, double ay1, double ax2, double ay2,
                     const std::u16string& am) {
  const TJwwEntAttr copy = at;
  const int n = EntTextN;
  A_Text(ano, ax1, ay1, ax2, ay2, am);
  StampLast(EntText, n, EntTextN, copy);
}

void TJGdata::A_Dim(const TJwwEntAttr& at, double lx1, double ly1, double lx2, double ly2,
                    double tx1, double ty1, double tx2, double ty2, const std::u16string& m) {
  const TJwwEntAttr copy = at;
  const int n = EntDimN;
  A_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, m);
  if (EntDimN == n) return;
  TJwwEntDim& e = EntDim[static_cast<size_t>(EntDimN) - 1];
  e.att = copy;
  e.lin.att = copy;
  e.txt.att = copy;
  // A numbered text type keeps its own colour; only a free type takes the caller's.
  if (e.txt.cn >= 1 && e.txt.cn <= 10) e.txt.att.Col = Mojisyu[e.txt.cn].col;
}

void TJGdata::A_Solid2(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2) {
  const TJwwEntAttr copy = at;
  const int n = EntSld2N;
  A_Solid2(ax1, ay1, ax2, ay2);
  StampLast(EntSld2, n, EntSld2N, copy);
}

void TJGdata::A_Solid3(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3) {
  const TJwwEntAttr copy = at;
  const int n = EntSld3N;
  A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3);
  StampLast(EntSld3, n, EntSld3N, copy);
}

void TJGdata::A_Solid4(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3, double ax4, double ay4) {
  const TJwwEntAttr copy = at;
  const int n3 = EntSld3N;
  const int n4 = EntSld4N;
  A_Solid4(ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4);
  // A reduced solid is a triangle; the record goes to whichever solid was added.
  StampLast(EntSld3, n3, EntSld3N, copy);
  StampLast(EntSld4, n4, EntSld4N, copy);
}

void TJGdata::A_SolidC(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, int acod) {
  const TJwwEntAttr copy = at;
  const int n = EntSldCN;
  A_SolidC(ax, ay, ar, ah, aka, asa, ada, acod);
  StampLast(EntSldC, n, EntSldCN, copy);
}

void TJGdata::A_SolidD(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, int acod) {
  const TJwwEntAttr copy = at;
  const int n = EntSldEN;
  A_SolidD(ax, ay, ar, ah, aka, asa, ada, acod);
  StampLast(EntSldE, n, EntSldEN, copy);
}

void TJGdata::A_SolidO(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, double ari) {
  const TJwwEntAttr copy = at;
  const int n = EntSldON;
  A_SolidO(ax, ay, ar, ah, aka, asa, ada, ari);
  StampLast(EntSldO, n, EntSldON, copy);
}

void TJGdata::A_SolidG(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, double ari) {
  const TJwwEntAttr copy = at;
  const int n = EntSldGN;
  A_SolidG(ax, ay, ar, ah, aka, asa, ada, ari);
  StampLast(EntSldG, n, EntSldGN, copy);
}
