// Hostile input: huge lines, too many fields, NUL bytes and random data never break the model.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "read_Feed.h"
#include "read_TempFolder.h"

namespace {

// Feeds oversized, malformed and random input to the reader and checks that usable records still
// come out right and that the index agrees with the entity lists. Whole files go through
// OpenTempFile, so decoding and line breaking are exercised too; single lines go to Feed or
// ReadTempLine. The random tests use fixed seeds, so a failing run can be repeated.
TEST(ReadRobust, TenMegabyteLines) {
  // The literal is split after the mark because the c of cs is a hex digit and would extend the
  // \xBF escape.
  std::string bytes =
      "\xEF\xBB\xBF"
      "cs 0 0 1 0 \"";
  const std::string word = "\xE5\xAF\xB8\xE6\xB3\x95 ";  // "寸法 "
  size_t words = 0;
  while (bytes.size() < 10'000'000) {
    bytes += word;
    ++words;
  }
  bytes += "\r\n";
  for (size_t k = 0; k < 5'000'000; ++k) bytes += "1 ";
  bytes += "\r\n0 0 5 5\r\n";
  ReadTempFolder dir;
  TJGdata g;
  g.OpenTempFile(dir.Write("huge.txt", bytes));
  ASSERT_EQ(g.EntTextN, 1);
  // A word is 7 bytes in the file but 3 UTF-16 units in the text; the quote keeps the blanks, even
  // the last one.
  EXPECT_EQ(g.EntText[0].st.size(), words * 3);
  EXPECT_EQ(g.EntText[0].st.substr(0, 3), u"\u5BF8\u6CD5 ");
  // The line of numbers has far more than four fields and is no record; the next line is read.
  ASSERT_EQ(Kinds(g), (std::vector<int>{kText, kLine}));
  EXPECT_EQ(g.EntLine[0].x2, 5);
}

// Builds lines in which field k holds the value k, so a value read from the wrong field shows at
// once: keyword ci with 3 values gives ci 1 2 3.
std::u16string Numbered(std::u16string_view keyword, int values) {
  std::u16string line(keyword);
  for (int k = 1; k <= values; ++k) {
    line += u' ';
    for (char c : std::to_string(k)) line += static_cast<char16_t>(c);
  }
  return line;
}

TEST(ReadRobust, ThousandFieldsStillMakeTheirRecord) {
  TJGdata g;
  Feed(g, {Numbered(u"ci", 999), Numbered(u"sl", 999), Numbered(u"hs", 999)});
  // Surplus values are ignored: ci uses seven and becomes an arc, sl uses eight, and hs uses
  // sixteen and makes no entity.
  ASSERT_EQ(Kinds(g), (std::vector<int>{kArc, kSolid4}));
  const TJwwEntArc& a = g.EntArc[0];
  EXPECT_EQ((std::vector<double>{a.cx, a.cy, a.cr, a.sa, a.ea, a.he, a.ka}),
            (std::vector<double>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(g.EntSld4[0].y4, 8);
  EXPECT_EQ(g.LGrpScale[15], 16);
}

TEST(ReadRobust, ColourValuesPastTheTableAreIgnored) {
  TJGdata g;
  g.ReadTempLine(Numbered(u"hrgb", 500));
  EXPECT_EQ(g.RGB[0], 0);
  // The line has more values than the slots checked here, so the reader must stop at the table's
  // end or overwrite its neighbours.
  for (int k = 1; k <= 356; ++k) ASSERT_EQ(g.RGB[k], k);
  // The fields declared after the table are untouched.
  EXPECT_FALSE(g.Zusun);
  EXPECT_EQ(g.AreaX1, 0);
  EXPECT_EQ(g.AreaY1, 0);
}

TEST(ReadRobust, NulBytesAreDropped) {
  const char raw[] = "lg2\0 1\r\n0 0\0\0 100 0\r\n\0\r\nci\0 1 2 3\r\n";
  // The explicit length keeps the embedded NULs, at which a plain C string would end; the 1 taken
  // off is the closing NUL.
  const std::string bytes(raw, sizeof raw - 1);
  ReadTempFolder dir;
  TJGdata g;
  g.OpenTempFile(dir.Write("zero_bytes.txt", bytes));
  EXPECT_EQ(g.CurLGrp, 2);
  EXPECT_EQ(g.LGrpStat[2], 1);
  ASSERT_EQ(Kinds(g), (std::vector<int>{kLine, kCircle}));
  EXPECT_EQ(g.EntLine[0].x2, 100);
  EXPECT_EQ(g.EntCirc[0].cr, 3);
}

TEST(ReadRobust, RandomBytesInEveryEncoding) {
  std::mt19937 rng(317);
  std::string noise(1 << 20, '\0');
  for (char& c : noise) c = static_cast<char>(rng());
  ReadTempFolder dir;
  for (const char* bom : {"", "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"}) {
    TJGdata g;
    g.OpenTempFile(dir.Write("noise.txt", bom + noise));
    EXPECT_TRUE(IndexConsistent(g));
    EXPECT_LE(g.IPointN, 1 << 20);
  }
}

// Lines assembled from record keywords, numbers, separators and broken surrogates reach every
// record with odd field counts and values.
TEST(ReadRobust, RandomRecordsKeepTheIndexConsistent) {
  const std::u16string tokens[] = {
      u"ci",    u"sl",  u"pt",    u"BL",    u"sc",     u"so",     u"msg",        u"pl",
      u"#",     u"cs",  u"ch",    u"lc10",  u"lg",     u"lyF",    u"lgn",        u"cn0",
      u"cn$",   u"cc9", u"hp2ln", u"hp",    u"hhp3",   u"hrgb",   u"hs",         u"z1",
      u"file=", u"1",   u"-2.5",  u"1e-13", u"0",      u"$FF",    u" ",          u"  ",
      u"\t",    u"\"",  u"=",     u"\x01",  u"\xD800", u"\xDC00", u"\U0001F600", u"\u3042",
  };
  std::mt19937 rng(2026);
  // One object takes all lines, so odd attributes and points left by earlier lines carry into
  // later records.
  TJGdata g;
  for (int line = 0; line < 20000; ++line) {
    std::u16string text;
    const int parts = static_cast<int>(rng() % 24);
    for (int k = 0; k < parts; ++k) {
      text += tokens[rng() % std::size(tokens)];
      // Leaving out about half of the blanks fuses tokens into keywords such as hp1.
      if (rng() % 2) text += u' ';
    }
    g.ReadTempLine(text);
  }
  EXPECT_GT(g.EntN, 0);
  EXPECT_TRUE(IndexConsistent(g));
  for (const TJwwIndPoint& p : g.IPoints) EXPECT_TRUE(p.sta >= 0 && p.sta <= 4);
}

}  // namespace
