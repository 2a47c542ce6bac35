// Decoding and splitting a text piece by piece gives exactly what decoding and splitting it whole
// gives: for every piece size from one byte up and for random cuts, over texts whose characters,
// malformed sequences, byte-order marks and line breaks are cut in every possible place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "Utf16Bytes.h"
#include "helpers/platform/Platform.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

struct TLines {
  std::vector<std::u16string> lines;
  TTextEncoding encoding = TTextEncoding::Ansi;
  bool operator==(const TLines&) const = default;
};

void PrintTo(const TLines& l, std::ostream* os) {
  *os << "encoding " << static_cast<int>(l.encoding) << ", lines "
      << testing::PrintToString(l.lines);
}

TLines Whole(const std::string& bytes) {
  TLines l;
  ForEachLine(DecodeText(bytes, l.encoding),
              [&l](std::u16string_view line) { l.lines.emplace_back(line); });
  return l;
}

// The text given in pieces of the lengths that `next` returns.
template <typename Next>
TLines InPieces(const std::string& bytes, Next&& next) {
  TLines l;
  TLineReader reader([&l](std::u16string_view line) { l.lines.emplace_back(line); });
  for (size_t at = 0; at < bytes.size();) {
    const size_t n = std::min(next(), bytes.size() - at);
    reader.Feed(std::string_view(bytes).substr(at, n));
    at += n;
  }
  reader.Finish();
  l.encoding = reader.Encoding();
  return l;
}

const std::string kBom = "\xEF\xBB\xBF";

// Texts that break in every way a cut can break them.
std::vector<std::string> Fixtures() {
  const std::u16string units =
      u"a\r\nb\rc\nd\U0001F600e\xD800"
      u"f\xDC00g\r\r\n\n\xDBFF\r\n\u5BF8\u6CD5";
  return {
      // UTF-8: two-, three- and four-byte characters, every line break, no final line break.
      kBom + "\xC3\xA9\xE5\xAF\xB8\xE6\xB3\x95\r\n\xF0\xA0\x80\x8B a\rb\nc",
      // UTF-8: a stray byte, truncated sequences before ASCII and before a line break, an overlong
      // form, an encoded surrogate, a value above U+10FFFF, a lone continuation byte and a
      // four-byte sequence cut off by the end of the file.
      kBom +
          "a\xFF"
          "b\xE3\x81"
          "c\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80\x80\xE3\x81\r\n\xF0\x9F\x98",
      kBom + "\r\n\r\n\r",
      kBom + "x\r",
      kBom + "\xE3\x81\x82\r\n\xE3\x81\x82",
      // UTF-16 in both byte orders: a surrogate pair, unpaired surrogates, CR LF, CR, LF.
      Utf16Bytes(units, false),
      Utf16Bytes(units, true),
      // A high surrogate cut off by the end, then an odd byte.
      Utf16Bytes(u"a\r\n\xD83D", false) + "\x41",
      Utf16Bytes(u"\xD83D", true) + "\x41",
      Utf16Bytes(u"\xD83D\xDE00\n", false) + "\x0D",
      // Code page 932: kanji, half-width katakana, a second byte 5C, second bytes that can also
      // lead, a lead byte before a byte that cannot follow it, undefined single bytes, a lead byte
      // before a line break and one at the end of the file.
      "\x90\xA1\x96\x40\r\n\xB1\xDE\x95\x5C\x82\x9F\x82\xA0\x88\x9F\x88\x9F\x88\x9F\r"
      "\x82 \x82\x7F\x80\xA0\xFD\xFE\xFF\n\x81\r\n\x82",
      // Runs of bytes that can all lead, of even and odd length, and unassigned pairs.
      "\x81\x81\x81\x81\x81\r\n\x88\x88\x88\x88\n\xEB\x40\x85\x81\x82",
      "\xE0\xE0\xE0\xE0\xE0\xE0\xE0",
      // Byte-order marks cut short, alone, or followed by too little.
      "",
      "\xEF",
      "\xEF\xBB",
      kBom,
      "\xFF",
      "\xFF\xFE",
      "\xFE\xFF\x00"s,
      kBom + "x",
      "\xFF\xFEx",
      "\xEF\xBB\xBE\r\n",
      // NUL bytes in each encoding.
      "a\0b\r\n\0"s,
      kBom + "a\0\r\n"s,
      Utf16Bytes(u"a\0b"s, false),
  };
}

TEST(TextStream, EveryPieceSizeGivesTheLinesOfTheWholeText) {
  for (const std::string& bytes : Fixtures()) {
    const TLines whole = Whole(bytes);
    for (size_t size = 1; size <= bytes.size() + 1; ++size) {
      EXPECT_EQ(InPieces(bytes, [size] { return size; }), whole)
          << testing::PrintToString(bytes) << " in pieces of " << size;
    }
  }
}

TEST(TextStream, RandomCutsGiveTheLinesOfTheWholeText) {
  std::mt19937 rng(19);
  for (const std::string& bytes : Fixtures()) {
    const TLines whole = Whole(bytes);
    for (int run = 0; run < 200; ++run) {
      // Empty pieces too: a piece that decodes to nothing must not lose a pending CR.
      EXPECT_EQ(InPieces(bytes, [&rng] { return static_cast<size_t>(rng() % 5); }), whole)
          << testing::PrintToString(bytes) << " run " << run;
    }
  }
}

TEST(TextStream, DecoderGivesTheTextOfTheWholeBytes) {
  for (const std::string& bytes : Fixtures()) {
    TTextEncoding wholeEncoding;
    const std::u16string whole = DecodeText(bytes, wholeEncoding);
    for (size_t size = 1; size <= bytes.size() + 1; ++size) {
      TTextDecoder decoder;
      std::u16string text;
      for (size_t at = 0; at < bytes.size(); at += size) {
        decoder.Decode(std::string_view(bytes).substr(at, size), false, text);
      }
      decoder.Decode({}, true, text);
      EXPECT_EQ(text, whole) << testing::PrintToString(bytes) << " in pieces of " << size;
      EXPECT_EQ(decoder.Encoding(), wholeEncoding) << testing::PrintToString(bytes);
    }
  }
}

// The results themselves, byte by byte, for cuts that fall inside a character, between the CR
// and the LF of one line break, and inside a byte-order mark.
TEST(TextStream, CutsInsideCharactersAndLineBreaks) {
  struct Case {
    std::vector<std::string> pieces;
    std::vector<std::u16string> lines;
    TTextEncoding encoding;
  };
  const Case cases[] = {
      {{"\xEF", "\xBB", "\xBF\xE5", "\xAF", "\xB8\r", "\n"}, {u"寸"}, TTextEncoding::Utf8},
      {{"\xEF\xBB\xBF"
        "a\r",
        "", "\nb\r", "\r\n"},
       {u"a", u"b", u""},
       TTextEncoding::Utf8},
      {{"\xEF\xBB\xBF\xF0\x9F", "\x98"}, {u"\uFFFD"}, TTextEncoding::Utf8},
      {{"\xEF\xBB\xBF\xE3\x81", "A"}, {u"\uFFFDA"}, TTextEncoding::Utf8},
      {{"\xFF"s, "\xFE\x3D"s, "\xD8\x00"s, "\xDE\r\0"s}, {u"\U0001F600"}, TTextEncoding::Utf16LE},
      {{"\xFE\xFF\xD8"s, "\x3D\x00\x41"s}, {u"\uFFFDA"}, TTextEncoding::Utf16BE},
      {{"\x90", "\xA1\x96", "\x40\r", "\n\x82"}, {u"寸法", u"\uFFFD"}, TTextEncoding::Ansi},
      {{"\x82", " \x88", "\x9F"}, {u"\uFFFD 亜"}, TTextEncoding::Ansi},
      {{"\xEF", "\xBB"}, {u"\uFFFDｻ"}, TTextEncoding::Ansi},
  };
  for (const Case& c : cases) {
    TLines l;
    TLineReader reader([&l](std::u16string_view line) { l.lines.emplace_back(line); });
    for (const std::string& piece : c.pieces) reader.Feed(piece);
    reader.Finish();
    EXPECT_EQ(l.lines, c.lines) << testing::PrintToString(c.pieces);
    EXPECT_EQ(reader.Encoding(), c.encoding) << testing::PrintToString(c.pieces);
  }
}

class TextStreamFiles : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("w317-stream-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    SetReadBlocks(0);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  fs::path Write(const std::string& bytes) const {
    const fs::path path = folder_ / "in.txt";
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  static bool Read(const fs::path& path, TLines& l) {
    return ReadTextLines(path, l.encoding,
                         [&l](std::u16string_view line) { l.lines.emplace_back(line); });
  }

  fs::path folder_;
};

TEST_F(TextStreamFiles, EveryBlockSizeReadsTheLinesOfTheWholeFile) {
  for (const std::string& bytes : Fixtures()) {
    const fs::path path = Write(bytes);
    const TLines whole = Whole(bytes);
    for (size_t size : {1, 2, 3, 4, 5, 7, 64, 65536}) {
      SetReadBlocks(size);
      TLines l;
      ASSERT_TRUE(Read(path, l));
      EXPECT_EQ(l, whole) << testing::PrintToString(bytes) << " in blocks of " << size;
    }
  }
}

TEST_F(TextStreamFiles, CharactersAcrossTheNormalBlockSize) {
  // Lines of kanji shifted by one byte each, so that the blocks of 64 KiB end inside characters,
  // inside CR LF and between them, in code page 932 and in UTF-8.
  std::string sjis, utf8 = kBom;
  for (int k = 0; sjis.size() < 300000; ++k) {
    sjis += std::string(static_cast<size_t>(k % 3), 'a') + "\x90\xA1\x96\x40\x88\x9F\r\n";
    utf8 += std::string(static_cast<size_t>(k % 4), 'a') + "\xE5\xAF\xB8\xF0\x9F\x98\x80\r\n";
  }
  for (const std::string& bytes : {sjis, utf8, sjis.substr(0, 65537), utf8.substr(0, 65538)}) {
    TLines l;
    ASSERT_TRUE(Read(Write(bytes), l));
    EXPECT_TRUE(l == Whole(bytes)) << bytes.size() << " bytes";
  }
}

TEST_F(TextStreamFiles, AFailedBlockFailsTheReadAfterTheLinesBeforeIt) {
  const fs::path path = Write("a\r\nb\r\nc\r\n");
  SetReadBlocks(3, 2);
  TLines l;
  EXPECT_FALSE(Read(path, l));
  EXPECT_EQ(l.lines, std::vector<std::u16string>{u"a"});
  SetReadBlocks(0, 1);
  l = TLines();
  EXPECT_FALSE(Read(path, l));
  EXPECT_TRUE(l.lines.empty());
  SetReadBlocks(0);
  EXPECT_FALSE(Read(folder_ / "missing.txt", l));
  EXPECT_FALSE(Read(folder_, l));
}

}  // namespace
