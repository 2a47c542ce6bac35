// Which record takes a line: keyword forms, the order of the tests and the field counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Probe.h"
#include "read_Feed.h"

namespace {

struct TDispatchCase {
  std::u16string line;
  std::vector<int> kinds;  // entities stored, in order
};

// Lines with too few or too many fields for their keyword fall through to the plain line,
// which takes exactly four fields.
const TDispatchCase kDispatchCases[] = {
    {u"hn 1 2 3", {kLine}},
    {u"hn 1 2 3 4", {}},
    {u"hs 1 2 3", {kLine}},
    {u"hk 1 2 3", {}},
    {u"xx 1 2 3", {kLine}},
    {u"ci 1 2 3", {kCircle}},
    {u"ci 1 2 3 ", {}},
    {u"ci 1 2 3 4", {}},
    {u"ci 1 2 3 4 5", {}},
    {u"ci 1 2 3 4 5 6", {}},
    {u"ci 1 2 3 4 5 6 7", {kArc}},
    {u"ci 1 2 3 4 5 6 7 8 9", {kArc}},
    {u"ch 1 2 3 4 \"a", {kText}},
    {u"cv 1 2 3 4 \"a", {kText}},
    {u"cs 1 2 3 4 \"a", {kText}},
    {u"cr 1 2 3 4 \"a", {kText}},
    {u"co 1 2 3 4 \"a", {kText}},
    {u"cp 1 2 3 4 \"a", {kText}},
    {u"ct 1 2 3 4 \"a", {kText}},
    {u"ck 1 2 3 4 \"a", {kText}},
    {u"cz 1 2 3 4 \"a", {kText}},
    {u"c2 1 2 3 4 \"a", {kText}},
    {u"c3 1 2 3 4 \"a", {}},
    {u"ch 1 2 3 4", {}},
    {u"ch 1 2 3", {kLine}},
    {u"ch 1 2 3 4\"a", {}},
    {u"pt 1 2", {kPoint}},
    {u"pt 1 2 3", {kLine}},
    {u"pt 1 2 3 4", {}},
    {u"pt 1 2 3 4 5", {kMark}},
    {u"BL 1 2 blk", {kBlock}},
    {u"BL 1 2", {}},
    {u"bl 1 2 3", {kLine}},
    {u"sl 1 2 3 4", {kSolid2}},
    {u"sl 1 2 3 4 5", {}},
    {u"sl 1 2 3 4 5 6", {kSolid3}},
    {u"sl 1 2 3 4 5 6 7", {}},
    {u"sl 1 2 3 4 5 6 7 8", {kSolid4}},
    {u"sl 1 2 3", {kLine}},
    {u"sc 1 2 3 4 5 6 7 8", {kSolidC}},
    {u"se 1 2 3 4 5 6 7 8", {kSolidE}},
    {u"so 1 2 3 4 5 6 7 8", {kSolidO}},
    {u"sg 1 2 3 4 5 6 7 8", {kSolidG}},
    {u"sc 1 2 3 4 5 6 7", {}},
    {u"lg 1 2 3", {}},
    {u"lc 1 2 3", {}},
    {u"z1 1 2 3", {}},
    {u"pl 1 2 3", {}},
    {u"msg 1 2 3", {}},
    {u"# 1 2 3", {}},
    {u"hp1 2 3", {}},
    {u"hp1 2", {}},
    {u"hhp1 2 3", {}},
    {u"file= 1 2 3", {}},
    {u"0 0 100 0", {kLine}},
    {u"0 0 100", {}},
    {u"0 0 100 0 5", {}},
};

TEST(ReadDispatch, RecordAndFieldCount) {
  for (const TDispatchCase& c : kDispatchCases) {
    TJGdata g;
    g.ReadTempLine(c.line);
    EXPECT_EQ(Kinds(g), c.kinds) << std::string(c.line.begin(), c.line.end());
    EXPECT_TRUE(IndexConsistent(g));
  }
}

TEST(ReadDispatch, LineWithKeywordReadsTheKeywordAsZero) {
  TJGdata g;
  Feed(g, {u"pt 1 2 3", u"hn 4 5 6"});
  ASSERT_EQ(g.EntLineN, 2);
  const TJwwEntLine& a = g.EntLine[0];
  EXPECT_EQ((std::vector<double>{a.x1, a.y1, a.x2, a.y2}), (std::vector<double>{0, 1, 2, 3}));
  const TJwwEntLine& b = g.EntLine[1];
  EXPECT_EQ((std::vector<double>{b.x1, b.y1, b.x2, b.y2}), (std::vector<double>{0, 4, 5, 6}));
  EXPECT_EQ(g.AreaX1, 0);
}

TEST(ReadDispatch, OverlappingKeywordsGoToTheEarlierTest) {
  TJGdata g;
  TJGdataProbe p(g);
  Feed(g, {u"lgnA", u"lynB", u"cn$F", u"lcx", u"hhp3"});
  EXPECT_EQ(g.LGrpName[0], u"A");
  EXPECT_EQ(g.LayName[0], u"B");
  EXPECT_TRUE(p.FlgLGrp());  // "lgn" and "lyn" are not "lg" and "ly" records
  EXPECT_TRUE(p.FlgLay());
  EXPECT_EQ(p.Font(), u"F");
  EXPECT_TRUE(p.FlgMjs());   // "cn$" is not a "cn" record
  EXPECT_FALSE(p.FlgCol());  // "lcx" is a colour record of colour 0
  EXPECT_EQ(g.CurCol, 0);
  EXPECT_EQ(p.IPNo(), 3);
  EXPECT_EQ(g.IPointN, 0);
}

TEST(ReadDispatch, FileNameIsFoundAnywhereInTheFirstField) {
  TJGdata g;
  Feed(g, {u"lcfile=x"});
  EXPECT_EQ(g.ZumenFile, u"e=x");  // the name starts after the first five code units
  EXPECT_EQ(g.CurCol, 1);
}

TEST(ReadDispatch, KeywordsAreCaseSensitive) {
  TJGdata g;
  Feed(g, {u"CI 1 2 3", u"LC5", u"Bl 1 2 3"});
  EXPECT_EQ(Kinds(g), (std::vector<int>{kLine, kLine}));
  EXPECT_EQ(g.CurCol, 1);
}

}  // namespace
