// The list builders' plain forms: which input adds an entity, how input is normalised, what the
// new element holds, and the index entry and list growth that come with it.
#include <gtest/gtest.h>

#include <functional>

#include "Probe.h"
#include "helpers/platform/Platform.h"

namespace {

// Calls the plain A_ builders of a TJGdata with ordinary, boundary and degenerate input, then
// reads the public lists they fill. An accepted call writes its element to the list of its kind
// and a pair in EntNo: yn is the kind, no the position within that kind's list. Attributes come
// from the pending state that setters such as A_Col leave behind, so a setter has to run before
// the builder it should affect. The tests share no objects, and the table-driven ones check a
// count before they index a list.
struct AcceptCase {
  const char* name;
  std::function<void(TJGdata&)> run;
  int kind;  // kind of the one entity added, 0 when nothing may be added
};

TEST(BuildEntities, AcceptAndReject) {
  // The cases sit on both sides of the 1e-10 tolerance, and the limit itself is not treated alike:
  // a line exactly 1e-10 long is added, while a circle or arc of radius 1e-10 is refused. For the
  // four-cornered solid, one equal pair of neighbouring corners leaves a triangle, but equal
  // opposite corners (P3 = P1 or P4 = P2) add nothing. Two equal neighbouring pairs leave a
  // triangle that is itself degenerate, so that is refused too.
  const std::vector<AcceptCase> cases = {
      {"line 5e-11 long", [](TJGdata& g) { g.A_Line(0, 0, 0, 5e-11); }, 0},
      {"line 1e-10 long (strict test)", [](TJGdata& g) { g.A_Line(0, 0, 1e-10, 0); }, kLine},
      {"line 1e-10 in y only", [](TJGdata& g) { g.A_Line(3, 0, 3, 1e-10); }, kLine},
      {"circle radius 1e-10", [](TJGdata& g) { g.A_Circle(0, 0, 1e-10); }, 0},
      {"circle radius -5", [](TJGdata& g) { g.A_Circle(0, 0, -5); }, 0},
      {"circle radius 2e-10", [](TJGdata& g) { g.A_Circle(0, 0, 2e-10); }, kCircle},
      {"arc radius 1e-10", [](TJGdata& g) { g.A_Arc(0, 0, 1e-10, 0, 90, 1, 0); }, 0},
      {"arc", [](TJGdata& g) { g.A_Arc(0, 0, 5, 0, 90, 0, 0); }, kArc},
      {"text without direction", [](TJGdata& g) { g.A_Text(0, 0, 0, 1e-10, -1e-10, u"A"); }, 0},
      {"text direction in y", [](TJGdata& g) { g.A_Text(0, 0, 0, 0, 2e-10, u"A"); }, kText},
      {"text of blanks", [](TJGdata& g) { g.A_Text(0, 0, 0, 1, 0, u"\u3000 "); }, 0},
      {"empty text", [](TJGdata& g) { g.A_Text(0, 0, 0, 1, 0, u""); }, 0},
      {"point", [](TJGdata& g) { g.A_Ten(0, 0); }, kPoint},
      {"marker", [](TJGdata& g) { g.A_Mark(0, 0, 0, 0, 99); }, kMark},
      {"dimension on one point", [](TJGdata& g) { g.A_Dim(1, 1, 1, 1, 0, 0, 1, 0, u"5"); }, 0},
      {"dimension text without direction",
       [](TJGdata& g) { g.A_Dim(0, 0, 3, 4, 0, 0, 0, 1e-10, u"5"); }, 0},
      {"dimension", [](TJGdata& g) { g.A_Dim(0, 0, 3, 4, 0, 0, 1, 0, u""); }, kDim},
      {"solid2 on one point", [](TJGdata& g) { g.A_Solid2(1, 1, 1, 1 + 5e-11); }, 0},
      {"solid2", [](TJGdata& g) { g.A_Solid2(1, 1, 2, 1); }, kSolid2},
      {"solid3 P1 = P2", [](TJGdata& g) { g.A_Solid3(0, 0, 0, 0, 5, 5); }, 0},
      {"solid3 P2 = P3", [](TJGdata& g) { g.A_Solid3(0, 0, 5, 5, 5, 5); }, 0},
      {"solid3 P3 = P1", [](TJGdata& g) { g.A_Solid3(0, 0, 5, 5, 0, 0); }, 0},
      {"solid3", [](TJGdata& g) { g.A_Solid3(0, 0, 5, 0, 5, 5); }, kSolid3},
      {"solid4 P2 = P1", [](TJGdata& g) { g.A_Solid4(0, 0, 0, 0, 5, 0, 5, 5); }, kSolid3},
      {"solid4 P3 = P1", [](TJGdata& g) { g.A_Solid4(0, 0, 5, 0, 0, 0, 5, 5); }, 0},
      {"solid4 P4 = P1", [](TJGdata& g) { g.A_Solid4(0, 0, 5, 0, 5, 5, 0, 0); }, kSolid3},
      {"solid4 P3 = P2", [](TJGdata& g) { g.A_Solid4(0, 0, 5, 0, 5, 0, 5, 5); }, kSolid3},
      {"solid4 P4 = P2", [](TJGdata& g) { g.A_Solid4(0, 0, 5, 0, 5, 5, 5, 0); }, 0},
      {"solid4 P4 = P3", [](TJGdata& g) { g.A_Solid4(0, 0, 5, 0, 5, 5, 5, 5); }, kSolid3},
      {"solid4 reduced to a degenerate triangle",
       [](TJGdata& g) { g.A_Solid4(0, 0, 0, 0, 5, 5, 5, 5); }, 0},
      {"solid4", [](TJGdata& g) { g.A_Solid4(0, 0, 5, 0, 5, 5, 0, 5); }, kSolid4},
      {"solidC code 3", [](TJGdata& g) { g.A_SolidC(0, 0, 5, 1, 0, 0, 360, 3); }, 0},
      {"solidC code -1", [](TJGdata& g) { g.A_SolidC(0, 0, 5, 1, 0, 0, 360, -1); }, kSolidC},
      {"solidC code 5", [](TJGdata& g) { g.A_SolidC(0, 0, 5, 1, 0, 0, 360, 5); }, kSolidC},
      {"solidC h 1e-10", [](TJGdata& g) { g.A_SolidC(0, 0, 5, -1e-10, 0, 0, 360, 0); }, 0},
      {"solidC radius 0", [](TJGdata& g) { g.A_SolidC(0, 0, 0, 1, 0, 0, 360, 0); }, 0},
      {"solidD code 5", [](TJGdata& g) { g.A_SolidD(0, 0, 5, 1, 0, 0, 360, 5); }, 0},
      {"solidD code 100", [](TJGdata& g) { g.A_SolidD(0, 0, 5, 1, 0, 0, 360, 100); }, kSolidE},
      {"solidO inner = outer", [](TJGdata& g) { g.A_SolidO(0, 0, 5, 1, 0, 0, 360, 5); }, 0},
      {"solidO inner 0", [](TJGdata& g) { g.A_SolidO(0, 0, 5, 1, 0, 0, 360, 0); }, 0},
      {"solidO h 0", [](TJGdata& g) { g.A_SolidO(0, 0, 5, 0, 0, 0, 360, 2); }, 0},
      {"solidO", [](TJGdata& g) { g.A_SolidO(0, 0, 5, 1, 0, 0, 360, 2.5); }, kSolidO},
      {"solidG inner above outer", [](TJGdata& g) { g.A_SolidG(0, 0, 5, 1, 0, 0, 360, 6); }, 0},
      {"solidG", [](TJGdata& g) { g.A_SolidG(0, 0, 5, 1, 0, 0, 360, 2.5); }, kSolidG},
  };
  for (const AcceptCase& c : cases) {
    // A fresh object for each case, so that EntN counts this call alone.
    TJGdata g;
    c.run(g);
    if (c.kind == 0) {
      // With nothing added there is no index entry to look at, so the case ends here.
      EXPECT_EQ(g.EntN, 0) << c.name;
      continue;
    }
    // A failed ASSERT leaves the whole test, which keeps the lines below from reading an entry
    // that was not added.
    ASSERT_EQ(g.EntN, 1) << c.name;
    EXPECT_EQ(g.EntNo[0].yn, c.kind) << c.name;
    EXPECT_EQ(g.EntNo[0].no, 0) << c.name;
  }
}

TEST(BuildEntities, PendingAttributeStaysForEveryEntity) {
  TJGdata g;
  // IPNo goes in through the probe, the other six fields through setters. All seven numbers
  // differ, so two swapped fields would show up.
  TJGdataProbe(g).IPNo() = 9;
  g.A_LGrp(3);
  g.A_Lay(4);
  g.A_Col(5, 0);
  g.A_Ltp(6, 0);
  g.A_Wid(7);
  g.A_Attr(8);
  g.A_Line(0, 0, 1, 0);
  g.A_Line(0, 0, 2, 0);
  // Filled by position, so the numbers have to follow the declaration order of TJwwEntAttr.
  const TJwwEntAttr want{9, 3, 4, 5, 6, 7, 8};
  ASSERT_EQ(g.EntLineN, 2);
  for (int i = 0; i < 2; ++i) {
    const TJwwEntLine& e = g.EntLine[static_cast<size_t>(i)];
    EXPECT_EQ(
        std::tie(e.att.IPNo, e.att.LGrp, e.att.Lay, e.att.Col, e.att.Ltp, e.att.Wid, e.att.Attr),
        std::tie(want.IPNo, want.LGrp, want.Lay, want.Col, want.Ltp, want.Wid, want.Attr))
        << "line " << i;
    EXPECT_EQ(e.CrvNo, 0);
  }
  EXPECT_EQ(g.EntLine[1].x2, 2);
  // The builders read the pending attribute without using it up: after two lines it still holds
  // its values.
  EXPECT_EQ(TJGdataProbe(g).Attr(), 8);
  EXPECT_EQ(TJGdataProbe(g).IPNo(), 9);
}

TEST(BuildEntities, IndexFollowsEachList) {
  TJGdata g;
  g.A_Line(0, 0, 1, 0);
  g.A_Circle(0, 0, 1);
  g.A_Line(0, 0, 2, 0);
  g.A_Line(0, 0, 0, 0);  // refused: no index entry either
  // P2 equals P1, so this call ends up in the triangle list and EntSld4N stays 0.
  g.A_Solid4(0, 0, 0, 0, 5, 0, 5, 5);
  ASSERT_EQ(g.EntN, 4);
  // Each pair is the kind and the position within that kind's own list. The second line is third
  // overall but has number 1, because only one line precedes it in EntLine.
  const std::vector<std::pair<int, int>> want = {
      {kLine, 0}, {kCircle, 0}, {kLine, 1}, {kSolid3, 0}};
  for (size_t k = 0; k < want.size(); ++k) {
    EXPECT_EQ(std::make_pair(g.EntNo[k].yn, g.EntNo[k].no), want[k]) << "position " << k;
  }
  EXPECT_EQ(g.EntLineN, 2);
  EXPECT_EQ(g.EntCircN, 1);
  EXPECT_EQ(g.EntSld3N, 1);
  EXPECT_EQ(g.EntSld4N, 0);
}

TEST(BuildEntities, GrowthInBlocksOfAThousand) {
  TJGdata g;
  // The end point is i + 1 because a line ending at 0 would have no length and be refused, leaving
  // the block one short.
  for (int i = 0; i < 1000; ++i) g.A_Line(0, 0, i + 1, 0);
  // size() is the room allocated and EntLineN the number in use. Exactly 1000 lines fill the first
  // block without opening another; the 1001st takes both lists to 2000.
  EXPECT_EQ(g.EntLine.size(), 1000u);
  EXPECT_EQ(g.EntNo.size(), 1000u);
  g.A_Line(0, 0, 1001, 0);
  EXPECT_EQ(g.EntLineN, 1001);
  EXPECT_EQ(g.EntLine.size(), 2000u);
  EXPECT_EQ(g.EntNo.size(), 2000u);
  // The last valid element is found through the count, at index 1000, not at the end of the
  // vector.
  EXPECT_EQ(g.EntLine[1000].x2, 1001);
}

TEST(BuildEntities, ArcAndMarkerNormalised) {
  TJGdata g;
  // An he of 0, or one within the tolerance such as 1e-10, is replaced by 1. The third arc shows
  // that -2 is kept, sign included.
  g.A_Arc(1, 2, 5, 0, 90, 0, 0);
  g.A_Arc(1, 2, 5, 0, 90, 1e-10, 0);
  g.A_Arc(1, 2, 5, 10, 20, -2, 0.5);
  ASSERT_EQ(g.EntArcN, 3);
  EXPECT_EQ(g.EntArc[0].he, 1);
  EXPECT_EQ(g.EntArc[1].he, 1);
  const TJwwEntArc& a = g.EntArc[2];
  EXPECT_EQ(std::tie(a.cx, a.cy, a.cr, a.sa, a.ea, a.he, a.ka),
            std::make_tuple(1.0, 2.0, 5.0, 10.0, 20.0, -2.0, 0.5));

  struct MarkCase {
    double bai;
    int cod;
    double wantBai;
    int wantCod;
  };
  // Each row gives bai and cod, then the values expected in the element. A bai within the
  // tolerance becomes 1, but -0.5 stays negative. Codes -7 and 11 pass unchanged while their outer
  // neighbours -8 and 12 become -3, so an unknown code changes the marker and does not refuse it.
  const std::vector<MarkCase> marks = {
      {0, 20, 1, -3}, {-1e-10, -8, 1, -3}, {2, -7, 2, -7}, {-0.5, 11, -0.5, 11}, {3, 12, 3, -3}};
  for (const MarkCase& m : marks) g.A_Mark(1, 2, m.bai, 45, m.cod);
  ASSERT_EQ(g.EntMarkN, static_cast<int>(marks.size()));
  for (size_t k = 0; k < marks.size(); ++k) {
    const TJwwEntMark& e = g.EntMark[k];
    EXPECT_EQ(std::tie(e.px, e.py, e.bai, e.ang, e.cod),
              std::make_tuple(1.0, 2.0, marks[k].wantBai, 45.0, marks[k].wantCod))
        << "marker " << k;
  }
}

TEST(BuildEntities, PointsTakeThePointColour) {
  TJGdata g;
  g.A_PCol(4, 0);
  // Set after the point colour and to another value, so the test also shows that A_Col does not
  // overwrite what A_PCol stored.
  g.A_Col(2, 0);
  g.A_Ten(1, 2);
  g.A_Mark(1, 2, 1, 0, 1);
  g.A_Line(0, 0, 1, 0);
  EXPECT_EQ(g.EntPnt[0].att.Col, 4);
  EXPECT_EQ(g.EntPnt[0].px, 1);
  EXPECT_EQ(g.EntPnt[0].py, 2);
  EXPECT_EQ(g.EntMark[0].att.Col, 4);
  EXPECT_EQ(g.EntLine[0].att.Col, 2);
}

TEST(BuildEntities, SolidsCarryTheSolidColourBesideThePen) {
  TJGdata g;
  g.A_Col(10, 0);
  g.A_SCol(65280);
  g.A_Solid2(0, 0, 1, 0);
  g.A_Solid3(0, 0, 5, 0, 5, 5);
  g.A_Solid4(0, 0, 5, 0, 5, 5, 0, 5);
  // The trailing arguments 1, 2, 3, 4 and 100 all differ, so the field check below would notice
  // any two that changed places.
  g.A_SolidC(0, 0, 5, 1, 2, 3, 4, 100);
  // A_SolidD has no list of its own name here: its element is read from EntSldE.
  g.A_SolidD(0, 0, 5, 1, 2, 3, 4, 0);
  g.A_SolidO(0, 0, 5, 1, 2, 3, 4, 2);
  g.A_SolidG(0, 0, 5, 1, 2, 3, 4, 2);
  const std::vector<std::pair<int, int>> got = {
      {g.EntSld2[0].att.Col, g.EntSld2[0].Color}, {g.EntSld3[0].att.Col, g.EntSld3[0].Color},
      {g.EntSld4[0].att.Col, g.EntSld4[0].Color}, {g.EntSldC[0].att.Col, g.EntSldC[0].Color},
      {g.EntSldE[0].att.Col, g.EntSldE[0].Color}, {g.EntSldO[0].att.Col, g.EntSldO[0].Color},
      {g.EntSldG[0].att.Col, g.EntSldG[0].Color}};
  for (size_t k = 0; k < got.size(); ++k) {
    // The sum with k only labels a failure; the comparison does not depend on it.
    EXPECT_EQ(got[k], std::make_pair(10, 65280)) << "solid kind " << kSolid2 + k;
  }
  const TJwwEntSldC& c = g.EntSldC[0];
  EXPECT_EQ(std::tie(c.cx, c.cy, c.cr, c.he, c.ka, c.sa, c.da, c.fl),
            std::make_tuple(0.0, 0.0, 5.0, 1.0, 2.0, 3.0, 4.0, 100));
  // EntSldO holds TJwwEntSldD records, whose last value is the inner radius ri where EntSldC has
  // the code fl.
  const TJwwEntSldD& o = g.EntSldO[0];
  EXPECT_EQ(std::tie(o.cx, o.cy, o.cr, o.he, o.ka, o.sa, o.da, o.ri),
            std::make_tuple(0.0, 0.0, 5.0, 1.0, 2.0, 3.0, 4.0, 2.0));
}

TEST(BuildEntities, Solid4Reductions) {
  // p holds the four corners as x, y pairs, want the three that should remain.
  struct Case {
    const char* name;
    double p[8];
    double want[6];
  };
  // One corner of the equal pair goes and the others keep their order. In the first row (0,0)
  // (0,0) (5,0) (5,5) becomes (0,0) (5,0) (5,5).
  const std::vector<Case> cases = {
      {"P2 = P1 keeps P1 P3 P4", {0, 0, 0, 0, 5, 0, 5, 5}, {0, 0, 5, 0, 5, 5}},
      {"P4 = P1 keeps P1 P2 P3", {0, 0, 5, 0, 5, 5, 0, 0}, {0, 0, 5, 0, 5, 5}},
      {"P3 = P2 keeps P1 P2 P4", {0, 0, 5, 0, 5, 0, 0, 5}, {0, 0, 5, 0, 0, 5}},
      {"P4 = P3 keeps P1 P2 P3", {0, 0, 5, 0, 5, 5, 5, 5}, {0, 0, 5, 0, 5, 5}},
  };
  for (const Case& c : cases) {
    TJGdata g;
    const double* p = c.p;
    g.A_Solid4(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
    ASSERT_EQ(g.EntSld3N, 1) << c.name;
    const TJwwEntSld3& e = g.EntSld3[0];
    EXPECT_EQ(std::tie(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3),
              std::tie(c.want[0], c.want[1], c.want[2], c.want[3], c.want[4], c.want[5]))
        << c.name;
  }
  TJGdata g;
  g.A_Solid4(0, 0, 5, 0, 5, 5, 0, 5);
  const TJwwEntSld4& e = g.EntSld4[0];
  EXPECT_EQ(std::tie(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4),
            std::make_tuple(0.0, 0.0, 5.0, 0.0, 5.0, 5.0, 0.0, 5.0));
}

TEST(BuildEntities, TextTakesItsTextType) {
  TJGdata g;
  // Type 3 gets a size, spacing and colour of its own, all different from the 1, 1, 1 and 8 passed
  // to A_Mjs below, so it is clear which source was used.
  g.Mojisyu[3] = TJwwMojisyu{4.5, 5, 0.5, 6};
  g.A_Col(9, 0);
  g.A_Mbs(7);
  g.A_Font(u"<font>");
  g.A_Mjs(3, 1, 1, 1, 8, 0);
  g.A_Text(12, 1, 2, 10, 0, u" A ");
  // Type 0 has no table entry to follow: the text takes the 2.5, 3.5, 0.25 and 8 given here.
  g.A_Mjs(0, 2.5, 3.5, 0.25, 8, 0);
  g.A_Text(9, 1, 2, 0, 10, u"B");
  // Numbers 12 and -1 are both stored as 0, while 9 is kept.
  g.A_Text(-1, 1, 2, 0, 10, u"C");
  ASSERT_EQ(g.EntTextN, 3);
  const TJwwEntText& a = g.EntText[0];
  // The colour is 6 from type 3, neither the pen's 9 nor the 8 passed to A_Mjs.
  EXPECT_EQ(std::tie(a.no, a.cc, a.cn, a.mw, a.mh, a.md, a.att.Col),
            std::make_tuple(0, 7, 3, 4.5, 5.0, 0.5, 6));
  EXPECT_EQ(std::tie(a.x1, a.y1, a.x2, a.y2), std::make_tuple(1.0, 2.0, 10.0, 0.0));
  EXPECT_EQ(a.fo, u"<font>");
  // Only a text made up entirely of blanks is refused; blanks around other characters are stored
  // as given.
  EXPECT_EQ(a.st, u" A ");
  const TJwwEntText& b = g.EntText[1];
  EXPECT_EQ(std::tie(b.no, b.cn, b.mw, b.mh, b.md, b.att.Col),
            std::make_tuple(9, 0, 2.5, 3.5, 0.25, 8));
  EXPECT_EQ(g.EntText[2].no, 0);
}

TEST(BuildEntities, DimensionTextAndParts) {
  struct Case {
    double x2, y2;
    std::u16string m, want;
  };
  // An empty or blank text, the full-width space included, is replaced by the measured distance:
  // (3, 4) gives 5, and (1, 1) gives the root of 2 rounded to ten decimals, without trailing zeros
  // in the first. A text with content is kept with its blanks.
  const std::vector<Case> cases = {
      {3, 4, u"", u"5"},
      {3, 4, u" \u3000", u"5"},
      {1, 1, u"", u"1.4142135624"},
      {1, 1, u" 7 ", u" 7 "},
  };
  for (const Case& c : cases) {
    TJGdata g;
    g.A_Dim(0, 0, c.x2, c.y2, 1, 2, 10, 0, c.m);
    ASSERT_EQ(g.EntDimN, 1);
    EXPECT_EQ(g.EntDim[0].txt.st, c.want) << EncodeUtf8(c.m);
  }

  TJGdata g;
  g.Mojisyu[2] = TJwwMojisyu{4.5, 5, 0.5, 6};
  g.A_LGrp(3);
  g.A_Col(9, 0);
  g.A_Attr(4);
  g.A_Mbs(5);
  g.A_Font(u"<font>");
  g.A_Mjs(2, 0, 0, 0, 0, 0);
  // The first four numbers are the measured points, the next four the text's position and
  // direction.
  g.A_Dim(0, 0, 3, 4, 1, 2, 10, 0, u"x");
  const TJwwEntDim& d = g.EntDim[0];
  EXPECT_EQ(std::tie(d.att.LGrp, d.att.Col, d.att.Attr), std::make_tuple(3, 9, 4));
  EXPECT_EQ(std::tie(d.lin.att.LGrp, d.lin.att.Col, d.lin.att.Attr), std::make_tuple(3, 9, 4));
  EXPECT_EQ(std::tie(d.lin.CrvNo, d.lin.x1, d.lin.y1, d.lin.x2, d.lin.y2),
            std::make_tuple(0, 0.0, 0.0, 3.0, 4.0));
  const TJwwEntText& t = d.txt;
  // The text shares group and attribute with the line but takes colour 6 from type 2, where the
  // line and the dimension have the pen's 9.
  EXPECT_EQ(std::tie(t.att.LGrp, t.att.Col, t.att.Attr), std::make_tuple(3, 6, 4));
  EXPECT_EQ(std::tie(t.no, t.cc, t.cn, t.mw, t.mh, t.md), std::make_tuple(2, 5, 2, 4.5, 5.0, 0.5));
  EXPECT_EQ(std::tie(t.x1, t.y1, t.x2, t.y2), std::make_tuple(1.0, 2.0, 10.0, 0.0));
  EXPECT_EQ(t.fo, u"<font>");
}

}  // namespace
