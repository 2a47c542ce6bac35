// Environment, layer, attribute and indicated-point records.
#include <gtest/gtest.h>

#include <string>

#include "Probe.h"
#include "read_Feed.h"

namespace {

// Feeds record lines to a TJGdata through Feed and compares the state they leave with expected
// values. Settings and Cur values are read from g itself, the running attribute values through
// TJGdataProbe. Lines act in order on one object, so a test that needs a group, a layer or an
// earlier record feeds that line beforehand. Table rows build a new object, which keeps one row's
// state out of the next.
TEST(ReadEnvironment, FileNameKeepsBlanks) {
  TJGdata g;
  Feed(g, {u"file=C:\\\u56F3\u9762\\my plan  1.jww"});
  // An equals sign switches field splitting off, so the single and the double blank both stay in
  // the path.
  EXPECT_EQ(g.ZumenFile, u"C:\\\u56F3\u9762\\my plan  1.jww");
  EXPECT_EQ(g.EntN, 0);
}

TEST(ReadEnvironment, NumbersOfTheEnvironmentRecords) {
  TJGdata g;
  Feed(g, {u"hk 45.5", u"hs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16", u"hzs 420 297",
           u"hcw 1 2 3 4 5 6 7 8 9 10", u"hch 11 12 13 14 15 16 17 18 19 20",
           u"hcd 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1", u"hcc 1 2 3 4 5 6 7 8 9 10",
           u"bz extra fields", u"hn -1 -2 3.5 4e2"});
  EXPECT_EQ(g.Jikukaku, 45.5);
  for (int k = 0; k < 16; ++k) EXPECT_EQ(g.LGrpScale[k], k + 1);
  EXPECT_EQ(g.ZumenXsize, 420);
  EXPECT_EQ(g.ZumenYsize, 297);
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(g.Mojisyu[k].mw, k);
    EXPECT_EQ(g.Mojisyu[k].mh, k + 10);
    // The comparison is exact: 3 / 10.0 is the same double as 0.3, so the reader has to round
    // decimals correctly.
    EXPECT_EQ(g.Mojisyu[k].md, k / 10.0);
    EXPECT_EQ(g.Mojisyu[k].col, k);
  }
  EXPECT_TRUE(g.Zusun);
  EXPECT_EQ(g.AreaX1, -1);
  EXPECT_EQ(g.AreaY1, -2);
  EXPECT_EQ(g.AreaX2, 3.5);
  EXPECT_EQ(g.AreaY2, 400);
  EXPECT_EQ(g.EntN, 0);
}

TEST(ReadEnvironment, TooFewFieldsLeaveTheEnvironmentAlone) {
  TJGdata g;
  // These records are short of values, hzs by one of two and hcw by one of ten. A short record is
  // dropped whole: Mojisyu[1].mw stays at its initial 3 instead of taking the 1.
  Feed(g, {u"hk", u"hs 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2", u"hzs 5", u"hcw 1 2 3 4 5 6 7 8 9",
           u"hrgb 1 2 3 4 5 6 7"});
  EXPECT_EQ(g.Jikukaku, 0);
  EXPECT_EQ(g.LGrpScale[0], 1);
  EXPECT_EQ(g.ZumenXsize, 1189);
  EXPECT_EQ(g.Mojisyu[1].mw, 3);
  EXPECT_EQ(g.RGB[1], 0);
  EXPECT_EQ(g.EntN, 0);
}

TEST(ReadEnvironment, ColourValuesCountFromOne) {
  TJGdata g;
  Feed(g, {u"hrgb 11 12 13 14 15 16 17 18 19"});
  EXPECT_EQ(g.RGB[0], 0);
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(g.RGB[k], 10 + k);
  EXPECT_EQ(g.RGB[10], 0);
}

TEST(ReadLayers, LayerGroupIsOneHexDigit) {
  struct TCase {
    std::u16string line;
    int group;
    int state;  // LGrpStat of that group afterwards
  };
  // One character after lg gives the group, in either letter case; anything but a hex digit gives
  // group 0. The state is the second field, or 0 without one: lg7x 9 sets group 7 to 9.
  const TCase cases[] = {
      {u"lg3", 3, 0}, {u"lgA", 10, 0},  {u"lga", 10, 0},   {u"lgF 2", 15, 2},
      {u"lg", 0, 0},  {u"lgG 4", 0, 4}, {u"lg7x 9", 7, 9}, {u"lg- 1", 0, 1},
  };
  for (const TCase& c : cases) {
    TJGdata g;
    TJGdataProbe p(g);
    Feed(g, {u"lg5", c.line});
    EXPECT_EQ(p.LGrp(), c.group) << std::string(c.line.begin(), c.line.end());
    EXPECT_EQ(g.LGrpStat[static_cast<size_t>(c.group)], c.state);
    EXPECT_EQ(g.CurLGrp, 5);
  }
}

TEST(ReadLayers, LayerStateGoesToTheGroupInForce) {
  TJGdata g;
  TJGdataProbe p(g);
  Feed(g, {u"lg2", u"lyB 7"});
  EXPECT_EQ(p.Lay(), 11);
  EXPECT_EQ(g.CurLay, 11);
  // Layers of all groups share one table at group * 16 + layer, here 32 + 11 = 43.
  EXPECT_EQ(g.LayStat[2 * 16 + 11], 7);
  EXPECT_EQ(g.LGrpStat[2], 0);
}

TEST(ReadLayers, NamesJoinFieldsWithOneBlank) {
  struct TCase {
    std::u16string line;
    std::u16string name;
  };
  // The name is the rest of the keyword field plus the later fields, joined by single blanks. A
  // blank right after lgn or at the end leaves an empty part to join and so survives, while a run
  // inside collapses. After a quote nothing is split, so both blanks stay.
  const TCase cases[] = {
      {u"lgn\u4E00\u968E", u"\u4E00\u968E"},
      {u"lgn \u4E00\u968E", u" \u4E00\u968E"},
      {u"lgnA  B", u"A B"},
      {u"lgnA B ", u"A B "},
      {u"lgn", u""},
      {u"lgn\"A  B", u"A  B"},
  };
  for (const TCase& c : cases) {
    TJGdata g;
    Feed(g, {u"lg4", c.line});
    EXPECT_EQ(g.LGrpName[4], c.name);
    EXPECT_EQ(g.LGrpName[0], u"");
  }
}

TEST(ReadLayers, LayerNameGoesToGroupAndLayerInForce) {
  TJGdata g;
  Feed(g, {u"lg1", u"ly5", u"lynWall A"});
  EXPECT_EQ(g.LayName[1 * 16 + 5], u"Wall A");
  EXPECT_EQ(g.LGrpName[1], u"");
  EXPECT_EQ(g.LayName[5], u"");
}

TEST(ReadAttributes, FirstRecordOfEachKindSetsTheCurrentValue) {
  TJGdata g;
  TJGdataProbe p(g);
  // The first six records set both the Cur and the running values; the second six change the
  // running ones alone.
  Feed(g, {u"lg1", u"ly2", u"lc5", u"lt3", u"lw4", u"cn6", u"lg7", u"ly8", u"lc9", u"lt10", u"lw11",
           u"cn2"});
  EXPECT_EQ((std::vector<int>{g.CurLGrp, g.CurLay, g.CurCol, g.CurLtp, g.CurWid, g.CurMjs}),
            (std::vector<int>{1, 2, 5, 3, 4, 6}));
  EXPECT_EQ((std::vector<int>{p.LGrp(), p.Lay(), p.Col(), p.Ltp(), p.Wid(), p.Mjs()}),
            (std::vector<int>{7, 8, 9, 10, 11, 2}));
  EXPECT_TRUE(g.WidF);
}

TEST(ReadAttributes, AttributeValueIsTheRestOfTheKeywordField) {
  struct TCase {
    std::u16string line;
    int col;
  };
  // A dollar sign makes the number hexadecimal, text that is no number gives 0, and the second
  // field has no effect on the colour.
  const TCase cases[] = {{u"lc12", 12}, {u"lc", 0}, {u"lcx", 0}, {u"lc$A", 10}, {u"lc3 4", 3}};
  for (const TCase& c : cases) {
    TJGdata g;
    TJGdataProbe p(g);
    Feed(g, {c.line});
    EXPECT_EQ(p.Col(), c.col);
    EXPECT_EQ(g.CurCol, c.col);
    EXPECT_EQ(g.EntN, 0);
  }
}

TEST(ReadAttributes, SolidColourOnlyWithColourTen) {
  TJGdata g;
  TJGdataProbe p(g);
  Feed(g, {u"lc9 555"});
  EXPECT_EQ(p.SlCol(), 0);
  Feed(g, {u"lc10 12345"});
  EXPECT_EQ(p.SlCol(), 12345);
  // Without a second field lc10 keeps the solid colour set before.
  Feed(g, {u"lc10"});
  EXPECT_EQ(p.SlCol(), 12345);
}

TEST(ReadAttributes, FreeTextSize) {
  TJGdata g;
  TJGdataProbe p(g);
  Feed(g, {u"cn0 2.5 3 0.5 4"});
  EXPECT_EQ(g.CurMjs, 0);
  EXPECT_EQ(g.CurMjsW, 2.5);
  EXPECT_EQ(g.CurMjsH, 3);
  EXPECT_EQ(g.CurMjsD, 0.5);
  EXPECT_EQ(g.CurMjsC, 4);
  Feed(g, {u"cn0 7 8 9 6"});
  EXPECT_EQ(g.CurMjsW, 2.5);
  EXPECT_EQ(p.MjsW(), 7);
  EXPECT_EQ(p.MjsH(), 8);
  EXPECT_EQ(p.MjsD(), 9);
  EXPECT_EQ(p.MjsC(), 6);
  Feed(g, {u"cn0 1 1 1"});  // too few sizes: only the type changes
  EXPECT_EQ(p.MjsW(), 7);
  Feed(g, {u"cn3 1 1 1 1"});  // a numbered type carries no sizes
  EXPECT_EQ(p.Mjs(), 3);
  EXPECT_EQ(p.MjsW(), 7);
}

TEST(ReadAttributes, FirstTextTypeWithoutSizesKeepsCurrentFreeSize) {
  TJGdata g;
  // The bare cn0 counts as the first text type, so the 5s come too late for the Cur sizes, which
  // keep their initial 2 and 1.
  Feed(g, {u"cn0", u"cn0 5 5 5 5"});
  EXPECT_EQ(g.CurMjs, 0);
  EXPECT_EQ(g.CurMjsW, 2);
  EXPECT_EQ(g.CurMjsC, 1);
}

TEST(ReadAttributes, FontNames) {
  TJGdata g;
  TJGdataProbe p(g);
  // A record without a name does not use up the first setting: the next named font still becomes
  // CurFont.
  Feed(g, {u"cn$"});
  EXPECT_EQ(g.CurFont, u"");
  EXPECT_EQ(p.Font(), u"");
  Feed(g, {u"cn$\uFF2D\uFF33 \u660E\u671D"});  // the blank splits: the name ends there
  EXPECT_EQ(g.CurFont, u"\uFF2D\uFF33");
  Feed(g, {u"cn$\"\uFF2D\uFF33 \u660E\u671D"});
  EXPECT_EQ(g.CurFont, u"\uFF2D\uFF33");
  EXPECT_EQ(p.Font(), u"\uFF2D\uFF33 \u660E\u671D");
}

TEST(ReadAttributes, TextBaseIsOneDigit) {
  struct TCase {
    std::u16string line;
    int mbs;
  };
  const TCase cases[] = {{u"cc3", 3}, {u"cc8", 8},  {u"cc9", 0}, {u"cc12", 1},
                         {u"cc", 0},  {u"cc-1", 0}, {u"ccA", 0}};
  for (const TCase& c : cases) {
    TJGdata g;
    TJGdataProbe p(g);
    // Start from a value no row expects, so that a row expecting 0 proves the base was written and
    // not just left alone.
    p.Mbs() = 5;
    Feed(g, {c.line});
    EXPECT_EQ(p.Mbs(), c.mbs) << std::string(c.line.begin(), c.line.end());
  }
}

TEST(ReadAttributes, AttributeBitsAndPointColour) {
  TJGdata g;
  TJGdataProbe p(g);
  Feed(g, {u"z1", u"z3", u"z3", u"z5", u"z6", u"z1 x", u"pn7"});
  // Record zn sets bit n - 1: 1, 4 and 16 for z1, z3 and z5. The repeated z3 adds nothing, and z6
  // would have added 32.
  EXPECT_EQ(p.Attr(), 1 + 4 + 16);
  EXPECT_EQ(p.PtCol(), 7);
}

TEST(ReadIndicatedPoints, NumberAndKind) {
  struct TCase {
    std::u16string line;
    int n;  // 0: ignored
    int kind;
  };
  // Numbers 1 to 99 are accepted with at most one suffix: none is kind 0, a minus sign 1, ln 2, ci
  // 3 and ch 4.
  const TCase cases[] = {
      {u"hp1 10 20", 1, 0},   {u"hp2ln 10 20", 2, 2}, {u"hp3- 10 20", 3, 1},
      {u"hp4ci 10 20", 4, 3}, {u"hp5ch 10 20", 5, 4}, {u"hp99 10 20", 99, 0},
      {u"hp100 10 20", 0, 0}, {u"hp0 10 20", 0, 0},   {u"hp2-ln 10 20", 0, 0},
      {u"hp 10 20", 0, 0},    {u"hpx 10 20", 0, 0},
  };
  for (const TCase& c : cases) {
    TJGdata g;
    Feed(g, {c.line});
    const std::string what(c.line.begin(), c.line.end());
    if (c.n == 0) {
      EXPECT_EQ(g.IPointN, 0) << what;
      for (const TJwwIndPoint& ip : g.IPoints) EXPECT_FALSE(ip.flg) << what;
      continue;
    }
    EXPECT_EQ(g.IPointN, 1) << what;
    const TJwwIndPoint& ip = g.IPoints[static_cast<size_t>(c.n)];
    EXPECT_TRUE(ip.flg) << what;
    EXPECT_EQ(ip.x, 10) << what;
    EXPECT_EQ(ip.y, 20) << what;
    EXPECT_EQ(ip.sta, c.kind) << what;
  }
}

TEST(ReadIndicatedPoints, RepeatedPointCountsTwice) {
  TJGdata g;
  Feed(g, {u"hp5 1 2", u"hp5 3 4"});
  // IPointN counts accepted records, not distinct points; slot 5 holds the later coordinates.
  EXPECT_EQ(g.IPointN, 2);
  EXPECT_EQ(g.IPoints[5].x, 3);
  EXPECT_EQ(g.IPoints[5].y, 4);
}

TEST(ReadIndicatedPoints, TwoFieldsAreNoPoint) {
  TJGdata g;
  Feed(g, {u"hp1 5"});
  EXPECT_EQ(g.IPointN, 0);
  EXPECT_FALSE(g.IPoints[1].flg);
  EXPECT_EQ(g.EntN, 0);
}

TEST(ReadIndicatedPoints, TieOfTheNextEntity) {
  struct TCase {
    std::u16string line;
    int ipno;
  };
  // One suffix after the number is allowed, two make the tie 0, and further fields are ignored.
  const TCase cases[] = {{u"hhp2ln", 2}, {u"hhp2", 2},      {u"hhp12ci", 12}, {u"hhp3ch", 3},
                         {u"hhp", 0},    {u"hhp4ln5ci", 0}, {u"hhpx", 0},     {u"hhp7 8 9", 7}};
  for (const TCase& c : cases) {
    TJGdata g;
    TJGdataProbe p(g);
    Feed(g, {c.line});
    EXPECT_EQ(p.IPNo(), c.ipno) << std::string(c.line.begin(), c.line.end());
    EXPECT_EQ(g.EntN, 0);
  }
}

}  // namespace
