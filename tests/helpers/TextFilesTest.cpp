// Text files on disk: loading with line splitting, atomic saving with injected failures, and the
// file queries. Every test works in its own temporary folder, whose name holds Japanese
// characters so that wide file names are exercised too.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include <thread>
#endif

#include "helpers/MyFunc.h"
#include "helpers/platform/Platform.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Each test runs in its own newly created folder, so the tests can compare the folder's whole
// contents and need no cleanup of their own. The helpers below write and read raw bytes with the
// standard streams, not with the routines under test, so that an error in loading cannot hide a
// matching one in saving.
class TextFiles : public testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    // The standard lets random_device be deterministic, so the clock is mixed in to keep two runs
    // from sharing a folder.
    const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::string unique = std::to_string(random() ^ static_cast<unsigned>(tick));
    folder_ = fs::temp_directory_path() /
              TextToPath(u"w317-寸法-" + std::u16string(unique.begin(), unique.end()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    // A fault stays set until it is reset. A test that leaves early at a failed ASSERT would
    // otherwise pass its fault on to the next test in the process.
    SetSaveFault(TSaveFault::None);
    // The overload with an error code keeps remove_all from throwing, so a folder that cannot be
    // removed does not fail the test.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  fs::path At(std::u16string_view name) const { return folder_ / TextToPath(name); }

  // Binary mode keeps CR LF and lone LF as given on Windows. The stream is a temporary that closes
  // at the end of the statement, so the bytes are in the file before the caller goes on.
  static void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // A file that cannot be opened reads as the empty string, the same as an empty file.
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The order of a directory_iterator is unspecified, so the result is only fit for a direct
  // comparison when the folder holds a single entry, as in the tests below.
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
  // A line break ends a line and does not start another, so "\r\n" is one empty line and "" is
  // none. CR LF counts as one break, but LF CR as two: in "a\r\r\nb\n\r" the breaks are CR, CR LF,
  // LF and CR, which gives "a", "", "b" and "".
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
    // The old entry must be gone after the load, also for the empty file, whose expected list is
    // empty.
    std::vector<std::u16string> lines{u"stale"};
    TTextEncoding encoding;
    ASSERT_TRUE(LoadTextLines(At(u"in.txt"), lines, encoding));
    EXPECT_EQ(lines, c.lines) << testing::PrintToString(c.bytes);
  }
}

TEST_F(TextFiles, LoadsCodePage932WithoutByteOrderMark) {
  std::vector<std::u16string> lines;
  // Starting from another value proves that the call itself sets the encoding.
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
  // Each round adds 13 bytes, so with the one malformed byte the file is 260001 bytes long. The
  // odd row length moves the two-byte characters to ever new offsets, so some of them straddle the
  // border of a block.
  for (int i = 0; i < 20000; ++i) {
    bytes += "\x90\xA1\x96\x40 \xB1 12.5\r\n";
    expected += u"寸法 ｱ 12.5\r\n";
    if (i == 10000) {
      // FF is neither a character nor a lead byte in code page 932, so it becomes one U+FFFD and
      // the row after it must stay intact.
      bytes += "\xFF";
      expected += u"\uFFFD";
    }
  }
  Write(At(u"large.txt"), bytes);
  std::u16string text;
  TTextEncoding encoding;
  ASSERT_TRUE(LoadTextFile(At(u"large.txt"), text, encoding));
  EXPECT_EQ(encoding, TTextEncoding::Ansi);
  // EXPECT_TRUE instead of EXPECT_EQ keeps a failure from printing both texts of 220001 units
  // each.
  EXPECT_TRUE(text == expected);
}

TEST_F(TextFiles, LoadFailsWithoutAFile) {
  std::u16string text;
  TTextEncoding encoding;
  EXPECT_FALSE(LoadTextFile(At(u"missing.txt"), text, encoding));
  // POSIX lets a folder be opened for reading and fails only at the read, so a successful open
  // does not prove that there is a file.
  EXPECT_FALSE(LoadTextFile(folder_, text, encoding));
}

TEST_F(TextFiles, SavesBytesExactly) {
  // The last line is empty on purpose: every line, the last one too, is followed by CR LF, so the
  // bytes end in two line breaks.
  const std::u16string lines[] = {u"寸法", u"a", u""};
  ASSERT_TRUE(SaveTextLines(At(u"utf8.txt"), lines, 3, true));
  EXPECT_EQ(Read(At(u"utf8.txt")), "\xEF\xBB\xBF\xE5\xAF\xB8\xE6\xB3\x95\r\na\r\n\r\n");
  ASSERT_TRUE(SaveTextLines(At(u"ansi.txt"), lines, 3, false));
  EXPECT_EQ(Read(At(u"ansi.txt")), "\x90\xA1\x96\x40\r\na\r\n\r\n");
  // With a count of 0 the save still succeeds and creates the file: empty without the byte-order
  // mark, three bytes long with it.
  ASSERT_TRUE(SaveTextLines(At(u"empty.txt"), lines, 0, false));
  EXPECT_EQ(Read(At(u"empty.txt")), "");
  ASSERT_TRUE(SaveTextLines(At(u"bom.txt"), lines, 0, true));
  EXPECT_EQ(Read(At(u"bom.txt")), "\xEF\xBB\xBF");
}

TEST_F(TextFiles, SaveReplacesTheTargetAndLoadsBack) {
  // The old content is far longer than the new one, so any bytes left over from it would show up
  // in the loaded lines.
  Write(At(u"寸法.txt"), std::string(5000, 'x'));
  const std::u16string lines[] = {u"hq", u"寸法 ｱ"};
  ASSERT_TRUE(SaveTextLines(At(u"寸法.txt"), lines, 2, true));
  std::vector<std::u16string> loaded;
  TTextEncoding encoding;
  ASSERT_TRUE(LoadTextLines(At(u"寸法.txt"), loaded, encoding));
  EXPECT_EQ(encoding, TTextEncoding::Utf8);
  EXPECT_EQ(loaded, (std::vector<std::u16string>{u"hq", u"寸法 ｱ"}));
  // The target is the only entry, so no temporary file stays behind after a successful save.
  EXPECT_EQ(Entries(), (std::vector<std::u16string>{u"寸法.txt"}));
}

TEST_F(TextFiles, FailedSaveKeepsTheTargetAndLeavesNoTemporaryFile) {
  const std::string previous = "\xEF\xBB\xBFold\r\n";
  Write(At(u"target.txt"), previous);
  const std::u16string lines[] = {u"new"};
  // A set drops duplicates, so four entries after the loop mean that the four faults gave four
  // different reasons.
  std::set<std::u16string> reasons;
  for (const TSaveFault fault :
       {TSaveFault::Open, TSaveFault::Write, TSaveFault::Flush, TSaveFault::Rename}) {
    SetSaveFault(fault);
    std::u16string reason;
    EXPECT_FALSE(SaveTextLines(At(u"target.txt"), lines, 1, true, &reason))
        << static_cast<int>(fault);
    reasons.insert(reason);
    // The fault stays until it is reset.
    EXPECT_FALSE(SaveTextLines(At(u"target.txt"), lines, 1, false)) << static_cast<int>(fault);
    // Both failed saves, with and without a place for the reason, must leave the earlier bytes
    // untouched.
    EXPECT_EQ(Read(At(u"target.txt")), previous) << static_cast<int>(fault);
    EXPECT_EQ(Entries(), (std::vector<std::u16string>{u"target.txt"})) << static_cast<int>(fault);
  }
  // Each step fails with its own error: no permission, a full disk, input/output, file in use.
  EXPECT_EQ(reasons.size(), 4u);
  EXPECT_EQ(reasons.count(u""), 0u);
  SetSaveFault(TSaveFault::None);
  // The same save works once the fault is reset, so the failed attempts left nothing behind that
  // blocks the target.
  EXPECT_TRUE(SaveTextLines(At(u"target.txt"), lines, 1, false));
  EXPECT_EQ(Read(At(u"target.txt")), "new\r\n");
}

TEST_F(TextFiles, SaveFailsOnADirectoryOrAMissingFolder) {
  fs::create_directory(At(u"dir"));
  // The file inside shows whether the failed save removed or replaced the folder.
  Write(At(u"dir") / "inside.txt", "keep");
  const std::u16string lines[] = {u"x"};
  std::u16string onDirectory, inMissingFolder;
  EXPECT_FALSE(SaveTextLines(At(u"dir"), lines, 1, true, &onDirectory));
  EXPECT_EQ(Read(At(u"dir") / "inside.txt"), "keep");
  EXPECT_FALSE(SaveTextLines(At(u"missing") / "x.txt", lines, 1, true, &inMissingFolder));
  EXPECT_FALSE(SaveFileBytes(At(u"missing") / "x.svg", "<svg/>"));
  // Neither the missing folder nor a temporary file may appear as a side effect of the failed
  // saves.
  EXPECT_EQ(Entries(), (std::vector<std::u16string>{u"dir"}));
  // The system's own reason for each.
  EXPECT_FALSE(onDirectory.empty());
  EXPECT_FALSE(inMissingFolder.empty());
  EXPECT_NE(onDirectory, inMissingFolder);
#ifndef _WIN32
  // The wording of the message differs between C libraries, so the expected text comes from the
  // same error number instead of a literal.
  EXPECT_EQ(inMissingFolder, PathToText(std::generic_category().message(ENOENT)));
#endif
}

TEST_F(TextFiles, SavesBytesAtomically) {
  Write(At(u"picture.svg"), "old");
  // The s suffix keeps the NUL and what follows it, 12 bytes in all; a plain literal would end
  // after "<svg>".
  ASSERT_TRUE(SaveFileBytes(At(u"picture.svg"), "<svg>\x00</svg>"s));
  EXPECT_EQ(Read(At(u"picture.svg")), "<svg>\x00</svg>"s);
  SetSaveFault(TSaveFault::Write);
  std::u16string reason;
  EXPECT_FALSE(SaveFileBytes(At(u"picture.svg"), "new", &reason));
  EXPECT_FALSE(reason.empty());
  EXPECT_EQ(Read(At(u"picture.svg")), "<svg>\x00</svg>"s);
  EXPECT_EQ(Entries(), (std::vector<std::u16string>{u"picture.svg"}));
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
  // The folder is empty, so a plain std::filesystem::remove would delete it; the last check of
  // this test makes sure that it is still there.
  EXPECT_FALSE(DeleteFileSafe(PathToText(At(u"dir"))));
  EXPECT_FALSE(DeleteFileSafe(PathToText(At(u"missing.txt"))));
  EXPECT_TRUE(DeleteFileSafe(file));
  EXPECT_FALSE(FileExistsSafe(file));
  EXPECT_TRUE(fs::is_directory(At(u"dir")));
}

#ifndef _WIN32
TEST_F(TextFiles, SaveKeepsThePermissionsOfTheTarget) {
  Write(At(u"target.txt"), "old");
  // Mode 0640 differs from the 0644 that a new file gets under the common umask 022, so a save
  // that put a new file in place without copying the permissions would fail here.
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
  // The link exists but its target does not. The answer depends on what the link leads to, so this
  // one counts as missing, and the link to a folder is no file either.
  fs::create_symlink(At(u"missing.txt"), At(u"dangling"));
  fs::create_directory_symlink(folder_, At(u"folder-link"));
  EXPECT_TRUE(FileExistsSafe(PathToText(At(u"link"))));
  EXPECT_FALSE(FileExistsSafe(PathToText(At(u"dangling"))));
  EXPECT_FALSE(FileExistsSafe(PathToText(At(u"folder-link"))));
}
#endif

#ifdef _WIN32
// Opens `path` the way a virus scanner or the host may hold a file: sharing nothing.
HANDLE HoldWithoutSharing(const fs::path& path) {
  // Share mode 0 makes the system refuse any other open of the file, also the delete access that
  // replacing it needs, until the handle is closed. The caller owns the handle and must close it.
  return CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                     nullptr);
}

// A program that lets go of the target within about a second only delays the save.
TEST_F(TextFiles, SaveWaitsForAProgramThatHoldsTheTargetForAMoment) {
  Write(At(u"held.txt"), "old");
  const HANDLE held = HoldWithoutSharing(At(u"held.txt"));
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  // The handle is closed after 300 ms while the save below is under way, so the save can succeed
  // only by trying again.
  std::thread release([held] {
    Sleep(300);
    CloseHandle(held);
  });
  const std::u16string lines[] = {u"new"};
  const bool saved = SaveTextLines(At(u"held.txt"), lines, 1, false);
  // The join comes before the checks: it guarantees that the handle is closed before the file is
  // read, and destroying a thread that was not joined would end the program.
  release.join();
  EXPECT_TRUE(saved);
  EXPECT_EQ(Read(At(u"held.txt")), "new\r\n");
  EXPECT_EQ(Entries(), (std::vector<std::u16string>{u"held.txt"}));
}

// Held for longer, the save fails with the system's reason and changes nothing.
TEST_F(TextFiles, SaveGivesUpOnATargetHeldLonger) {
  Write(At(u"held.txt"), "old");
  const HANDLE held = HoldWithoutSharing(At(u"held.txt"));
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const std::u16string lines[] = {u"new"};
  std::u16string reason;
  const bool saved = SaveTextLines(At(u"held.txt"), lines, 1, false, &reason);
  // The handle stays open for the whole save, but it must be closed before Read, which it would
  // also shut out.
  CloseHandle(held);
  EXPECT_FALSE(saved);
  EXPECT_FALSE(reason.empty());
  EXPECT_EQ(Read(At(u"held.txt")), "old");
  EXPECT_EQ(Entries(), (std::vector<std::u16string>{u"held.txt"}));
}
#endif

TEST(FileNames, PathsRoundTripJapaneseNames) {
  // U+10080's low half, U+DC80, is also the first escaped byte on POSIX: a pair stays a pair.
  const std::u16string name = u"寸法/ｱ\U0001F600\U00010080.txt";
  // U+10080 less 0x10000 is 0x80, which gives the pair D800 DC80.
  EXPECT_EQ(PathToText(TextToPath(name)), name);
}

#ifndef _WIN32
// A folder named in another encoding keeps its bytes: each byte outside valid UTF-8 travels as
// its own escape, and valid UTF-8 around it decodes as usual.
TEST(FileNames, NamesThatAreNotUtf8KeepTheirBytes) {
  const std::string cases[] = {
      "caf\xE9",                       // Latin-1
      "\x90\xA1\x96\x40",              // Shift_JIS "寸法"
      "\xE5\xAF\xB8/\xE9t\xE9",        // UTF-8 "寸" beside Latin-1
      "\xED\xA0\x80\xC0\xAF\xF4\x90",  // an encoded surrogate, an overlong '/', beyond U+10FFFF
      "\xE5\xAF",                      // a cut sequence
  };
  for (const std::string& bytes : cases) {
    const std::u16string text = PathToText(fs::path(bytes));
    EXPECT_EQ(TextToPath(text).native(), bytes) << bytes;
  }
  // A byte outside valid UTF-8 becomes the lone low surrogate U+DC00 plus its value, so E9 turns
  // into U+DCE9.
  EXPECT_EQ(PathToText(fs::path("caf\xE9")), u"caf\xDCE9");
  EXPECT_EQ(PathToText(fs::path("\xE5\xAF\xB8/\xE9")), u"寸/\xDCE9");
}

TEST_F(TextFiles, SavesAndLoadsInAFolderNamedInLatin1) {
  const fs::path folder = At(u"") / "caf\xE9";
  fs::create_directory(folder);
  // The path goes to text and back before each call, so the file lands in the real folder only if
  // the byte E9 survives both conversions.
  const std::u16string file = PathToText(folder) + u"/x.txt";
  const std::u16string lines[] = {u"寸法"};
  ASSERT_TRUE(SaveTextLines(TextToPath(file), lines, 1, true));
  EXPECT_TRUE(FileExistsSafe(file));
  // The kanji in this narrow literal are UTF-8 bytes only while the execution character set is
  // UTF-8, the default of GCC and Clang.
  EXPECT_EQ(Read(folder / "x.txt"), "\xEF\xBB\xBF寸法\r\n");
  EXPECT_TRUE(DeleteFileSafe(file));
  EXPECT_FALSE(fs::exists(folder / "x.txt"));
}
#endif

TEST(ProgramFolder, HoldsTheRunningProgram) {
  const std::u16string folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  // The folder ends with a separator, so a file name can be appended directly.
  EXPECT_TRUE(folder.back() == u'/' || folder.back() == u'\\');
  bool found = false;
  for (const fs::directory_entry& e : fs::directory_iterator(TextToPath(folder))) {
    // The stem leaves out the extension, so "test_helpers" and "test_helpers.exe" both match. The
    // name must follow that of the built test program.
    found = found || e.path().stem() == "test_helpers";
  }
  EXPECT_TRUE(found);
}

}  // namespace
