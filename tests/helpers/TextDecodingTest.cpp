// Decoding and encoding of file bytes: byte-order marks, code page 932, UTF-8 and UTF-16, with
// U+FFFD wherever the bytes are malformed.
#include <gtest/gtest.h>

#include <string>

#include "helpers/platform/Platform.h"

namespace {

using namespace std::string_literals;

struct Case {
  std::string bytes;
  TTextEncoding encoding;
  std::u16string text;
};

TEST(DecodeText, FollowsTheByteOrderMark) {
  const Case cases[] = {
      {"\x90\xA1\x96\x40"s, TTextEncoding::Ansi, u"寸法"},
      {"\xB1\xDE"
       "a\\"s,
       TTextEncoding::Ansi, u"ｱﾞa\\"},
      {""s, TTextEncoding::Ansi, u""},
      {"\xEF\xBB\xBF\xE5\xAF\xB8\xE6\xB3\x95"s, TTextEncoding::Utf8, u"寸法"},
      {"\xEF\xBB\xBF"s, TTextEncoding::Utf8, u""},
      {"\xEF\xBB\xBF\xF0\x9F\x98\x80"s, TTextEncoding::Utf8, u"\U0001F600"},
      {"\xFF\xFE\xF8\x5B\xD5\x6C"s, TTextEncoding::Utf16LE, u"寸法"},
      {"\xFE\xFF\x5B\xF8\x6C\xD5"s, TTextEncoding::Utf16BE, u"寸法"},
      {"\xFE\xFF\xD8\x3D\xDE\x00"s, TTextEncoding::Utf16BE, u"\U0001F600"},
      // A UTF-8 byte-order mark without its last byte is code page 932 text: EF BB is no
      // character, so EF becomes U+FFFD and BB reads alone as the half-width katakana "ｻ".
      {"\xEF\xBB"s, TTextEncoding::Ansi, u"\uFFFDｻ"},
  };
  for (const Case& c : cases) {
    TTextEncoding encoding = TTextEncoding::Utf16BE;
    EXPECT_EQ(DecodeText(c.bytes, encoding), c.text) << testing::PrintToString(c.bytes);
    EXPECT_EQ(encoding, c.encoding) << testing::PrintToString(c.bytes);
  }
}

TEST(DecodeText, ReplacesMalformedBytes) {
  const Case cases[] = {
      // Code page 932: a lead byte at the end, and one followed by a byte that cannot trail.
      {"a\x82"s, TTextEncoding::Ansi, u"a\uFFFD"},
      {"\x82 b"s, TTextEncoding::Ansi, u"\uFFFD b"},
      {"\x90\xA1\x82\x7F\x96\x40"s, TTextEncoding::Ansi, u"寸\uFFFD\x7F法"},
      // Single bytes with no character in code page 932, alone and after a lead byte.
      {"\x80\xA0\xFD\xFE\xFF"s, TTextEncoding::Ansi, u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\x82\x80"s, TTextEncoding::Ansi, u"\uFFFD\uFFFD"},
      // UTF-8: a stray byte, a truncated sequence, an overlong form, an encoded surrogate, a
      // value above U+10FFFF; each maximal bad part is one U+FFFD.
      {"\xEF\xBB\xBF"
       "a\xFF"
       "b"s,
       TTextEncoding::Utf8, u"a\uFFFDb"},
      {"\xEF\xBB\xBF"
       "a\xE3\x81"s,
       TTextEncoding::Utf8, u"a\uFFFD"},
      {"\xEF\xBB\xBF\xE3\x81"
       "b"s,
       TTextEncoding::Utf8, u"\uFFFDb"},
      {"\xEF\xBB\xBF\xC0\xAF"s, TTextEncoding::Utf8, u"\uFFFD\uFFFD"},
      {"\xEF\xBB\xBF\xED\xA0\x80"s, TTextEncoding::Utf8, u"\uFFFD\uFFFD\uFFFD"},
      {"\xEF\xBB\xBF\xF4\x90\x80\x80"s, TTextEncoding::Utf8, u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\xEF\xBB\xBF\x80"s, TTextEncoding::Utf8, u"\uFFFD"},
      // UTF-16: an odd trailing byte and unpaired surrogates.
      {"\xFF\xFE"
       "A\0B"s,
       TTextEncoding::Utf16LE, u"A\uFFFD"},
      {"\xFF\xFE"
       "A"s,
       TTextEncoding::Utf16LE, u"\uFFFD"},
      {"\xFF\xFE\x00\xD8"
       "A\0"s,
       TTextEncoding::Utf16LE, u"\uFFFDA"},
      {"\xFE\xFF\xDC\x00\xD8\x00"s, TTextEncoding::Utf16BE, u"\uFFFD\uFFFD"},
  };
  for (const Case& c : cases) {
    TTextEncoding encoding = TTextEncoding::Utf16BE;
    EXPECT_EQ(DecodeText(c.bytes, encoding), c.text) << testing::PrintToString(c.bytes);
    EXPECT_EQ(encoding, c.encoding) << testing::PrintToString(c.bytes);
  }
}

TEST(DecodeText, KeepsNulBytes) {
  TTextEncoding encoding;
  EXPECT_EQ(DecodeText("a\0b"s, encoding), u"a\0b"s);
  EXPECT_EQ(DecodeText("\xEF\xBB\xBF\0"s, encoding), u"\0"s);
  EXPECT_EQ(DecodeText("\xFF\xFE\0\0"s, encoding), u"\0"s);
}

TEST(EncodeText, CodePage932) {
  EXPECT_EQ(EncodeAnsi(u"寸法"), "\x90\xA1\x96\x40");
  EXPECT_EQ(EncodeAnsi(u"ｱ1\\"),
            "\xB1"
            "1\\");
  EXPECT_EQ(EncodeAnsi(u""), "");
  // Characters code page 932 cannot hold become one "?" each.
  EXPECT_EQ(EncodeAnsi(u"a\u00E9b"), "a?b");
  EXPECT_EQ(EncodeAnsi(u"\U0001F600x"), "?x");
  EXPECT_EQ(EncodeAnsi(u"\xD83Dx"), "?x");
  EXPECT_EQ(EncodeAnsi(u"x\xDE00"), "x?");
  EXPECT_EQ(EncodeAnsi(u"a\0b"s), "a\0b"s);
  // Look-alikes that one converter maps one way are not held: they would not read back.
  EXPECT_EQ(EncodeAnsi(u"\u301C\uFF5E"), "?\x81\x60");
  EXPECT_EQ(EncodeAnsi(u"\u00A5\u2212\u0080\uF8F0"), "????");
}

TEST(EncodeText, Utf8) {
  EXPECT_EQ(EncodeUtf8(u"寸法"), "\xE5\xAF\xB8\xE6\xB3\x95");
  EXPECT_EQ(EncodeUtf8(u"\U0001F600"), "\xF0\x9F\x98\x80");
  EXPECT_EQ(EncodeUtf8(u"\u00E9\u07FF\u0800"), "\xC3\xA9\xDF\xBF\xE0\xA0\x80");
  EXPECT_EQ(EncodeUtf8(u"\xD83D"
                       "a"),
            "\xEF\xBF\xBD"
            "a");
}

TEST(EncodeText, RoundTrips) {
  const std::u16string text = u"寸法 ｱﾞ\\~ 〒①ｶﾞ\x7F";
  TTextEncoding encoding;
  EXPECT_EQ(DecodeText(EncodeAnsi(text), encoding), text);
  EXPECT_EQ(DecodeText("\xEF\xBB\xBF" + EncodeUtf8(text), encoding), text);
}

}  // namespace
