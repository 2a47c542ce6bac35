// Re-emission of single entities: one entity of a list is written back as attribute commands
// followed by its drawing command, each attribute either the entity's own or the caller's
// override.
//
// Order of the records, which the host relies on: layer group, layer, colour, line type, width,
// (texts: text type, base point, font), attribute bits, drawing record. The attribute commands
// write only what changed, and the bits must stand directly before the record they qualify.
// An override "keeps" the entity's own value when it is -1 (colours, line type, width, text
// base point) or outside 0..15 (layer group, layer).
#include "JwwGaibu.h"

namespace {

int Keep(int over, int own) {
  return over == -1 ? own : over;
}

void EmitLayer(TJGdata& g, const TJwwEntAttr& att, int a1, int a2) {
  g.S_LGrp((a1 >= 0 && a1 <= 15) ? a1 : att.LGrp);
  g.S_Lay((a2 >= 0 && a2 <= 15) ? a2 : att.Lay);
}

// Colour, line type and width of lines, circles, arcs and dimension lines.
void EmitPen(TJGdata& g, const TJwwEntAttr& att, int a3, int a4, int a5) {
  g.S_Col(Keep(a3, att.Col), 0);
  g.S_Ltp(Keep(a4, att.Ltp), 0);
  g.S_Wid(Keep(a5, att.Wid));
}

// Colour number 10 stands for the solid's own RGB value; the override 10 brings the caller's.
void EmitSolidColour(TJGdata& g, const TJwwEntAttr& att, int color, int a3, int rgb) {
  if (a3 == -1) {
    if (att.Col == 10) {
      g.S_SCol(color);
    } else {
      g.S_Col(att.Col, 0);
    }
  } else if (a3 == 10) {
    g.S_SCol(rgb);
  } else {
    g.S_Col(a3, 0);
  }
}

// A text colour override cannot be a numbered text type's colour, so it turns the text into a
// free-size type with the text's own sizes.
void EmitTextType(TJGdata& g, const TJwwEntText& t, int col, int cc) {
  if (col == -1) {
    g.S_Mjs(t.cn, t.mw, t.mh, t.md, t.att.Col, 0);
  } else {
    g.S_Mjs(0, t.mw, t.mh, t.md, col, 0);
  }
  g.S_Mbs(Keep(cc, t.cc));
  g.S_Font(t.fo);
}

template <typename T>
const T& At(const std::vector<T>& list, int i) {
  return list[static_cast<size_t>(i)];
}

}  // namespace

void TJGdata::S_EntLine(int i, int a1, int a2, int a3, int a4, int a5) {
  const TJwwEntLine& e = At(EntLine, i);
  EmitLayer(*this, e.att, a1, a2);
  EmitPen(*this, e.att, a3, a4, a5);
  S_Attr(e.att.Attr);
  S_Line(e.x1, e.y1, e.x2, e.y2);
}

void TJGdata::S_EntLine(int i, int j, int& cn, int a1, int a2, int a3, int a4, int a5) {
  const TJwwEntLine& e = At(EntLine, i);
  EmitLayer(*this, e.att, a1, a2);
  EmitPen(*this, e.att, a3, a4, a5);
  if (e.CrvNo > 0 && e.CrvNo != cn) {
    S_PLineStart();
    cn = e.CrvNo;
  }
  S_Attr(e.att.Attr);
  S_Line(e.x1, e.y1, e.x2, e.y2);
  // The group stays open while the next index position continues the same polyline.
  const int next = j + 1;
  if (next <= EntN - 1 && cn > 0) {
    const TJwwEntNo& n = At(EntNo, next);
    if (n.yn == kLine && At(EntLine, n.no).CrvNo == cn) return;
  }
  if (cn > 0) S_PLineEnd();
  cn = 0;
}

void TJGdata::S_EntCircle(int i, int a1, int a2, int a3, int a4, int a5) {
  const TJwwEntCircle& e = At(EntCirc, i);
  EmitLayer(*this, e.att, a1, a2);
  EmitPen(*this, e.att, a3, a4, a5);
  S_Attr(e.att.Attr);
  S_Circle(e.cx, e.cy, e.cr);
}

void TJGdata::S_EntArc(int i, int a1, int a2, int a3, int a4, int a5) {
  const TJwwEntArc& e = At(EntArc, i);
  EmitLayer(*this, e.att, a1, a2);
  EmitPen(*this, e.att, a3, a4, a5);
  S_Attr(e.att.Attr);
  S_Arc(e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka);
}

void TJGdata::S_EntTen(int i, int a1, int a2, int a3, int a5) {
  const TJwwEntPnt& e = At(EntPnt, i);
  EmitLayer(*this, e.att, a1, a2);
  S_PCol(Keep(a3, e.att.Col), 0);
  S_Wid(Keep(a5, e.att.Wid));
  S_Attr(e.att.Attr);
  S_Ten(e.px, e.py);
}

void TJGdata::S_EntMark(int i, int a1, int a2, int a3, int a5) {
  const TJwwEntMark& e = At(EntMark, i);
  EmitLayer(*this, e.att, a1, a2);
  S_PCol(Keep(a3, e.att.Col), 0);
  S_Wid(Keep(a5, e.att.Wid));
  S_Attr(e.att.Attr);
  S_Mark(e.px, e.py, e.bai, e.ang, e.cod);
}

void TJGdata::S_EntText(int i, int a1, int a2, int a3, int a4) {
  const TJwwEntText& e = At(EntText, i);
  EmitLayer(*this, e.att, a1, a2);
  EmitTextType(*this, e, a3, a4);
  S_Attr(e.att.Attr);
  S_Text(e.no, e.x1, e.y1, e.x2, e.y2, e.st);
}

void TJGdata::S_EntDim(int i, int a1, int a2, int a3, int a4, int a5, int a6, int a7) {
  // Three sources: placement and bits from the dimension, pen from its line, text type from its
  // text.
  const TJwwEntDim& e = At(EntDim, i);
  EmitLayer(*this, e.att, a1, a2);
  EmitPen(*this, e.lin.att, a3, a4, a5);
  EmitTextType(*this, e.txt, a6, a7);
  S_Attr(e.att.Attr);
  S_Dim(e.lin.x1, e.lin.y1, e.lin.x2, e.lin.y2, e.txt.x1, e.txt.y1, e.txt.x2, e.txt.y2, e.txt.st);
}

void TJGdata::S_EntSolid2(int i, int a1, int a2, int a3, int a4, int a5) {
  const TJwwEntSld2& e = At(EntSld2, i);
  EmitLayer(*this, e.att, a1, a2);
  EmitSolidColour(*this, e.att, e.Color, a3, a4);
  S_Wid(Keep(a5, e.att.Wid));
  S_Attr(e.att.Attr);
  S_Solid2(e.x1, e.y1, e.x2, e.y2);
}

void TJGdata::S_EntSolid3(int i, int a1, int a2, int a3, int a4) {
  const TJwwEntSld3& e = At(EntSld3, i);
  EmitLayer(*this, e.att, a1, a2);
  EmitSolidColour(*this, e.att, e.Color, a3, a4);
  S_Attr(e.att.Attr);
  S_Solid3(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3);
}

void TJGdata::S_EntSolid4(int i, int a1, int a2, int a3, int a4) {
  const TJwwEntSld4& e = At(EntSld4, i);
  EmitLayer(*this, e.att, a1, a2);
  EmitSolidColour(*this, e.att, e.Color, a3, a4);
  S_Attr(e.att.Attr);
  S_Solid4(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4);
}

void TJGdata::S_EntSolidC(int i, int a1, int a2, int a3, int a4) {
  const TJwwEntSldC& e = At(EntSldC, i);
  EmitLayer(*this, e.att, a1, a2);
  EmitSolidColour(*this, e.att, e.Color, a3, a4);
  S_Attr(e.att.Attr);
  S_SolidC(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl);
}

void TJGdata::S_EntSolidD(int i, int a1, int a2, int a3, int a4, int a5) {
  const TJwwEntSldC& e = At(EntSldE, i);
  EmitLayer(*this, e.att, a1, a2);
  EmitSolidColour(*this, e.att, e.Color, a3, a4);
  S_Wid(Keep(a5, e.att.Wid));
  S_Attr(e.att.Attr);
  S_SolidD(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl);
}

void TJGdata::S_EntSolidO(int i, int a1, int a2, int a3, int a4) {
  const TJwwEntSldD& e = At(EntSldO, i);
  EmitLayer(*this, e.att, a1, a2);
  EmitSolidColour(*this, e.att, e.Color, a3, a4);
  S_Attr(e.att.Attr);
  S_SolidO(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri);
}

void TJGdata::S_EntSolidG(int i, int a1, int a2, int a3, int a4) {
  const TJwwEntSldD& e = At(EntSldG, i);
  EmitLayer(*this, e.att, a1, a2);
  EmitSolidColour(*this, e.att, e.Color, a3, a4);
  S_Attr(e.att.Attr);
  S_SolidG(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri);
}
