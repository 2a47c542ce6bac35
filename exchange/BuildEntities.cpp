// The list builders: a tool adds entities to the model itself, exactly as the reader would have
// added them, so that the re-emission operations can write them out afterwards.
//
// Every builder refuses degenerate geometry by adding nothing (the list's count tells the caller)
// and replaces out-of-range codes. The plain form stamps the pending w_ attribute on the new
// element; the explicit form runs the plain one and then overwrites the new element's attribute
// with the caller's record.
#include <cmath>

#include "../helpers/Tolerances.h"
#include "HostRules.h"
#include "JwwGaibu.h"

namespace {

// Coincident points, zero radii and zero directions are decided on the double tolerance, so a
// value given as 1e-10 lies exactly on it (a radius of 1e-10 is zero); differences of
// coordinates are taken in extended precision.
bool IsZero(long double v) {
  return std::fabs(v) <= kTolDouble;
}

bool SamePoint(double x1, double y1, double x2, double y2) {
  return std::fabs(static_cast<long double>(x2) - x1) < kTolDouble &&
         std::fabs(static_cast<long double>(y2) - y1) < kTolDouble;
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
  return ar > kTolDouble && ari > kTolDouble &&
         static_cast<long double>(ari) < ar - static_cast<long double>(kTolDouble) && !IsZero(ah);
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

// The explicit forms run the plain form `add` and give the element it added, if any, the caller's
// attribute record. The record is copied first: it may be an element of the very list that the
// new entity makes grow.
template <typename T, typename Add>
void Stamped(const TJwwEntAttr& at, std::vector<T>& list, const int& count, Add add) {
  const TJwwEntAttr copy = at;
  const int before = count;
  add();
  if (count > before) list[static_cast<size_t>(count) - 1].att = copy;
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
  if (ar <= kTolDouble) return;
  TJwwEntCircle& e = AddEnt(kCircle, EntCirc, EntCircN);
  e.cx = ax;
  e.cy = ay;
  e.cr = ar;
}

void TJGdata::A_Arc(double ax, double ay, double ar, double asa, double aea, double ah,
                    double aka) {
  if (ar <= kTolDouble) return;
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
  SetPendingTextType(e);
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
  const std::u16string text =
      StripSpaces(m).empty() ? FloatToText(DimensionLength(lx1, ly1, lx2, ly2)) : m;
  TJwwEntDim& e = AddEnt(kDim, EntDim, EntDimN);
  SetEntAttr(e.lin.att);
  e.lin.x1 = lx1;
  e.lin.y1 = ly1;
  e.lin.x2 = lx2;
  e.lin.y2 = ly2;
  SetEntAttr(e.txt.att);
  e.txt.no = 2;  // a dimension's text is always a "cs" text
  SetPendingTextType(e.txt);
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
  if (ar <= kTolDouble || IsZero(ah)) return;
  if (acod != 0 && acod != 5 && acod != 100 && acod != -1) return;
  SetDisc(AddEnt(kSolidC, EntSldC, EntSldCN), w_SlCol, ax, ay, ar, ah, aka, asa, ada, acod);
}

void TJGdata::A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int acod) {
  if (ar <= kTolDouble || IsZero(ah)) return;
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

void TJGdata::A_Line(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2) {
  Stamped(at, EntLine, EntLineN, [&] { A_Line(ax1, ay1, ax2, ay2); });
}

void TJGdata::A_Ten(const TJwwEntAttr& at, double ax, double ay) {
  Stamped(at, EntPnt, EntPntN, [&] { A_Ten(ax, ay); });
}

void TJGdata::A_Mark(const TJwwEntAttr& at, double ax, double ay, double abai, double aang,
                     int acod) {
  Stamped(at, EntMark, EntMarkN, [&] { A_Mark(ax, ay, abai, aang, acod); });
}

void TJGdata::A_Circle(const TJwwEntAttr& at, double ax, double ay, double ar) {
  Stamped(at, EntCirc, EntCircN, [&] { A_Circle(ax, ay, ar); });
}

void TJGdata::A_Arc(const TJwwEntAttr& at, double ax, double ay, double ar, double asa, double aea,
                    double ah, double aka) {
  Stamped(at, EntArc, EntArcN, [&] { A_Arc(ax, ay, ar, asa, aea, ah, aka); });
}

void TJGdata::A_Text(const TJwwEntAttr& at, int ano, double ax1, double ay1, double ax2, double ay2,
                     const std::u16string& am) {
  Stamped(at, EntText, EntTextN, [&] { A_Text(ano, ax1, ay1, ax2, ay2, am); });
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
  if (IsNumberedTextType(e.txt.cn)) e.txt.att.Col = Mojisyu[e.txt.cn].col;
}

void TJGdata::A_Solid2(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2) {
  Stamped(at, EntSld2, EntSld2N, [&] { A_Solid2(ax1, ay1, ax2, ay2); });
}

void TJGdata::A_Solid3(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3) {
  Stamped(at, EntSld3, EntSld3N, [&] { A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3); });
}

void TJGdata::A_Solid4(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3, double ax4, double ay4) {
  // A reduced solid is a triangle; the record goes to whichever solid was added.
  Stamped(at, EntSld3, EntSld3N, [&] {
    Stamped(at, EntSld4, EntSld4N, [&] { A_Solid4(ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4); });
  });
}

void TJGdata::A_SolidC(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, int acod) {
  Stamped(at, EntSldC, EntSldCN, [&] { A_SolidC(ax, ay, ar, ah, aka, asa, ada, acod); });
}

void TJGdata::A_SolidD(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, int acod) {
  Stamped(at, EntSldE, EntSldEN, [&] { A_SolidD(ax, ay, ar, ah, aka, asa, ada, acod); });
}

void TJGdata::A_SolidO(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, double ari) {
  Stamped(at, EntSldO, EntSldON, [&] { A_SolidO(ax, ay, ar, ah, aka, asa, ada, ari); });
}

void TJGdata::A_SolidG(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, double ari) {
  Stamped(at, EntSldG, EntSldGN, [&] { A_SolidG(ax, ay, ar, ah, aka, asa, ada, ari); });
}
