// OpenTempFile reads the file block by block; the model it builds is the one that reading the
// whole decoded text line by line builds, to the last bit, whatever the block size and encoding.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "Utf16Bytes.h"
#include "read_Feed.h"
#include "read_ModelDump.h"
#include "read_TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The model of the whole file decoded at once and read line by line.
std::string WholeModel(const std::string& bytes) {
  TJGdata g;
  TTextEncoding encoding;
  const std::u16string text = DecodeText(bytes, encoding);
  ForEachLine(text, [&g](std::u16string_view line) { g.ReadTempLine(line); });
  g.MojiCode = encoding == TTextEncoding::Utf8;
  return TModelDump::Of(g);
}

std::string OpenedModel(const std::u16string& file) {
  TJGdata g;
  g.OpenTempFile(file);
  return TModelDump::Of(g);
}

// Exchange files of every kind: the samples, the reader's test files, records that break in odd
// places, and each of them again in the other encodings.
std::vector<std::string> Files() {
  std::vector<std::string> files;
  for (const char* sample : {"demo", "mixed", "sjis"}) {
    files.push_back(
        FileBytes(fs::path(W317_TEST_DATA) / ".." / ".." / "samples" / sample / "JWC_TEMP.TXT"));
  }
  for (const char* name : {"edge_case.txt", "sample_utf8bom.txt", "sample_sjis.txt"}) {
    files.push_back(FileBytes(fs::path(W317_TEST_DATA) / "read" / name));
  }
  // Records whose texts and names break in odd places: a text cut by a malformed byte, a name
  // ending in a lead byte before CR LF, CR and LF of one line break in two blocks, no final line
  // break.
  files.push_back(
      "lg2 1\r\nlgn\x90\xA1\x82\r\nch 0 0 1 0 \"\x96\x40\xFF\x96\r\n0 0 1 1\r\r\n0 0 2 2");
  files.push_back(
      "\xEF\xBB\xBF"
      "cs 0 0 1 0 \"\xF0\x9F\x98\x80\xE3\x81\rmsg\n1 2 3 4\rcs 1 1 1 1 \"x");
  const size_t read = files.size();
  for (size_t k = 0; k < read; ++k) {
    TTextEncoding encoding;
    const std::u16string text = DecodeText(files[k], encoding);
    files.push_back(Utf16Bytes(text, false));
    files.push_back(Utf16Bytes(text, true));
    files.push_back(encoding == TTextEncoding::Utf8 ? EncodeAnsi(text)
                                                    : "\xEF\xBB\xBF" + EncodeUtf8(text));
  }
  return files;
}

class ReadStream : public testing::Test {
 protected:
  void TearDown() override { SetReadBlocks(0); }
};

TEST_F(ReadStream, EveryBlockSizeBuildsTheModelOfTheWholeText) {
  ReadTempFolder dir;
  const std::vector<std::string> files = Files();
  for (size_t f = 0; f < files.size(); ++f) {
    const std::u16string file = dir.Write("JWC_TEMP.TXT", files[f]);
    const std::string whole = WholeModel(files[f]);
    std::vector<size_t> sizes;
    for (size_t size = 1; size <= 24; ++size) sizes.push_back(size);
    for (size_t size : {61, 64, 127, 509, 4096, 65536}) sizes.push_back(size);
    for (size_t size : sizes) {
      SetReadBlocks(size);
      EXPECT_EQ(TModelDump::FirstDifference(OpenedModel(file), whole), "")
          << "file " << f << " in blocks of " << size;
    }
  }
}

TEST_F(ReadStream, LargeFilesAcrossTheNormalBlocks) {
  // Random records with Japanese texts and names, long enough for many blocks of 64 KiB.
  const std::u16string tokens[] = {
      u"ci",     u"sl",         u"pt",     u"BL",   u"msg",   u"pl",  u"#",   u"cs",
      u"ch",     u"lc10",       u"lg",     u"lyF",  u"lgn",   u"cn0", u"cc9", u"hp2ln",
      u"hhp3",   u"z1",         u"1",      u"-2.5", u"1e-13", u"0",   u"\"",  u"\u5BF8\u6CD5",
      u"\uFF71", u"\U0001F600", u"\xD800", u"\r\n", u"\r",    u"\n",
  };
  std::mt19937 rng(1919);
  std::u16string text;
  while (text.size() < 400000) {
    text += tokens[rng() % std::size(tokens)];
    if (rng() % 2) text += u' ';
  }
  ReadTempFolder dir;
  for (const std::string& bytes :
       {EncodeAnsi(text), "\xEF\xBB\xBF" + EncodeUtf8(text), Utf16Bytes(text, false)}) {
    const std::u16string file = dir.Write("JWC_TEMP.TXT", bytes);
    const std::string whole = WholeModel(bytes);
    for (size_t size : {0, 4093, 65537}) {
      SetReadBlocks(size);
      EXPECT_EQ(TModelDump::FirstDifference(OpenedModel(file), whole), "")
          << bytes.size() << " bytes in blocks of " << size;
    }
  }
}

TEST_F(ReadStream, AFileThatCannotBeReadToItsEndLeavesTheInitialModel) {
  ReadTempFolder dir;
  const std::u16string file = dir.Write("JWC_TEMP.TXT",
                                        "\xEF\xBB\xBF"
                                        "lg2 1\r\nlc5\r\n0 0 100 0\r\nhp2 5 10\r\n0 0 1 1\r\n");
  const std::string initial = TModelDump::Of(TJGdata());
  // The third block fails after the first lines have been applied; the first block fails before
  // any.
  for (size_t failing : {3, 1}) {
    SetReadBlocks(8, failing);
    TJGdata g;
    g.MojiCode = true;
    EXPECT_FALSE(g.OpenTempFile(file));
    EXPECT_EQ(TModelDump::FirstDifference(TModelDump::Of(g), initial), "") << failing;
  }
  // Read to its end, the same file gives its records.
  SetReadBlocks(8);
  TJGdata g;
  g.OpenTempFile(file);
  EXPECT_EQ(g.CurLGrp, 2);
  EXPECT_EQ(Kinds(g), (std::vector<int>{kLine, kLine}));
  EXPECT_TRUE(g.MojiCode);
}

}  // namespace
