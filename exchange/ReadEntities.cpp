// Reading the exchange file: entity records and the records that group entities into polylines
// ("pl") and dimensions ("msg" + plain line + "cs" text); "#" ends either group.
//
// Every entity takes the attribute in force (w_ state) when it is read. Afterwards the one-entity
// values (attribute bits, indicated-point tie) are cleared, and every entity but a plain line also
// ends an open polyline or dimension.
#include <cmath>
#include <string_view>

#include "../helpers/Tolerances.h"
#include "HostRules.h"
#include "JwwGaibu.h"
#include "LineFields.h"
#include "TempReader.h"

namespace {

using TPoint = TTempReader::TPoint;

// Point k (from 1) of a solid record: fields 2k-1 and 2k.
TPoint SolidPoint(const TLineFields& f, int k) {
  return {f.F(2 * k - 1), f.F(2 * k)};
}

bool Same(const TPoint& a, const TPoint& b) {
  return std::fabs(a.x - b.x) <= kSolidCornerTol && std::fabs(a.y - b.y) <= kSolidCornerTol;
}

}  // namespace

void TJGdata::ResetAfterEntity(bool plainLine) {
  w_Attr = 0;
  w_IPNo = 0;
  if (plainLine) return;
  w_CrvFl = false;
  w_DimFl = false;
}

// ---- Grouping records ----

void TTempReader::PolylineStart(TJGdata& g, const TLineFields&) {
  ++g.w_CrvNo;
  g.w_CrvFl = true;
  g.w_DimFl = false;
}

void TTempReader::DimensionStart(TJGdata& g, const TLineFields&) {
  g.w_DimFl = true;
  g.w_CrvFl = false;
}

void TTempReader::GroupEnd(TJGdata& g, const TLineFields&) {
  g.w_CrvFl = false;
  g.w_DimFl = false;
}

// ---- Entities ----

void TTempReader::Circle(TJGdata& g, const TLineFields& f) {
  TJwwEntCircle& e = g.AddEnt(kCircle, g.EntCirc, g.EntCircN);
  e.cx = f.F(1);
  e.cy = f.F(2);
  e.cr = f.F(3);
  g.ResetAfterEntity(false);
}

void TTempReader::Arc(TJGdata& g, const TLineFields& f) {
  TJwwEntArc& e = g.AddEnt(kArc, g.EntArc, g.EntArcN);
  e.cx = f.F(1);
  e.cy = f.F(2);
  e.cr = f.F(3);
  e.sa = f.F(4);
  e.ea = f.F(5);
  e.he = f.F(6);
  e.ka = f.F(7);
  g.ResetAfterEntity(false);
}

void TTempReader::FillText(TJGdata& g, TJwwEntText& t, int no, const TLineFields& f) {
  t.no = no;
  g.SetPendingTextType(t);
  t.x1 = f.F(1);
  t.y1 = f.F(2);
  t.x2 = f.F(3);
  t.y2 = f.F(4);
  t.st = f[5];
}

void TTempReader::Text(TJGdata& g, const TLineFields& f) {
  const int no = TextKindOfCode(f[0]);
  if (no == 2 && g.w_DimFl) {
    // The "cs" text completes an open dimension with the line kept for it.
    TJwwEntDim& d = g.AddEnt(kDim, g.EntDim, g.EntDimN);
    d.lin = g.EntSunLine;
    d.lin.CrvNo = 0;
    g.SetEntAttr(d.txt.att);
    FillText(g, d.txt, no, f);
  } else {
    FillText(g, g.AddEnt(kText, g.EntText, g.EntTextN), no, f);
  }
  g.ResetAfterEntity(false);
}

void TTempReader::Point(TJGdata& g, const TLineFields& f) {
  TJwwEntPnt& e = g.AddEnt(kPoint, g.EntPnt, g.EntPntN);
  e.att.Col = g.w_PtCol;
  e.px = f.F(1);
  e.py = f.F(2);
  g.ResetAfterEntity(false);
}

void TTempReader::Mark(TJGdata& g, const TLineFields& f) {
  TJwwEntMark& e = g.AddEnt(kMark, g.EntMark, g.EntMarkN);
  e.att.Col = g.w_PtCol;
  e.px = f.F(1);
  e.py = f.F(2);
  e.bai = f.F(3);
  e.ang = f.F(4);
  e.cod = f.I(5);
  g.ResetAfterEntity(false);
}

void TTempReader::Block(TJGdata& g, const TLineFields& f) {
  TJwwEntBlk& e = g.AddEnt(kBlock, g.EntBlk, g.EntBlkN);
  e.px = f.F(1);
  e.py = f.F(2);
  e.nam = f[3];
  g.ResetAfterEntity(false);
}

// ---- Solids ----

void TTempReader::AddSolid2(TJGdata& g, const TPoint& p1, const TPoint& p2) {
  TJwwEntSld2& e = g.AddEnt(kSolid2, g.EntSld2, g.EntSld2N);
  e.Color = g.w_SlCol;
  e.x1 = p1.x;
  e.y1 = p1.y;
  e.x2 = p2.x;
  e.y2 = p2.y;
  g.ResetAfterEntity(false);
}

void TTempReader::AddSolid3(TJGdata& g, const TPoint& p1, const TPoint& p2, const TPoint& p3) {
  TJwwEntSld3& e = g.AddEnt(kSolid3, g.EntSld3, g.EntSld3N);
  e.Color = g.w_SlCol;
  e.x1 = p1.x;
  e.y1 = p1.y;
  e.x2 = p2.x;
  e.y2 = p2.y;
  e.x3 = p3.x;
  e.y3 = p3.y;
  g.ResetAfterEntity(false);
}

void TTempReader::AddSolid4(TJGdata& g, const TPoint& p1, const TPoint& p2, const TPoint& p3,
                            const TPoint& p4) {
  TJwwEntSld4& e = g.AddEnt(kSolid4, g.EntSld4, g.EntSld4N);
  e.Color = g.w_SlCol;
  e.x1 = p1.x;
  e.y1 = p1.y;
  e.x2 = p2.x;
  e.y2 = p2.y;
  e.x3 = p3.x;
  e.y3 = p3.y;
  e.x4 = p4.x;
  e.y4 = p4.y;
  g.ResetAfterEntity(false);
}

void TTempReader::Solid2(TJGdata& g, const TLineFields& f) {
  AddSolid2(g, SolidPoint(f, 1), SolidPoint(f, 2));
}

// A solid with coincident corners is stored as the simpler solid of its distinct corners.
void TTempReader::Solid3(TJGdata& g, const TLineFields& f) {
  const TPoint p1 = SolidPoint(f, 1), p2 = SolidPoint(f, 2), p3 = SolidPoint(f, 3);
  if (Same(p1, p2)) {
    AddSolid2(g, p1, p3);
  } else if (Same(p2, p3)) {
    AddSolid2(g, p1, p2);
  } else {
    AddSolid3(g, p1, p2, p3);
  }
}

void TTempReader::Solid4(TJGdata& g, const TLineFields& f) {
  const TPoint p1 = SolidPoint(f, 1), p2 = SolidPoint(f, 2), p3 = SolidPoint(f, 3),
               p4 = SolidPoint(f, 4);
  if (Same(p1, p2) && Same(p1, p3)) {
    AddSolid2(g, p1, p4);
  } else if (Same(p2, p3) && Same(p2, p4)) {
    AddSolid2(g, p1, p2);
  } else if (Same(p1, p2) && Same(p3, p4)) {
    AddSolid2(g, p1, p3);
  } else if (Same(p4, p1) || Same(p4, p2) || Same(p4, p3)) {
    AddSolid3(g, p1, p2, p3);
  } else if (Same(p3, p1) || Same(p3, p2)) {
    AddSolid3(g, p1, p2, p4);
  } else if (Same(p2, p1)) {
    AddSolid3(g, p1, p3, p4);
  } else {
    AddSolid4(g, p1, p2, p3, p4);
  }
}

namespace {

template <typename T>
void FillCircularSolid(T& e, int color, const TLineFields& f) {
  e.Color = color;
  e.cx = f.F(1);
  e.cy = f.F(2);
  e.cr = f.F(3);
  e.he = f.F(4);
  e.ka = f.F(5);
  e.sa = f.F(6);
  e.da = f.F(7);
}

}  // namespace

void TTempReader::SolidC(TJGdata& g, const TLineFields& f) {
  TJwwEntSldC& e = g.AddEnt(kSolidC, g.EntSldC, g.EntSldCN);
  FillCircularSolid(e, g.w_SlCol, f);
  e.fl = f.I(8);
  g.ResetAfterEntity(false);
}

void TTempReader::SolidE(TJGdata& g, const TLineFields& f) {
  TJwwEntSldC& e = g.AddEnt(kSolidE, g.EntSldE, g.EntSldEN);
  FillCircularSolid(e, g.w_SlCol, f);
  e.fl = f.I(8);
  g.ResetAfterEntity(false);
}

void TTempReader::SolidO(TJGdata& g, const TLineFields& f) {
  TJwwEntSldD& e = g.AddEnt(kSolidO, g.EntSldO, g.EntSldON);
  FillCircularSolid(e, g.w_SlCol, f);
  e.ri = f.F(8);
  g.ResetAfterEntity(false);
}

void TTempReader::SolidG(TJGdata& g, const TLineFields& f) {
  TJwwEntSldD& e = g.AddEnt(kSolidG, g.EntSldG, g.EntSldGN);
  FillCircularSolid(e, g.w_SlCol, f);
  e.ri = f.F(8);
  g.ResetAfterEntity(false);
}

// ---- Plain lines ----

void TTempReader::PlainLine(TJGdata& g, const TLineFields& f) {
  if (g.w_DimFl) {
    // The line of an open dimension waits for its "cs" text; a second line replaces it.
    TJwwEntLine& s = g.EntSunLine;
    g.SetEntAttr(s.att);
    s.CrvNo = 0;
    s.x1 = f.F(0);
    s.y1 = f.F(1);
    s.x2 = f.F(2);
    s.y2 = f.F(3);
  } else {
    TJwwEntLine& e = g.AddEnt(kLine, g.EntLine, g.EntLineN);
    e.CrvNo = g.w_CrvFl ? g.w_CrvNo : 0;
    e.x1 = f.F(0);
    e.y1 = f.F(1);
    e.x2 = f.F(2);
    e.y2 = f.F(3);
  }
  g.ResetAfterEntity(true);
}
