// Entity records: their fields, the attribute they take, polylines, dimensions and solids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Probe.h"
#include "read_Feed.h"

namespace {

// Flattens an attribute in the order indicated point, layer group, layer, colour, line type,
// width, bits, so that a test can compare it with one list of numbers.
std::vector<int> AttrOf(const TJwwEntAttr& a) {
  return {a.IPNo, a.LGrp, a.Lay, a.Col, a.Ltp, a.Wid, a.Attr};
}

TEST(ReadEntities, FieldsOfEachKind) {
  TJGdata g;
  // lc10 carries a second number, 77, which the solids below take as their Color, and pn6 sets a
  // point colour separate from the pen colour 10.
  Feed(g, {u"lc10 77", u"pn6", u"ci 1 2 3", u"ci 1 2 3 4 5 6 7", u"pt 8 9", u"pt 1 2 3 4 5",
           u"BL 5 6 \u90E8\u54C1 x", u"sc 1 2 3 4 5 6 7 8", u"se 9 8 7 6 5 4 3 2",
           u"so 1 2 3 4 5 6 7 8.5", u"sg 8 7 6 5 4 3 2 1.5", u"1 2 3 4"});
  ASSERT_EQ(Kinds(g), (std::vector<int>{kCircle, kArc, kPoint, kMark, kBlock, kSolidC, kSolidE,
                                        kSolidO, kSolidG, kLine}));
  EXPECT_TRUE(IndexConsistent(g));

  const TJwwEntCircle& ci = g.EntCirc[0];
  EXPECT_EQ((std::vector<double>{ci.cx, ci.cy, ci.cr}), (std::vector<double>{1, 2, 3}));
  const TJwwEntArc& a = g.EntArc[0];
  EXPECT_EQ((std::vector<double>{a.cx, a.cy, a.cr, a.sa, a.ea, a.he, a.ka}),
            (std::vector<double>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(a.att.Col, 10);

  // Points and markers take the point colour, not the pen colour.
  const TJwwEntPnt& pt = g.EntPnt[0];
  EXPECT_EQ((std::vector<double>{pt.px, pt.py}), (std::vector<double>{8, 9}));
  EXPECT_EQ(pt.att.Col, 6);
  const TJwwEntMark& m = g.EntMark[0];
  EXPECT_EQ((std::vector<double>{m.px, m.py, m.bai, m.ang}), (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(m.cod, 5);
  EXPECT_EQ(m.att.Col, 6);

  const TJwwEntBlk& b = g.EntBlk[0];
  EXPECT_EQ((std::vector<double>{b.px, b.py}), (std::vector<double>{5, 6}));
  // The name ends at the next blank, so the trailing x of the record is dropped.
  EXPECT_EQ(b.nam, u"\u90E8\u54C1");

  const TJwwEntSldC& sc = g.EntSldC[0];
  EXPECT_EQ((std::vector<double>{sc.cx, sc.cy, sc.cr, sc.he, sc.ka, sc.sa, sc.da}),
            (std::vector<double>{1, 2, 3, 4, 5, 6, 7}));
  // For sc and se the eighth number is the integer fl; for so and sg it goes to the double ri,
  // which is why those records use fractions such as 8.5.
  EXPECT_EQ(sc.fl, 8);
  EXPECT_EQ(sc.Color, 77);
  EXPECT_EQ(g.EntSldE[0].cx, 9);
  EXPECT_EQ(g.EntSldE[0].fl, 2);
  const TJwwEntSldD& so = g.EntSldO[0];
  EXPECT_EQ((std::vector<double>{so.cx, so.cy, so.cr, so.he, so.ka, so.sa, so.da, so.ri}),
            (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8.5}));
  EXPECT_EQ(so.Color, 77);
  EXPECT_EQ(g.EntSldG[0].cx, 8);
  EXPECT_EQ(g.EntSldG[0].ri, 1.5);

  const TJwwEntLine& l = g.EntLine[0];
  EXPECT_EQ((std::vector<double>{l.x1, l.y1, l.x2, l.y2}), (std::vector<double>{1, 2, 3, 4}));
}

TEST(ReadEntities, IndexHoldsPositionInEachList) {
  TJGdata g;
  Feed(g, {u"0 0 1 1", u"ci 0 0 1", u"0 0 2 2", u"ci 0 0 2", u"0 0 3 3"});
  std::vector<std::vector<int>> index;
  for (int i = 0; i < g.EntN; ++i) index.push_back({g.EntNo[i].yn, g.EntNo[i].no});
  // Each pair is a kind and a position within that kind's own list. The second circle is the
  // fourth entity read, yet its pair is {2, 1}.
  EXPECT_EQ(index, (std::vector<std::vector<int>>{{1, 0}, {2, 0}, {1, 1}, {2, 1}, {1, 2}}));
  EXPECT_EQ(g.EntLine[2].x2, 3);
  EXPECT_EQ(g.EntCirc[1].cr, 2);
}

TEST(ReadEntities, AttributeInForceAndOneEntityValues) {
  TJGdata g;
  // zN sets bit N - 1 and repeated records accumulate: z2 and z4 give 2 + 8 = 10. These bits and
  // the hhp number apply to the next entity and are then cleared, while the lg, ly, lc, lt and lw
  // values stay in force.
  Feed(g, {u"lg1", u"ly2", u"lc3", u"lt4", u"lw5", u"z2", u"z4", u"hhp7", u"ci 0 0 1", u"ci 0 0 2",
           u"z1", u"hhp9", u"0 0 1 0", u"0 0 2 0"});
  EXPECT_EQ(AttrOf(g.EntCirc[0].att), (std::vector<int>{7, 1, 2, 3, 4, 5, 10}));
  EXPECT_EQ(AttrOf(g.EntCirc[1].att), (std::vector<int>{0, 1, 2, 3, 4, 5, 0}));
  EXPECT_EQ(AttrOf(g.EntLine[0].att), (std::vector<int>{9, 1, 2, 3, 4, 5, 1}));
  EXPECT_EQ(AttrOf(g.EntLine[1].att), (std::vector<int>{0, 1, 2, 3, 4, 5, 0}));
}

TEST(ReadEntities, TextFields) {
  TJGdata g;
  // The font record has a quote after cn$, which is not part of the name, while the blank inside
  // the name is kept.
  Feed(g, {u"cc4", u"cn$\"\uFF2D\uFF33 \u660E\u671D", u"ck 1 2 3.5 -4 \"\u5BF8\u6CD5  \"x\" =y"});
  ASSERT_EQ(g.EntTextN, 1);
  const TJwwEntText& t = g.EntText[0];
  // ck is the eighth text keyword, counted from 0.
  EXPECT_EQ(t.no, 7);
  EXPECT_EQ(t.cc, 4);
  // The cn$ record changes the font and leaves the text type at its initial 1.
  EXPECT_EQ(t.cn, 1);
  EXPECT_EQ((std::vector<double>{t.x1, t.y1, t.x2, t.y2}), (std::vector<double>{1, 2, 3.5, -4}));
  EXPECT_EQ(t.fo, u"\uFF2D\uFF33 \u660E\u671D");
  // The text runs from the first quote to the end of the line, so double blanks, inner quotes and
  // the equals sign survive.
  EXPECT_EQ(t.st, u"\u5BF8\u6CD5  \"x\" =y");
}

TEST(ReadEntities, TextKindFollowsTheKeyword) {
  TJGdata g;
  // The keywords are fed in the order of their numbers, so the loop can use the position as the
  // expected `no`: ch is 0, cs is 2 and c2 is 9.
  Feed(g, {u"ch 0 0 1 0 \"a", u"cv 0 0 1 0 \"a", u"cs 0 0 1 0 \"a", u"cr 0 0 1 0 \"a",
           u"co 0 0 1 0 \"a", u"cp 0 0 1 0 \"a", u"ct 0 0 1 0 \"a", u"ck 0 0 1 0 \"a",
           u"cz 0 0 1 0 \"a", u"c2 0 0 1 0 \"a"});
  ASSERT_EQ(g.EntTextN, 10);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(g.EntText[k].no, k);
}

TEST(ReadEntities, TextSizesFromTextTypeOrFreeSize) {
  struct TCase {
    std::u16string cn;
    std::vector<double> sizes;  // mw, mh, md, colour
  };
  // Type k has width k, height 10 + k, spacing k / 10 and colour 20 + k; the free size is
  // 7, 8, 0.5 and colour 9; the pen colour is 3 throughout.
  const TCase cases[] = {
      {u"cn1", {1, 11, 0.1, 21}}, {u"cn3", {3, 13, 0.3, 23}}, {u"cn10", {10, 20, 1, 30}},
      {u"cn0", {7, 8, 0.5, 9}},   {u"cn11", {7, 8, 0.5, 9}},  {u"cn-1", {7, 8, 0.5, 9}},
  };
  for (const TCase& c : cases) {
    TJGdata g;
    // The order matters: "cn0 7 8 0.5 9" stores the free size, then the case's own cn record
    // selects a type. For cn3 the text takes the third value of each table: 3, 13, 0.3 and colour
    // 23.
    Feed(g, {u"hcw 1 2 3 4 5 6 7 8 9 10", u"hch 11 12 13 14 15 16 17 18 19 20",
             u"hcd 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1", u"hcc 21 22 23 24 25 26 27 28 29 30",
             u"lc3", u"cn0 7 8 0.5 9", c.cn, u"ch 0 0 1 0 \"t"});
    ASSERT_EQ(g.EntTextN, 1);
    const TJwwEntText& t = g.EntText[0];
    // The pen colour 3 appears in no expected list, so a text that took it instead of its type's
    // colour would fail here.
    EXPECT_EQ((std::vector<double>{t.mw, t.mh, t.md, static_cast<double>(t.att.Col)}), c.sizes)
        << std::string(c.cn.begin(), c.cn.end());
    // The number is kept as written even when the sizes fall back: cn11 and cn-1 use the free size
    // but still store 11 and -1. substr(2) removes the "cn".
    EXPECT_EQ(t.cn, TextToInt(c.cn.substr(2)));
  }
}

TEST(ReadEntities, TextNeedsABlankBeforeItsQuote) {
  TJGdata g;
  // The quote is glued to the 4, so no text is recognised, and with five fields the record is not
  // a plain line either.
  Feed(g, {u"ch 1 2 3 4\"text"});
  EXPECT_EQ(g.EntN, 0);
}

TEST(ReadPolylines, NumberingAndEnd) {
  TJGdata g;
  Feed(g, {u"0 0 1 0", u"pl", u"0 0 1 1", u"0 0 1 2", u"0 0 1 3", u"#", u"0 0 1 4", u"pl",
           u"0 0 1 5", u"0 0 1 6"});
  std::vector<int> crv;
  for (int i = 0; i < g.EntLineN; ++i) crv.push_back(g.EntLine[i].CrvNo);
  // Lines outside a polyline have number 0. The number grows with each pl, so the second polyline
  // gets 2 although # came between, and it needs no closing record.
  EXPECT_EQ(crv, (std::vector<int>{0, 1, 1, 1, 0, 2, 2}));
}

TEST(ReadPolylines, WhatEndsAPolyline) {
  struct TCase {
    std::u16string between;
    bool ends;
  };
  // Records that set lasting attributes, # and other entities end a polyline. One-entity values
  // such as z1 and hhp1, names, settings and unknown records leave it open.
  const TCase cases[] = {
      {u"lg0", true},      {u"ly0", true},
      {u"lc3", true},      {u"lt2", true},
      {u"lw1", true},      {u"cn$x", true},
      {u"cn1", true},      {u"cc1", true},
      {u"pn2", true},      {u"#", true},
      {u"ci 0 0 1", true}, {u"pt 0 0", true},
      {u"z1", false},      {u"hhp1", false},
      {u"hp1 0 0", false}, {u"lgnA", false},
      {u"lynA", false},    {u"hk 5", false},
      {u"bz", false},      {u"hrgb 1 2 3 4 5 6 7 8", false},
      {u"file=a", false},  {u"unknown", false},
  };
  for (const TCase& c : cases) {
    TJGdata g;
    // The record under test sits between two segments, so the number of the second one shows
    // whether the polyline was still open.
    Feed(g, {u"pl", u"0 0 1 0", c.between, u"0 0 2 0"});
    ASSERT_EQ(g.EntLineN, 2);
    EXPECT_EQ(g.EntLine[0].CrvNo, 1);
    EXPECT_EQ(g.EntLine[1].CrvNo, c.ends ? 0 : 1)
        << std::string(c.between.begin(), c.between.end());
  }
}

TEST(ReadPolylines, AttributeBitsStayWithOneSegment) {
  TJGdata g;
  // z1 must not split the polyline, and its bit must be gone by the third segment.
  Feed(g, {u"pl", u"0 0 1 0", u"z1", u"0 0 2 0", u"0 0 3 0"});
  ASSERT_EQ(g.EntLineN, 3);
  EXPECT_EQ(g.EntLine[1].CrvNo, 1);
  EXPECT_EQ(g.EntLine[1].att.Attr, 1);
  EXPECT_EQ(g.EntLine[2].CrvNo, 1);
  EXPECT_EQ(g.EntLine[2].att.Attr, 0);
}

TEST(ReadDimensions, MessageLineAndTextMakeADimension) {
  TJGdata g;
  // After msg the line is held back until the cs text arrives, and the two are stored as one
  // dimension. Colour records in between do not cancel it.
  Feed(g, {u"lc4", u"0 0 9 9", u"ch 0 0 1 0 \"before", u"msg", u"lc2", u"z3", u"10 20 30 40",
           u"lc5", u"cs 1 2 3 4 \"1000"});
  // The single line and text are those fed before msg; the parts of the dimension are not entered
  // in their own lists.
  EXPECT_EQ(g.EntDimN, 1);
  EXPECT_EQ(g.EntLineN, 1);
  EXPECT_EQ(g.EntTextN, 1);
  ASSERT_EQ(Kinds(g), (std::vector<int>{kLine, kText, kDim}));
  EXPECT_TRUE(IndexConsistent(g));
  const TJwwEntDim& d = g.EntDim[0];
  // The dimension takes the attribute in force when its text is read (lc5), while its line keeps
  // the one from its own reading (lc2).
  EXPECT_EQ(d.att.Col, 5);
  // The bit from z3 was used up by the line, so none is left for the dimension.
  EXPECT_EQ(d.att.Attr, 0);
  EXPECT_EQ((std::vector<double>{d.lin.x1, d.lin.y1, d.lin.x2, d.lin.y2}),
            (std::vector<double>{10, 20, 30, 40}));
  EXPECT_EQ(d.lin.att.Col, 2);
  EXPECT_EQ(d.lin.att.Attr, 4);
  EXPECT_EQ(d.lin.CrvNo, 0);
  EXPECT_EQ(d.txt.no, 2);
  EXPECT_EQ(d.txt.st, u"1000");
  EXPECT_EQ((std::vector<double>{d.txt.x1, d.txt.y1, d.txt.x2, d.txt.y2}),
            (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(d.txt.att.Col, 2);  // the colour of text type 1, not the pen colour
  EXPECT_EQ(d.txt.att.LGrp, 0);
}

TEST(ReadDimensions, OtherTextEndsTheDimensionAndLosesTheLine) {
  TJGdata g;
  // The ch text cancels the dimension and is stored as an ordinary text. The later cs text
  // therefore finds no open dimension and is ordinary too.
  Feed(g, {u"msg", u"10 20 30 40", u"ch 1 2 3 4 \"a", u"cs 5 6 7 8 \"b"});
  ASSERT_EQ(Kinds(g), (std::vector<int>{kText, kText}));
  EXPECT_EQ(g.EntText[0].no, 0);
  EXPECT_EQ(g.EntText[1].no, 2);
  EXPECT_EQ(g.EntSunLine.x1, 10);  // kept, but in no list
}

TEST(ReadDimensions, TextWithoutMessageIsAnOrdinaryText) {
  TJGdata g;
  Feed(g, {u"10 20 30 40", u"cs 1 2 3 4 \"a"});
  ASSERT_EQ(Kinds(g), (std::vector<int>{kLine, kText}));
  EXPECT_EQ(g.EntText[0].no, 2);
}

TEST(ReadDimensions, SecondLineReplacesTheFirst) {
  TJGdata g;
  // The held line is overwritten as a whole, attribute bits included; the first line is lost and
  // does not reach EntLine.
  Feed(g, {u"msg", u"1 1 1 1", u"z2", u"2 2 2 2", u"cs 0 0 1 0 \"a"});
  ASSERT_EQ(g.EntDimN, 1);
  EXPECT_EQ(g.EntDim[0].lin.x1, 2);
  EXPECT_EQ(g.EntDim[0].lin.att.Attr, 2);
  EXPECT_EQ(g.EntLineN, 0);
}

TEST(ReadDimensions, TextWithoutLineTakesTheKeptLine) {
  TJGdata g;
  Feed(g, {u"msg", u"cs 0 0 1 0 \"first"});
  ASSERT_EQ(g.EntDimN, 1);
  const TJwwEntLine& initial = g.EntDim[0].lin;
  // With no line read yet, the dimension takes the initial contents of EntSunLine, a line from (0,
  // 0) to (1, 0).
  EXPECT_EQ((std::vector<double>{initial.x1, initial.y1, initial.x2, initial.y2}),
            (std::vector<double>{0, 0, 1, 0}));
  EXPECT_EQ(initial.att.Col, 1);
  EXPECT_EQ(initial.att.Ltp, 1);

  // Storing a dimension does not clear the kept line, so the third one repeats the line that
  // starts at (5, 6).
  Feed(g, {u"msg", u"5 6 7 8", u"cs 0 0 1 0 \"second", u"msg", u"cs 0 0 1 0 \"third"});
  ASSERT_EQ(g.EntDimN, 3);
  EXPECT_EQ(g.EntDim[2].lin.x1, 5);
  EXPECT_EQ(g.EntDim[2].txt.st, u"third");
}

TEST(ReadDimensions, GroupRecordsAndOtherEntitiesEndTheDimension) {
  for (std::u16string end : {u"#", u"pl", u"ci 0 0 1"}) {
    TJGdata g;
    TJGdataProbe p(g);
    Feed(g, {u"msg", u"1 2 3 4", end});
    // Checked before the cs text is fed, because that text could itself clear the flag and hide
    // which record ended the dimension.
    EXPECT_FALSE(p.DimFl());
    Feed(g, {u"cs 0 0 1 0 \"a"});
    EXPECT_EQ(g.EntDimN, 0);
    EXPECT_EQ(g.EntTextN, 1);
  }
}

TEST(ReadDimensions, MessageEndsAPolyline) {
  TJGdata g;
  // The # closes the open dimension; without it the second line would be held for a dimension text
  // and EntLineN would stay 1.
  Feed(g, {u"pl", u"0 0 1 0", u"msg", u"#", u"0 0 2 0"});
  ASSERT_EQ(g.EntLineN, 2);
  EXPECT_EQ(g.EntLine[1].CrvNo, 0);
}

// `kind` and `xy` describe the solid after folding, so `xy` has four, six or eight numbers,
// whatever the count in `line`.
struct TSolidCase {
  const char* what;
  std::u16string line;
  int kind;
  std::vector<double> xy;
};

// Repeated corners are dropped and the remaining ones keep their order, so a quadrilateral can
// become a triangle or a two-point solid. Three points fold just when neighbours in the record
// coincide: P1 = P3 stays a triangle. Corners match when both coordinates agree within a
// tolerance: 1e-12 apart still folds, 1e-11 does not.
const TSolidCase kSolidCases[] = {
    {"two points", u"sl 0 0 5 5", kSolid2, {0, 0, 5, 5}},
    {"3: P1 = P2", u"sl 0 0 0 0 5 5", kSolid2, {0, 0, 5, 5}},
    {"3: P2 = P3", u"sl 0 0 5 5 5 5", kSolid2, {0, 0, 5, 5}},
    {"3: P1 = P3 is not folded", u"sl 0 0 5 5 0 0", kSolid3, {0, 0, 5, 5, 0, 0}},
    {"3: distinct", u"sl 0 0 5 0 5 5", kSolid3, {0, 0, 5, 0, 5, 5}},
    {"4: P1 = P2 = P3", u"sl 1 1 1 1 1 1 7 8", kSolid2, {1, 1, 7, 8}},
    {"4: P2 = P3 = P4", u"sl 1 1 7 8 7 8 7 8", kSolid2, {1, 1, 7, 8}},
    {"4: P1 = P2, P3 = P4", u"sl 1 1 1 1 7 8 7 8", kSolid2, {1, 1, 7, 8}},
    {"4: P4 = P1", u"sl 0 0 5 0 5 5 0 0", kSolid3, {0, 0, 5, 0, 5, 5}},
    {"4: P4 = P2", u"sl 0 0 5 0 5 5 5 0", kSolid3, {0, 0, 5, 0, 5, 5}},
    {"4: P4 = P3", u"sl 0 0 5 0 5 5 5 5", kSolid3, {0, 0, 5, 0, 5, 5}},
    {"4: P3 = P1", u"sl 0 0 5 0 0 0 0 5", kSolid3, {0, 0, 5, 0, 0, 5}},
    {"4: P3 = P2", u"sl 0 0 5 0 5 0 0 5", kSolid3, {0, 0, 5, 0, 0, 5}},
    {"4: P2 = P1", u"sl 0 0 0 0 5 0 0 5", kSolid3, {0, 0, 5, 0, 0, 5}},
    {"4: distinct", u"sl 0 0 5 0 5 5 0 5", kSolid4, {0, 0, 5, 0, 5, 5, 0, 5}},
    {"1e-13 apart is the same", u"sl 0 0 1e-13 -1e-13 5 5", kSolid2, {0, 0, 5, 5}},
    {"1e-12 apart is the same", u"sl 0 0 1e-12 0 5 5", kSolid2, {0, 0, 5, 5}},
    {"1e-11 apart differs", u"sl 0 0 1e-11 0 5 5", kSolid3, {0, 0, 1e-11, 0, 5, 5}},
    {"1e-11 apart in y differs", u"sl 0 0 0 1e-11 5 5", kSolid3, {0, 0, 0, 1e-11, 5, 5}},
    {"fields past the fourth point are ignored",
     u"sl 0 0 5 0 5 5 0 5 9 9",
     kSolid4,
     {0, 0, 5, 0, 5, 5, 0, 5}},
};

// Expects at most one stored solid. The length of the result tells which kind was found, and an
// empty result means that none of the three lists holds exactly one element.
std::vector<double> SolidCorners(const TJGdata& g) {
  if (g.EntSld2N == 1) {
    const TJwwEntSld2& s = g.EntSld2[0];
    return {s.x1, s.y1, s.x2, s.y2};
  }
  if (g.EntSld3N == 1) {
    const TJwwEntSld3& s = g.EntSld3[0];
    return {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3};
  }
  if (g.EntSld4N == 1) {
    const TJwwEntSld4& s = g.EntSld4[0];
    return {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4};
  }
  return {};
}

int SolidColour(const TJGdata& g) {
  if (g.EntSld2N == 1) return g.EntSld2[0].Color;
  if (g.EntSld3N == 1) return g.EntSld3[0].Color;
  // -1 stands for no solid found and cannot equal the 4242 that the test expects.
  return g.EntSld4N == 1 ? g.EntSld4[0].Color : -1;
}

TEST(ReadSolids, CoincidentCornersFold) {
  for (const TSolidCase& c : kSolidCases) {
    TJGdata g;
    // lc10 4242 gives pen colour 10 and solid colour 4242, and z2 adds a bit, so the checks can
    // tell whether a folded solid still carries its colour and attribute.
    Feed(g, {u"lc10 4242", u"z2", c.line});
    EXPECT_EQ(Kinds(g), std::vector<int>{c.kind}) << c.what;
    EXPECT_EQ(SolidCorners(g), c.xy) << c.what;
    EXPECT_EQ(SolidColour(g), 4242) << c.what;
    // EXPECT_EQ lets the test continue after a failure, so this guard avoids reading an element
    // that was not stored.
    if (g.EntN == 1) {
      const int yn = g.EntNo[0].yn;
      // The attribute is taken from the list that the index names, so a wrong kind in EntNo would
      // lead to the wrong list.
      const TJwwEntAttr& a = yn == kSolid2   ? g.EntSld2[0].att
                             : yn == kSolid3 ? g.EntSld3[0].att
                                             : g.EntSld4[0].att;
      // Colour 10 comes from lc10 and the final 2 from z2; line type 1 and the zeros are the
      // initial values.
      EXPECT_EQ(AttrOf(a), (std::vector<int>{0, 0, 0, 10, 1, 0, 2})) << c.what;
    }
  }
}

}  // namespace
