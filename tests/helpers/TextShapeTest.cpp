// Full-width conversion, removal of blanks and the drawn length of a text.
#include <gtest/gtest.h>

#include "helpers/MyFunc.h"

namespace {

TEST(ToFullWidth, ConvertsHalfWidthCharacters) {
  struct Case {
    const char16_t* text;
    const char16_t* expected;
  };
  // A voiced or semi-voiced mark merges with the kana before it into one character, so the result
  // can be shorter than the input: two units of "ｶﾞ" become one. A mark that cannot merge is
  // converted by itself.
  const Case cases[] = {
      {u"ｶﾞ", u"ガ"},
      {u"ﾊﾟﾊﾞ", u"パバ"},
      {u"ｱﾞ", u"ア゛"},
      {u"ｱﾞｶ", u"ア゛カ"},
      {u"12.5", u"１２．５"},
      {u"A B", u"Ａ\u3000Ｂ"},
      {u"\\", u"\uFFE5"},
      {u"\"'", u"\u201D\u2019"},
      {u"ﾟ", u"\u00B0"},
      {u"ﾞ", u"\u309B"},
      {u"寸法", u"寸法"},
      {u"寸ｶ", u"寸カ"},
      {u"", u""},
      {u"ｳﾞ", u"ヴ"},
      {u"ﾎﾟ", u"ポ"},
      // Only the listed pairs join: ｱ has no voiced form and ﾊﾞ needs ﾞ, not ﾟ.
      {u"ｶﾟ", u"カ°"},
      {u"ｦﾞ", u"ヲ゛"},
      {u"~{|}", u"～｛｜｝"},
      {u"\t\U0001F600", u"\t\U0001F600"},
      {u"｡｢｣､･ｰﾝ", u"。「」、・ーン"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ToFullWidth(c.text), c.expected) << testing::PrintToString(std::u16string(c.text));
}

TEST(ToFullWidth, ConvertsEveryPrintableAscii) {
  // The full-width forms lie 0xFEE0 above ASCII: "!" is 0x21 and becomes U+FF01. The two quotes
  // and the backslash are exceptions with their own characters. The loop leaves out the space,
  // which becomes U+3000 and does not follow the offset.
  for (char16_t c = u'!'; c <= u'~'; ++c) {
    const std::u16string full = ToFullWidth(std::u16string(1, c));
    ASSERT_EQ(full.size(), 1u);
    if (c == u'"' || c == u'\'' || c == u'\\') {
      EXPECT_NE(full[0], c + 0xFEE0);
    } else {
      EXPECT_EQ(full[0], c + 0xFEE0) << static_cast<int>(c);
    }
  }
}

TEST(StripSpaces, KeepsOnlyDrawableCharacters) {
  EXPECT_EQ(StripSpaces(u" \tA\u3000B"), u"AB");
  EXPECT_EQ(StripSpaces(u"\r\n\x1F"), u"");
  // DEL is kept although it is a control character; the ones dropped here lie at or below the
  // space, together with U+3000.
  EXPECT_EQ(StripSpaces(u"寸 法!\x7F"), u"寸法!\x7F");
  EXPECT_EQ(StripSpaces(u""), u"");
}

TEST(MeasureText, CountsHalfAndFullWidthShares) {
  struct Case {
    std::u16string_view text;
    double expected;
  };
  // With 4 and 1 a full-width character counts 4 + 1 = 5 and a half-width one 2.5. A surrogate
  // pair is one full-width character, but an unpaired half counts as a full one by itself, so a
  // lone half before "a" gives 5 + 2.5 = 7.5.
  const Case cases[] = {
      {u"", 0},
      {u"ab", 5},
      {u"あ", 5},
      {u"あい", 10},
      {u"\U0001F600", 5},
      {u"\xD83D"
       u"a",
       7.5},
      {u"\xDE00\xD83D", 10},
      {u"ｱ1", 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MeasureText(c.text, 4, 1), c.expected)
        << testing::PrintToString(std::u16string(c.text));
  }
  // Two half-width characters make one full share: 3 + 0.5 = 3.5.
  EXPECT_EQ(MeasureText(u"ab", 3, 0.5), 3.5);
}

}  // namespace
