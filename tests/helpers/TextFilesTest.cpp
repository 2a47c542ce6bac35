// Text files on disk: loading with line splitting, atomic saving with injected failures, and the
// file queries. Every test works in its own temporary folder, whose name holds Japanese
// characters so that wide file names are exercised too.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "helpers/platform/Platform.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class TextFiles : public testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::string unique = std::to_string(random() ^ static_cast<unsigned>(tick));
    folder_ = fs::temp_directory_path() /
              TextToPath(u"w317-寸法-" + std::u16string(unique.begin(), unique.end()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    SetSaveFault(TSaveFault::None);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  fs::path At(std::u16string_view name) const { return folder_ / TextToPath(name); }

  static void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::vector<std::u16string> Entries() const {
    std::vector<std::u16string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder_)) {
      names.push_back(PathToText(e.path().filename()));
    }
    return names;
  }

  fs::path folder_;
};

TEST_F(TextFiles, LoadsLinesSplitAtEveryLineBreak) {
  struct Case {
    std::string bytes;
    std::vector<std::u16string> lines;
  };
  const Case cases[] = {
      {"a\r\nb\rc\nd\r\n", {u"a", u"b", u"c", u"d"}},
      {"a\n\nb", {u"a", u"", u"b"}},
      {"a\r\r\nb\n\r", {u"a", u"", u"b", u""}},
      {"\r\n", {u""}},
      {"", {}},
      {"last", {u"last"}},
      {"\xEF\xBB\xBF"
       "x\r\ny",
       {u"x", u"y"}},
      {"\xFF\xFE"
       "x\0\r\0\n\0y\0"s,
       {u"x", u"y"}},
  };
  for (const Case& c : cases) {
    Write(At(u"in.txt"), c.bytes);
    std::vector<std::u16string> lines{u"stale"};
    TTextEncoding encoding;
    ASSERT_TRUE(LoadTextLines(At(u"in.txt"), lines, encoding));
    EXPECT_EQ(lines, c.lines) << testing::PrintToString(c.bytes);
  }
}

TEST_F(TextFiles, LoadsCodePage932WithoutByteOrderMark) {
  std::vector<std::u16string> lines;
  TTextEncoding encoding = TTextEncoding::Utf8;
  ASSERT_TRUE(
      LoadTextLines(fs::path(W317_TEST_DATA) / "helpers" / "sjis-lines.txt", lines, encoding));
  EXPECT_EQ(encoding, TTextEncoding::Ansi);
  EXPECT_EQ(lines, (std::vector<std::u16string>{u"寸法", u"ｱ", u"1"}));
}

TEST_F(TextFiles, LoadsLargeFilesWhole) {
  // Far beyond one read and one conversion buffer; a malformed byte sits in the middle.
  std::string bytes;
  std::u16string expected;
  for (int i = 0; i < 20000; ++i) {
    bytes += "\x90\xA1\x96\x40 \xB1 12.5\r\n";
    expected += u"寸法 ｱ 12.5\r\n";
    if (i == 10000) {
      bytes += "\xFF";
      expected += u"\uFFFD";
    }
  }
  Write(At(u"large.txt"), bytes);
  std::u16string text;
  TTextEncoding encoding;
  ASSERT_TRUE(LoadTextFile(At(u"large.txt"), text, encoding));
  EXPECT_EQ(encoding, TTextEncoding::Ansi);
  EXPECT_TRUE(text == expected);
}

TEST_F(TextFiles, LoadFailsWithoutAFile) {
  std::u16string text;
  TTextEncoding encoding;
  EXPECT_FALSE(LoadTextFile(At(u"missing.txt"), text, encoding));
  EXPECT_FALSE(LoadTextFile(folder_, text, encoding));
}

TEST_F(TextFiles, SavesBytesExactly) {
  const std::u16string lines[] = {u"寸法", u"a", u""};
  ASSERT_TRUE(SaveTextLines(At(u"utf8.txt"), lines, 3, true));
  EXPECT_EQ(Read(At(u"utf8.txt")), "\xEF\xBB\xBF\xE5\xAF\xB8\xE6\xB3\x95\r\na\r\n\r\n");
  ASSERT_TRUE(SaveTextLines(At(u"ansi.txt"), lines, 3, false));
  EXPECT_EQ(Read(At(u"ansi.txt")), "\x90\xA1\x96\x40\r\na\r\n\r\n");
  ASSERT_TRUE(SaveTextLines(At(u"empty.txt"), lines, 0, false));
  EXPECT_EQ(Read(At(u"empty.txt")), "");
  ASSERT_TRUE(SaveTextLines(At(u"bom.txt"), lines, 0, true));
  EXPECT_EQ(Read(At(u"bom.txt")), "\xEF\xBB\xBF");
}

TEST_F(TextFiles, SaveReplacesTheTargetAndLoadsBack) {
  Write(At(u"寸法.txt"), std::string(5000, 'x'));
  const std::u16string lines[] = {u"hq", u"寸法 ｱ"};
  ASSERT_TRUE(SaveTextLines(At(u"寸法.txt"), lines, 2, true));
  std::vector<std::u16string> loaded;
  TTextEncoding encoding;
  ASSERT_TRUE(LoadTextLines(At(u"寸法.txt"), loaded, encoding));
  EXPECT_EQ(encoding, TTextEncoding::Utf8);
  EXPECT_EQ(loaded, (std::vector<std::u16string>{u"hq", u"寸法 ｱ"}));
  EXPECT_EQ(Entries(), (std::vector<std::u16string>{u"寸法.txt"}));
}

TEST_F(TextFiles, FailedSaveKeepsTheTargetAndLeavesNoTemporaryFile) {
  const std::string previous = "\xEF\xBB\xBFold\r\n";
  Write(At(u"target.txt"), previous);
  const std::u16string lines[] = {u"new"};
  for (const TSaveFault fault :
       {TSaveFault::Open, TSaveFault::Write, TSaveFault::Flush, TSaveFault::Rename}) {
    SetSaveFault(fault);
    EXPECT_FALSE(SaveTextLines(At(u"target.txt"), lines, 1, true)) << static_cast<int>(fault);
    // The fault stays until it is reset.
    EXPECT_FALSE(SaveTextLines(At(u"target.txt"), lines, 1, false)) << static_cast<int>(fault);
    EXPECT_EQ(Read(At(u"target.txt")), previous) << static_cast<int>(fault);
    EXPECT_EQ(Entries(), (std::vector<std::u16string>{u"target.txt"})) << static_cast<int>(fault);
  }
  SetSaveFault(TSaveFault::None);
  EXPECT_TRUE(SaveTextLines(At(u"target.txt"), lines, 1, false));
  EXPECT_EQ(Read(At(u"target.txt")), "new\r\n");
}

TEST_F(TextFiles, SaveFailsOnADirectoryOrAMissingFolder) {
  fs::create_directory(At(u"dir"));
  Write(At(u"dir") / "inside.txt", "keep");
  const std::u16string lines[] = {u"x"};
  EXPECT_FALSE(SaveTextLines(At(u"dir"), lines, 1, true));
  EXPECT_EQ(Read(At(u"dir") / "inside.txt"), "keep");
  EXPECT_FALSE(SaveTextLines(At(u"missing") / "x.txt", lines, 1, true));
  EXPECT_EQ(Entries(), (std::vector<std::u16string>{u"dir"}));
}

TEST_F(TextFiles, FileQueries) {
  Write(At(u"寸法.txt"), "x");
  fs::create_directory(At(u"dir"));
  const std::u16string file = PathToText(At(u"寸法.txt"));
  EXPECT_TRUE(FileExistsSafe(file));
  EXPECT_FALSE(FileExistsSafe(u""));
  EXPECT_FALSE(FileExistsSafe(PathToText(At(u"dir"))));
  EXPECT_FALSE(FileExistsSafe(PathToText(At(u"missing.txt"))));

  EXPECT_FALSE(DeleteFileSafe(u""));
  EXPECT_FALSE(DeleteFileSafe(PathToText(At(u"dir"))));
  EXPECT_FALSE(DeleteFileSafe(PathToText(At(u"missing.txt"))));
  EXPECT_TRUE(DeleteFileSafe(file));
  EXPECT_FALSE(FileExistsSafe(file));
  EXPECT_TRUE(fs::is_directory(At(u"dir")));
}

#ifndef _WIN32
TEST_F(TextFiles, SaveKeepsThePermissionsOfTheTarget) {
  Write(At(u"target.txt"), "old");
  fs::permissions(At(u"target.txt"),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const std::u16string lines[] = {u"new"};
  ASSERT_TRUE(SaveTextLines(At(u"target.txt"), lines, 1, false));
  EXPECT_EQ(fs::status(At(u"target.txt")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(TextFiles, FileExistsFollowsSymbolicLinks) {
  Write(At(u"target.txt"), "x");
  fs::create_symlink(At(u"target.txt"), At(u"link"));
  fs::create_symlink(At(u"missing.txt"), At(u"dangling"));
  fs::create_directory_symlink(folder_, At(u"folder-link"));
  EXPECT_TRUE(FileExistsSafe(PathToText(At(u"link"))));
  EXPECT_FALSE(FileExistsSafe(PathToText(At(u"dangling"))));
  EXPECT_FALSE(FileExistsSafe(PathToText(At(u"folder-link"))));
}
#endif

TEST(FileNames, PathsRoundTripJapaneseNames) {
  const std::u16string name = u"寸法/ｱ\U0001F600.txt";
  EXPECT_EQ(PathToText(TextToPath(name)), name);
}

TEST(ProgramFolder, HoldsTheRunningProgram) {
  const std::u16string folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(folder.back() == u'/' || folder.back() == u'\\');
  bool found = false;
  for (const fs::directory_entry& e : fs::directory_iterator(TextToPath(folder))) {
    found = found || e.path().stem() == "test_helpers";
  }
  EXPECT_TRUE(found);
}

}  // namespace
