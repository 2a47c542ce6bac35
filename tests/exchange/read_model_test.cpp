// The exchange object's initial state, the entity index growth and the colour tables.
#include <gtest/gtest.h>

#include <vector>

#include "Probe.h"
#include "read_Feed.h"

namespace {

// Pins down what a TJGdata holds when built, how DataInit returns to that state after records were
// read, how the lists grow, how running attributes are copied to an entity, and how colour and
// line type numbers are mapped. Public fields are checked directly and the running state through
// TJGdataProbe. Entities come in through ReadTempLine, which parses a record, except where the
// growth test calls SetEntNo to fill the index directly.
TEST(Model, FreshObject) {
  TJGdata g;
  EXPECT_EQ(g.EntN, 0);
  EXPECT_EQ(Counts(g), std::vector<int>(15, 0));
  EXPECT_EQ(g.IPointN, 0);
  ASSERT_EQ(g.IPoints.size(), 100u);
  for (const TJwwIndPoint& p : g.IPoints) EXPECT_FALSE(p.flg);
  EXPECT_EQ(g.ZumenXsize, 1189);
  EXPECT_EQ(g.ZumenYsize, 841);
  for (double s : g.LGrpScale) EXPECT_EQ(s, 1);
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ((std::vector<double>{g.Mojisyu[k].mw, g.Mojisyu[k].mh, g.Mojisyu[k].md}),
              (std::vector<double>{3, 3, 0}));
    EXPECT_EQ(g.Mojisyu[k].col, 2);
  }
  EXPECT_EQ(
      (std::vector<int>{g.CurLGrp, g.CurLay, g.CurCol, g.CurLtp, g.CurWid, g.CurMjs, g.CurMjsC}),
      (std::vector<int>{0, 0, 1, 1, 0, 1, 1}));
  EXPECT_EQ((std::vector<double>{g.CurMjsW, g.CurMjsH, g.CurMjsD}), (std::vector<double>{2, 2, 0}));
  EXPECT_EQ(g.LGrpStat.size(), 16u);
  EXPECT_EQ(g.LGrpName.size(), 16u);
  // Sixteen groups of sixteen layers, stored flat.
  EXPECT_EQ(g.LayStat.size(), 256u);
  EXPECT_EQ(g.LayName.size(), 256u);
  EXPECT_FALSE(g.MojiCode);
  EXPECT_FALSE(g.Zusun);
  EXPECT_FALSE(g.WidF);
  const TJwwEntLine& s = g.EntSunLine;
  EXPECT_EQ((std::vector<int>{s.att.IPNo, s.att.LGrp, s.att.Lay, s.att.Col, s.att.Ltp, s.att.Wid,
                              s.att.Attr, s.CrvNo}),
            (std::vector<int>{0, 0, 0, 1, 1, 0, 0, 0}));
  EXPECT_EQ((std::vector<double>{s.x1, s.y1, s.x2, s.y2}), (std::vector<double>{0, 0, 1, 0}));
}

TEST(Model, InitialAttributeState) {
  TJGdata g;
  TJGdataProbe p(g);
  for (bool f : {p.FlgLGrp(), p.FlgLay(), p.FlgCol(), p.FlgLtp(), p.FlgWid(), p.FlgMjs(),
                 p.FlgMbs(), p.FlgFont(), p.FlgPCol(), p.FlgSCol()}) {
    EXPECT_TRUE(f);
  }
  EXPECT_EQ((std::vector<int>{p.IPNo(), p.LGrp(), p.Lay(), p.Col(), p.Ltp(), p.Wid(), p.Mjs(),
                              p.MjsC(), p.Mbs(), p.Attr(), p.CrvNo(), p.PtCol(), p.SlCol()}),
            (std::vector<int>{0, 0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 1, 0}));
  EXPECT_EQ((std::vector<double>{p.MjsW(), p.MjsH(), p.MjsD()}), (std::vector<double>{2, 2, 0}));
  EXPECT_EQ(p.Font(), u"<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>");
  EXPECT_FALSE(p.CrvFl());
  EXPECT_FALSE(p.DimFl());
}

TEST(Model, DataInitRestoresTheInitialState) {
  TJGdata g;
  g.ReadTempLine(u"lg3");
  g.ReadTempLine(u"0 0 1 1");
  g.ReadTempLine(u"hp1 2 3");
  g.DataInit();
  EXPECT_EQ(g.EntN, 0);
  EXPECT_EQ(g.EntLineN, 0);
  EXPECT_EQ(g.CurLGrp, 0);
  EXPECT_FALSE(g.IPoints[1].flg);
  TJGdataProbe p(g);
  // With the flag true again, the next lg record can set CurLGrp as the first one of a new object
  // does.
  EXPECT_TRUE(p.FlgLGrp());
  EXPECT_EQ(p.LGrp(), 0);
}

TEST(Model, IndexGrowsInBlocksOfAThousand) {
  TJGdata g;
  for (int i = 0; i < 999; ++i) g.SetEntNo(kLine, i);
  // The size is room, not a count of entries: 1000 entries just fill the first block, and the
  // 1001st makes it 2000. EntN tells how many are in use.
  EXPECT_EQ(g.EntNo.size(), 1000u);
  g.SetEntNo(kLine, 999);
  EXPECT_EQ(g.EntNo.size(), 1000u);
  g.SetEntNo(kCircle, 0);
  EXPECT_EQ(g.EntNo.size(), 2000u);
  EXPECT_EQ(g.EntN, 1001);
  EXPECT_EQ(g.EntNo[1000].yn, kCircle);
  EXPECT_EQ(g.EntNo[999].no, 999);
}

TEST(Model, ListsGrowWithTheirEntities) {
  TJGdata g;
  for (int i = 0; i < 1001; ++i) g.ReadTempLine(u"ci 0 0 1");
  EXPECT_EQ(g.EntCircN, 1001);
  // The list is longer than its 1001 circles, so loops have to stop at EntCircN and not at size().
  EXPECT_EQ(g.EntCirc.size(), 2000u);
  EXPECT_TRUE(IndexConsistent(g));
}

TEST(Model, AttributeCopies) {
  TJGdata g;
  g.ReadTempLine(u"lg2");
  g.ReadTempLine(u"lc7");
  g.ReadTempLine(u"z3");
  TJwwEntAttr a;
  g.SetEntAttr(a);
  // z3 arrives as the bit value 4; no record set the line type, so it keeps its initial 1.
  EXPECT_EQ((std::vector<int>{a.IPNo, a.LGrp, a.Lay, a.Col, a.Ltp, a.Wid, a.Attr}),
            (std::vector<int>{0, 2, 0, 7, 1, 0, 4}));
  TJwwEntAttr b;
  TJGdata::CopyEntAttr(b, a);
  EXPECT_EQ(b.Col, 7);
  EXPECT_EQ(b.Attr, 4);
  // Copying a record onto itself must leave its values as they were.
  TJGdata::CopyEntAttr(b, b);
  EXPECT_EQ(b.LGrp, 2);
}

TEST(Model, ChoiceListItems) {
  TJGdata g;
  g.CurCol = 42;
  g.CurLtp = 43;
  // Rows hold an item and its expected number. Items 0 and below give the current colour, 1 and 9
  // stand for themselves, and 10 and 25 move up by 91, to 101 and 116.
  const std::vector<std::vector<int>> colours = {{-1, 42}, {0, 42},   {1, 1},
                                                 {9, 9},   {10, 101}, {25, 116}};
  for (const std::vector<int>& c : colours) EXPECT_EQ(g.GetColorItems(c[0]), c[1]) << c[0];
  // Line types shift by two different amounts: 10 and 18 move up by 1, but 19 and 20 by 12, so 18
  // gives 19 and 19 gives 31.
  const std::vector<std::vector<int>> types = {{-3, 43}, {0, 43},  {1, 1},   {9, 9},
                                               {10, 11}, {18, 19}, {19, 31}, {20, 32}};
  for (const std::vector<int>& c : types) EXPECT_EQ(g.GetLtypeItems(c[0]), c[1]) << c[0];
}

TEST(Model, DisplayColours) {
  const std::vector<std::vector<int>> table = {
      {1, 0, 192, 192},     {2, 0, 0, 0},       {3, 0, 192, 0},      {4, 192, 192, 0},
      {5, 192, 0, 192},     {6, 0, 0, 255},     {7, 0, 128, 128},    {8, 255, 0, 128},
      {9, 255, 128, 255},   {101, 0, 0, 0},     {102, 255, 0, 0},    {103, 0, 255, 0},
      {104, 0, 0, 255},     {105, 255, 255, 0}, {106, 255, 0, 255},  {107, 0, 255, 255},
      {108, 0, 0, 0},       {109, 192, 0, 128}, {110, 192, 128, 64}, {111, 255, 128, 0},
      {112, 128, 192, 128}, {113, 0, 128, 255}, {114, 128, 64, 255}, {115, 192, 192, 192},
      {116, 128, 128, 128}, {0, 0, 0, 0},       {-1, 0, 0, 0},       {10, 0, 0, 0},
      {100, 0, 0, 0},       {117, 0, 0, 0},
  };
  for (const std::vector<int>& c : table) {
    // The first component is the lowest byte, so colour 6 (0, 0, 255) is 255 * 65536 = 16711680.
    // Numbers outside the tables, such as 10 or 117, give 0, the same value as the black of colour
    // 2.
    EXPECT_EQ(TJGdata::GetColorDisp(c[0]), c[1] + c[2] * 256 + c[3] * 65536) << c[0];
  }
}

}  // namespace
