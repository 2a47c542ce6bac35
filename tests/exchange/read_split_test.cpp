// Splitting one exchange-file line into fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/LineFields.h"

namespace {

// Runs TLineFields over lines and compares the fields and the count it reports. A table covers how
// blanks, tabs, control characters, quotes and equals signs divide a line; separate tests cover
// lines without content, indexes outside the started fields, reuse of one splitter and the field
// limit. FieldsOf copies the fields into strings so that a whole row can be compared at once.
std::vector<std::u16string> FieldsOf(const TLineFields& f) {
  std::vector<std::u16string> out;
  for (int k = 0; k < f.N(); ++k) out.emplace_back(f[k]);
  return out;
}

struct TSplitCase {
  const char* what;
  std::u16string line;
  std::vector<std::u16string> fields;
};

// A run of blanks ends a field; at the end of the line it leaves one empty field started. A quote
// or equals sign switches splitting off for the rest of the line: later quotes are then ordinary
// text, and a tab is dropped like other control characters.
const TSplitCase kSplitCases[] = {
    {"plain numbers", u"0 0 100 0", {u"0", u"0", u"100", u"0"}},
    {"trailing blank starts an empty field", u"ci 1 2 3 ", {u"ci", u"1", u"2", u"3", u""}},
    {"runs of trailing blanks add only one field", u"ci 1   ", {u"ci", u"1", u""}},
    {"leading blanks and runs make no fields", u"   a    b", {u"a", u"b"}},
    {"a tab separates like a blank", u"a\tb\t\tc", {u"a", u"b", u"c"}},
    {"other control characters are dropped",
     u"a\x01"
     u"b\rc\x1f",
     {u"abc"}},
    {"a quote switches splitting off and is dropped",
     u"ch 1 2 3 4 \"two  words \"and\" =x",
     {u"ch", u"1", u"2", u"3", u"4", u"two  words \"and\" =x"}},
    {"a tab inside a quoted text is dropped",
     u"ch 1 2 3 4 \"a\tb",
     {u"ch", u"1", u"2", u"3", u"4", u"ab"}},
    {"an equals sign is kept and switches splitting off",
     u"file=C:\\a b\\c.jww",
     {u"file=C:\\a b\\c.jww"}},
    {"a quote right after a number joins that field",
     u"ch 1 2 3 4\"text",
     {u"ch", u"1", u"2", u"3", u"4text"}},
    {"a quote after a blank leaves an empty field started", u"x \"", {u"x", u""}},
    {"a quote inside a keyword", u"cn$\"MS Mincho", {u"cn$MS Mincho"}},
    {"full-width blank and katakana are ordinary",
     u"\u3042\u3000\uFF71 b",
     {u"\u3042\u3000\uFF71", u"b"}},
    {"a surrogate pair stays whole",
     u"\U00020BB7 \"\U0001F600 x",
     {u"\U00020BB7", u"\U0001F600 x"}},
};

TEST(ReadSplit, FieldsAndCount) {
  TLineFields f;
  for (const TSplitCase& c : kSplitCases) {
    f.Split(c.line);
    EXPECT_EQ(FieldsOf(f), c.fields) << c.what;
    EXPECT_EQ(f.N(), static_cast<int>(c.fields.size())) << c.what;
    EXPECT_FALSE(f.Empty()) << c.what;
  }
}

TEST(ReadSplit, LinesWithoutContentAreEmpty) {
  TLineFields f;
  for (std::u16string line : {u"", u"    ", u"\"", u"\t \t", u"\x01\x02"}) {
    f.Split(line);
    EXPECT_TRUE(f.Empty()) << f.N();
    // N is 1 even here, so Empty is what tells a line without content from one with a single
    // field.
    EXPECT_EQ(f.N(), 1);
  }
}

TEST(ReadSplit, FieldsNotStartedReadAsEmptyAndZero) {
  TLineFields f;
  f.Split(u"hk 12.5 $1F x");
  EXPECT_EQ(f[4], u"");
  EXPECT_EQ(f[-1], u"");
  EXPECT_EQ(f.F(1), 12.5);
  // $1F is hexadecimal, 16 + 15 = 31, while x is no number and reads as 0.
  EXPECT_EQ(f.I(2), 31);
  EXPECT_EQ(f.F(3), 0.0);
  EXPECT_EQ(f.F(9), 0.0);
  EXPECT_EQ(f.I(9), 0);
}

TEST(ReadSplit, ReusedBufferForgetsTheLongerLineBefore) {
  TLineFields f;
  f.Split(u"a b c d e f g h");
  f.Split(u"x y");
  EXPECT_EQ(FieldsOf(f), (std::vector<std::u16string>{u"x", u"y"}));
  // Index 2 held c before and must not show through after the shorter line.
  EXPECT_EQ(f[2], u"");
}

TEST(ReadSplit, FieldsPast400AreIgnored) {
  std::u16string line;
  for (int k = 0; k < 1000; ++k)
    line += u"f" + std::u16string(1, static_cast<char16_t>(u'0' + k % 10)) + u" ";
  TLineFields f;
  f.Split(line);
  ASSERT_EQ(f.N(), TLineFields::kMaxFields);
  EXPECT_EQ(f[0], u"f0");
  // Field k reads f and the last digit of k, so index 399 holds f9; the 600 fields after it are
  // dropped.
  EXPECT_EQ(f[399], u"f9");
  EXPECT_EQ(f[400], u"");
}

}  // namespace
