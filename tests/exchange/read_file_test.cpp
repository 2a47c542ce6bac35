// Reading whole exchange files: encodings, line breaks and a missing file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Utf16Bytes.h"
#include "read_Feed.h"
#include "read_TempFolder.h"

namespace {

// Reads prepared and freshly written files through OpenTempFile and checks the resulting model and
// the MojiCode flag. One set of expected sample records serves the UTF-8, Shift_JIS and UTF-16
// cases, so a decoding error in any of them shows as a difference from the same values. The
// remaining cases read a one-entity file, bytes written to a ReadTempFolder, or names that cannot
// be opened.
std::u16string DataFile(const char* name) {
  return PathToText(std::filesystem::path(W317_TEST_DATA) / "read" / name);
}

std::string Bytes(const std::u16string& name) {
  std::ifstream in(TextToPath(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The records of sample_*.txt as the model holds them.
void ExpectSampleRecords(const TJGdata& g) {
  EXPECT_EQ(g.ZumenFile, u"C:\\\u56F3\u9762\\\u5E73\u9762\u56F3 1.jww");
  EXPECT_EQ(g.LGrpScale[0], 100);
  EXPECT_EQ(g.LGrpScale[1], 50);
  EXPECT_EQ(g.CurLGrp, 2);
  EXPECT_EQ(g.LGrpStat[2], 1);
  EXPECT_EQ(g.LGrpName[2], u"\u4E00\u968E \u5E73\u9762");
  EXPECT_EQ(g.LayName[2 * 16 + 3], u"\uFF21\u901A\u308A");
  EXPECT_EQ(g.CurCol, 5);
  EXPECT_EQ(g.CurFont, u"\uFF2D\uFF33 \u660E\u671D");
  EXPECT_TRUE(g.IPoints[2].flg);
  EXPECT_EQ(g.IPoints[2].y, 10);
  EXPECT_EQ(Kinds(g), (std::vector<int>{kLine, kText, kBlock}));
  // A failed EXPECT does not stop the test, so leave before indexing lists that may be empty.
  if (g.EntTextN != 1 || g.EntBlkN != 1) return;
  EXPECT_EQ(g.EntText[0].st, u"\u5BF8\u6CD5\u8868\u793A \u30BD\u30D5\u30C8  \uFF71\uFF72\uFF73");
  EXPECT_EQ(g.EntText[0].fo, g.CurFont);
  EXPECT_EQ(g.EntBlk[0].nam, u"\u90E8\u54C1");
}

TEST(ReadFile, EdgeCaseOfOneLineWithAttributesAndPoints) {
  TJGdata g;
  g.OpenTempFile(DataFile("edge_case.txt"));
  EXPECT_EQ(g.CurLGrp, 2);
  EXPECT_EQ(g.CurLay, 3);
  EXPECT_EQ(g.CurCol, 5);
  EXPECT_EQ(g.LGrpStat[2], 1);
  EXPECT_EQ(g.IPointN, 2);
  for (int n : {1, 2}) {
    EXPECT_TRUE(g.IPoints[n].flg);
    EXPECT_EQ(g.IPoints[n].sta, 0);
  }
  EXPECT_EQ(g.IPoints[2].x, 5);
  EXPECT_EQ(g.IPoints[2].y, 10);
  ASSERT_EQ(g.EntN, 1);
  // An index entry pairs the entity's kind, yn, with its position no in the list of that kind.
  EXPECT_EQ(g.EntNo[0].yn, 1);
  EXPECT_EQ(g.EntNo[0].no, 0);
  ASSERT_EQ(g.EntLineN, 1);
  const TJwwEntLine& l = g.EntLine[0];
  const TJwwEntAttr& a = l.att;
  EXPECT_EQ((std::vector<int>{a.IPNo, a.LGrp, a.Lay, a.Col, a.Ltp, a.Wid, a.Attr, l.CrvNo}),
            (std::vector<int>{0, 2, 3, 5, 1, 0, 0, 0}));
  EXPECT_EQ((std::vector<double>{l.x1, l.y1, l.x2, l.y2}), (std::vector<double>{0, 0, 100, 0}));
  EXPECT_FALSE(g.MojiCode);
}

TEST(ReadFile, Utf8WithByteOrderMark) {
  TJGdata g;
  // The result is false after a good read as well as for a missing file, so success shows in the
  // model alone.
  EXPECT_FALSE(g.OpenTempFile(DataFile("sample_utf8bom.txt")));
  EXPECT_TRUE(g.MojiCode);
  ExpectSampleRecords(g);
}

TEST(ReadFile, ShiftJisWithoutByteOrderMark) {
  TJGdata g;
  // Preset to true so that the check below proves the read clears it.
  g.MojiCode = true;
  g.OpenTempFile(DataFile("sample_sjis.txt"));
  EXPECT_FALSE(g.MojiCode);
  ExpectSampleRecords(g);
}

TEST(ReadFile, Utf16BothByteOrders) {
  std::u16string text;
  TTextEncoding encoding;
  // Decode the UTF-8 sample once and encode it again in both byte orders, so the same expected
  // records apply.
  ASSERT_TRUE(LoadTextFile(TextToPath(DataFile("sample_utf8bom.txt")), text, encoding));
  ReadTempFolder dir;
  for (bool bigEndian : {false, true}) {
    TJGdata g;
    g.OpenTempFile(dir.Write(bigEndian ? "be.txt" : "le.txt", Utf16Bytes(text, bigEndian)));
    EXPECT_FALSE(g.MojiCode);
    ExpectSampleRecords(g);
  }
}

TEST(ReadFile, Utf8WithoutByteOrderMarkKeepsRecordsButNotTexts) {
  // Without the three bytes of the mark the text is no longer taken as UTF-8. Keywords and numbers
  // are ASCII, with the same bytes in Shift_JIS, so those records survive while the Japanese text
  // comes out different.
  const std::string bytes = Bytes(DataFile("sample_utf8bom.txt")).substr(3);
  ReadTempFolder dir;
  TJGdata g;
  g.OpenTempFile(dir.Write("nobom.txt", bytes));
  EXPECT_FALSE(g.MojiCode);
  EXPECT_EQ(g.CurLGrp, 2);
  EXPECT_EQ(g.CurCol, 5);
  EXPECT_EQ(g.LGrpScale[1], 50);
  ASSERT_EQ(g.EntLineN, 1);
  EXPECT_EQ(g.EntLine[0].x2, 100);
  ASSERT_EQ(g.EntTextN, 1);
  EXPECT_NE(g.EntText[0].st, u"\u5BF8\u6CD5\u8868\u793A \u30BD\u30D5\u30C8  \uFF71\uFF72\uFF73");
}

TEST(ReadFile, EveryKindOfLineBreak) {
  ReadTempFolder dir;
  TJGdata g;
  // A lone CR, a lone LF and CR LF each end a line, blank lines make no record, and the last line
  // counts without a break.
  g.OpenTempFile(dir.Write("breaks.txt", "lg2\r0 0 1 0\n\n0 0 2 0\r\n\r\n0 0 3 0"));
  EXPECT_EQ(g.CurLGrp, 2);
  ASSERT_EQ(g.EntLineN, 3);
  EXPECT_EQ(g.EntLine[2].x2, 3);
}

TEST(ReadFile, MissingFileLeavesTheInitialModel) {
  ReadTempFolder dir;
  for (const std::u16string& name : {dir.Name("absent.txt"), dir.Name(""), std::u16string()}) {
    TJGdata g;
    g.MojiCode = true;
    EXPECT_FALSE(g.OpenTempFile(name));
    EXPECT_FALSE(g.MojiCode);
    EXPECT_EQ(g.EntN, 0);
    EXPECT_EQ(g.CurCol, 1);
    EXPECT_EQ(g.ZumenXsize, 1189);
  }
}

}  // namespace
