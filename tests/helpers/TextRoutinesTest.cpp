// The 0-based text routines and the classification of code units.
#include <gtest/gtest.h>

#include "helpers/MyFunc.h"

namespace {

TEST(TextRoutines, LengthAndCharacter) {
  EXPECT_EQ(TextLen(u""), 0);
  EXPECT_EQ(TextLen(u"寸法a"), 3);
  // Lengths and indexes count UTF-16 units, so a character outside the basic plane counts as 2,
  // and CharAt can return one half of its pair.
  EXPECT_EQ(TextLen(u"\U0001F600"), 2);
  EXPECT_EQ(CharAt(u"abc", 0), u"a");
  EXPECT_EQ(CharAt(u"abc", 2), u"c");
  EXPECT_EQ(CharAt(u"\U0001F600", 1), u"\xDE00");
  // Outside the text (callers never ask): the empty text, no read past the end.
  EXPECT_EQ(CharAt(u"abc", 3), u"");
  EXPECT_EQ(CharAt(u"abc", -1), u"");
}

TEST(TextRoutines, SearchIsOrdinal) {
  EXPECT_EQ(TextPos(u"E", u"1.5E-5"), 3);
  // An empty search text is never found, unlike with std::u16string::find, which would return 0.
  EXPECT_EQ(TextPos(u"", u"abc"), -1);
  EXPECT_EQ(TextPos(u"x", u""), -1);
  EXPECT_EQ(TextPos(u"e", u"1.5E-5"), -1);
  EXPECT_EQ(TextPos(u"ab", u"xabab"), 1);
  EXPECT_EQ(TextPos(u"abc", u"ab"), -1);
}

TEST(TextRoutines, SubstringsClampTheirRange) {
  struct Case {
    const char16_t* text;
    int index;
    int count;
    const char16_t* mid;
  };
  // A negative index is first moved to 0 and the count is then taken from there, so index -1 with
  // count 2 gives "ab" and not "a". A negative count, or an index at or past the end, gives the
  // empty text.
  const Case cases[] = {
      {u"abcdef", 2, 10, u"cdef"},
      {u"abc", 1, -3, u""},
      {u"abc", -1, 2, u"ab"},
      {u"abc", 3, 1, u""},
      {u"abc", 0, 0, u""},
      {u"abc", 1, 1, u"b"},
      {u"", 0, 5, u""},
      {u"abc", 99, 99, u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextMid(c.text, c.index, c.count), c.mid) << c.index << " " << c.count;
  }
  EXPECT_EQ(TextFrom(u"abc", 3), u"");
  EXPECT_EQ(TextFrom(u"abc", -1), u"abc");
  EXPECT_EQ(TextFrom(u"abc", 1), u"bc");
  EXPECT_EQ(TextFrom(u"abc", 7), u"");
}

TEST(TextRoutines, HalfWidthCharacters) {
  struct Case {
    const char16_t* ch;
    bool half;
  };
  // The cases probe the borders of the two half-width ranges, space to "~" and U+FF61 to U+FF9F,
  // with the neighbours 7F, U+FF60 and U+FFA0 just outside.
  const Case cases[] = {
      {u"~", true},     {u" ", true},       {u"\uFF61", true},  {u"\uFF9F", true},
      {u"A", true},     {u"あ", false},     {u"\t", false},     {u"", false},
      {u"\x7F", false}, {u"\uFF60", false}, {u"\uFFA0", false}, {u"\u00A5", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsHalfWidthChar(c.ch), c.half) << testing::PrintToString(std::u16string(c.ch));
    // The empty text has no unit to classify, so only the text version is asked about it.
    if (*c.ch != 0) {
      EXPECT_EQ(IsHalfWidthUnit(*c.ch), c.half) << testing::PrintToString(std::u16string(c.ch));
    }
  }
}

TEST(TextRoutines, SurrogateKind) {
  EXPECT_EQ(SurrogateKind(u"\xD83D"), 1);
  EXPECT_EQ(SurrogateKind(u"\xDBFF"), 1);
  EXPECT_EQ(SurrogateKind(u"\xDE00"), 2);
  EXPECT_EQ(SurrogateKind(u"\xDC00"), 2);
  EXPECT_EQ(SurrogateKind(u"A"), 0);
  // U+E000 is the first unit after the surrogates, DC00 the first low one and DBFF the last high
  // one, so a range that is off by one shows up.
  EXPECT_EQ(SurrogateKind(u"\uE000"), 0);
  EXPECT_EQ(SurrogateKind(u""), 0);
}

}  // namespace
