// The list builders' explicit forms: the caller's attribute record replaces the pending one on
// the element added, colour included; nothing changes when nothing is added.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "Probe.h"

namespace {

// Checks the builder overloads that take a TJwwEntAttr as their first argument. Each test loads an
// object with pending values that differ from kAt, calls such a builder and reads the element back
// from its list. Fields turns a record into a tuple of its seven members, so one comparison covers
// them all and a pending value that slipped through would show. The solid colour and the colour of
// a dimension's text follow rules of their own and are tested apart.
auto Fields(const TJwwEntAttr& a) {
  return std::make_tuple(a.IPNo, a.LGrp, a.Lay, a.Col, a.Ltp, a.Wid, a.Attr);
}

// Differs from the pending attribute in every field.
const TJwwEntAttr kAt{11, 7, 12, 13, 14, 15, 16};

// A pending attribute that differs from kAt everywhere.
void SetPending(TJGdata& g) {
  TJGdataProbe(g).IPNo() = 2;
  g.A_LGrp(3);
  g.A_Lay(4);
  g.A_Col(5, 0);
  g.A_Ltp(6, 0);
  g.A_Wid(7);
  g.A_Attr(1);
  // The point colour 8 and the text colour 9 below could each take the place of the pen's 5, so
  // they too must differ from the 13 in kAt.
  g.A_PCol(8, 0);
  g.A_SCol(255);
  g.A_Mjs(0, 2, 2, 0, 9, 0);
}

// run adds one entity, and added fetches its attribute from the list where it should have landed.
// added reads index 0 unchecked, so it may be called only once the entity is known to exist.
struct ExplicitCase {
  const char* name;
  std::function<void(TJGdata&)> run;
  std::function<TJwwEntAttr(const TJGdata&)> added;
};

TEST(BuildExplicit, TheCopyReplacesThePendingAttribute) {
  const std::vector<ExplicitCase> cases = {
      {"line", [](TJGdata& g) { g.A_Line(kAt, 0, 0, 1, 0); },
       [](const TJGdata& g) { return g.EntLine[0].att; }},
      {"point: replaces the point colour", [](TJGdata& g) { g.A_Ten(kAt, 0, 0); },
       [](const TJGdata& g) { return g.EntPnt[0].att; }},
      {"marker: replaces the point colour", [](TJGdata& g) { g.A_Mark(kAt, 0, 0, 1, 0, 1); },
       [](const TJGdata& g) { return g.EntMark[0].att; }},
      {"circle", [](TJGdata& g) { g.A_Circle(kAt, 0, 0, 1); },
       [](const TJGdata& g) { return g.EntCirc[0].att; }},
      {"arc", [](TJGdata& g) { g.A_Arc(kAt, 0, 0, 1, 0, 90, 1, 0); },
       [](const TJGdata& g) { return g.EntArc[0].att; }},
      {"text: replaces the text type's colour",
       [](TJGdata& g) { g.A_Text(kAt, 0, 0, 0, 1, 0, u"A"); },
       [](const TJGdata& g) { return g.EntText[0].att; }},
      {"solid2", [](TJGdata& g) { g.A_Solid2(kAt, 0, 0, 1, 0); },
       [](const TJGdata& g) { return g.EntSld2[0].att; }},
      {"solid3", [](TJGdata& g) { g.A_Solid3(kAt, 0, 0, 5, 0, 5, 5); },
       [](const TJGdata& g) { return g.EntSld3[0].att; }},
      {"solid4", [](TJGdata& g) { g.A_Solid4(kAt, 0, 0, 5, 0, 5, 5, 0, 5); },
       [](const TJGdata& g) { return g.EntSld4[0].att; }},
      {"solid4 reduced: the triangle takes it",
       [](TJGdata& g) { g.A_Solid4(kAt, 0, 0, 0, 0, 5, 0, 5, 5); },
       [](const TJGdata& g) { return g.EntSld3[0].att; }},
      {"solidC", [](TJGdata& g) { g.A_SolidC(kAt, 0, 0, 5, 1, 0, 0, 360, 0); },
       [](const TJGdata& g) { return g.EntSldC[0].att; }},
      {"solidD", [](TJGdata& g) { g.A_SolidD(kAt, 0, 0, 5, 1, 0, 0, 360, 0); },
       [](const TJGdata& g) { return g.EntSldE[0].att; }},
      {"solidO", [](TJGdata& g) { g.A_SolidO(kAt, 0, 0, 5, 1, 0, 0, 360, 2); },
       [](const TJGdata& g) { return g.EntSldO[0].att; }},
      {"solidG", [](TJGdata& g) { g.A_SolidG(kAt, 0, 0, 5, 1, 0, 0, 360, 2); },
       [](const TJGdata& g) { return g.EntSldG[0].att; }},
  };
  for (const ExplicitCase& c : cases) {
    TJGdata g;
    SetPending(g);
    c.run(g);
    ASSERT_EQ(g.EntN, 1) << c.name;
    EXPECT_EQ(Fields(c.added(g)), Fields(kAt)) << c.name;
    // The pending attribute itself is left alone.
    EXPECT_EQ(TJGdataProbe(g).LGrp(), 3) << c.name;
  }
}

TEST(BuildExplicit, SolidsKeepThePendingSolidColour) {
  TJGdata g;
  SetPending(g);
  // The record carries the pen colour only; Color still comes from A_SCol, so it stays 255 when
  // kAt is passed.
  g.A_Solid3(kAt, 0, 0, 5, 0, 5, 5);
  g.A_SolidO(kAt, 0, 0, 5, 1, 0, 0, 360, 2);
  EXPECT_EQ(g.EntSld3[0].Color, 255);
  EXPECT_EQ(g.EntSldO[0].Color, 255);
}

TEST(BuildExplicit, RefusedInputChangesNothing) {
  TJGdata g;
  SetPending(g);
  // An accepted line goes in first, so the checks can also show that the refused calls leave an
  // existing element and its attribute alone.
  g.A_Line(0, 0, 1, 0);
  // Refused in turn are a line without length, a solid with P3 = P1 and a dimension measured
  // between equal points.
  g.A_Line(kAt, 5, 5, 5, 5);
  g.A_Solid4(kAt, 0, 0, 5, 0, 0, 0, 5, 5);
  g.A_Dim(kAt, 1, 1, 1, 1, 0, 0, 1, 0, u"x");
  EXPECT_EQ(g.EntN, 1);
  EXPECT_EQ(g.EntLineN, 1);
  EXPECT_EQ(g.EntLine[0].att.LGrp, 3);
}

TEST(BuildExplicit, DimensionTextKeepsANumberedTypesColour) {
  struct Case {
    int mjs;
    int wantTextCol;
  };
  // No.4 has colour 6; a free type takes the caller's colour like the other parts.
  for (const Case& c : {Case{4, 6}, Case{0, kAt.Col}}) {
    TJGdata g;
    SetPending(g);
    g.Mojisyu[4] = TJwwMojisyu{3, 3, 0, 6};
    // These values matter only for type 0, and even there the 9 gives way to the caller's 13.
    g.A_Mjs(c.mjs, 2, 2, 0, 9, 0);
    g.A_Dim(kAt, 0, 0, 3, 4, 0, 0, 1, 0, u"");
    ASSERT_EQ(g.EntDimN, 1);
    const TJwwEntDim& d = g.EntDim[0];
    EXPECT_EQ(Fields(d.att), Fields(kAt)) << c.mjs;
    EXPECT_EQ(Fields(d.lin.att), Fields(kAt)) << c.mjs;
    // Only the colour may deviate: the other six fields must come from kAt for a numbered type as
    // well.
    TJwwEntAttr text = kAt;
    text.Col = c.wantTextCol;
    EXPECT_EQ(Fields(d.txt.att), Fields(text)) << c.mjs;
    EXPECT_EQ(d.txt.st, u"5");
  }
}

TEST(BuildExplicit, RecordFromTheGrowingListItself) {
  // The 1001st line reallocates EntLine while its attribute comes from line 999.
  TJGdata g;
  // Fills the first block of 1000 exactly, so the next line has to enlarge the list.
  for (int i = 0; i < 1000; ++i) g.A_Line(0, 0, i + 1, 0);
  g.EntLine[999].att = kAt;
  // The argument refers to memory inside EntLine, which is no longer valid once the vector moves.
  // The builder therefore has to copy the record before it grows the list.
  g.A_Line(g.EntLine[999].att, 0, 0, 5, 5);
  ASSERT_EQ(g.EntLineN, 1001);
  EXPECT_EQ(Fields(g.EntLine[1000].att), Fields(kAt));
}

}  // namespace
