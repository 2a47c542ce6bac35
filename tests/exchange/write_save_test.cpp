// Saving the output buffer: exact bytes in both encodings, reading back what was written, and
// failures that must leave the host no exchange file at all (never its own input, never half a
// file, never a temporary file).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "helpers/platform/Platform.h"
#include "write_Records.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a folder of its own, so that a listing of it shows exactly what a save left
// behind.
class WriteSave : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("w317-write-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
    target_ = dir_ / "JWC_TEMP.TXT";
  }
  void TearDown() override {
    // The fault is set through a free function and not on an object, so a test that ends early
    // would otherwise pass it on to the next one.
    SetSaveFault(TSaveFault::None);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Binary mode keeps CR LF as it is on disk. A file that cannot be opened gives an empty string.
  static std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void Put(const fs::path& p, const std::string& bytes) {
    // The stream is a temporary and closes at the end of the statement, so the bytes are in the
    // file before the save under test begins.
    std::ofstream(p, std::ios::binary) << bytes;
  }
  // The order of a directory listing is unspecified, so comparisons stay reliable only while at
  // most one name is expected.
  std::vector<std::string> Folder() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_))
      names.push_back(e.path().filename().string());
    return names;
  }
  std::u16string Name() const { return PathToText(target_); }

  fs::path dir_, target_;
};

TEST_F(WriteSave, EmptyBufferIsHq) {
  TJGdata g;
  EXPECT_TRUE(g.SaveTempFile(Name()));
  EXPECT_EQ(Bytes(target_), std::string("\x68\x71\x0D\x0A"));

  g.MojiCode = true;
  EXPECT_TRUE(g.SaveTempFile(Name()));
  EXPECT_EQ(Bytes(target_), std::string("\xEF\xBB\xBFhq\r\n"));
}

// Stopping discards the line already drawn, and the file looks like that of an empty buffer.
TEST_F(WriteSave, StoppedBufferIsHq) {
  TJGdata g;
  g.S_Line(0, 0, 1, 1);
  g.StopJwwGaibu();
  EXPECT_TRUE(g.SaveTempFile(Name()));
  EXPECT_EQ(Bytes(target_), "hq\r\n");
}

TEST_F(WriteSave, RecordsInOrderReplaceALongerFileAndStayBuffered) {
  // The old content is far longer than the new, so a save that overwrote without truncating would
  // leave a tail of x.
  Put(target_, std::string(5000, 'x'));
  TJGdata g;
  g.S_Init();
  g.S_LGrp(1);
  g.S_Line(0, 0, 100, 0);
  g.S_Text(2, 0, 0, 10, 0, u" a b ");
  EXPECT_TRUE(g.SaveTempFile(Name()));
  EXPECT_EQ(Bytes(target_), "lg1\r\n0 0 100 0\r\ncs 0 0 10 0 \" a b \r\n");
  EXPECT_EQ(Records(g),
            (std::vector<std::u16string>{u"lg1", u"0 0 100 0", u"cs 0 0 10 0 \" a b "}));
  // The target being alone in the folder shows that no temporary file remains beside it.
  EXPECT_EQ(Folder(), std::vector<std::string>{"JWC_TEMP.TXT"});
}

// "寸法ａ" in both encodings; each file reads back into the same text and encoding flag.
TEST_F(WriteSave, JapaneseTextInBothEncodings) {
  const std::u16string text = u"\u5BF8\u6CD5\uFF41";
  struct Case {
    bool utf8;
    std::string bytes;
  };
  // The UTF-8 literal is split after the byte order mark because "c" is a hex digit and would
  // otherwise be taken into the escape before it.
  const Case cases[] = {
      {false, "cs 0 0 10 0 \"\x90\xA1\x96\x40\x82\x81\r\n"},
      {true,
       "\xEF\xBB\xBF"
       "cs 0 0 10 0 \"\xE5\xAF\xB8\xE6\xB3\x95\xEF\xBD\x81\r\n"},
  };
  for (const Case& c : cases) {
    TJGdata g;
    g.MojiCode = c.utf8;
    g.S_Text(2, 0, 0, 10, 0, text);
    ASSERT_TRUE(g.SaveTempFile(Name()));
    EXPECT_EQ(Bytes(target_), c.bytes) << c.utf8;

    // The encoding flag is not set on this object, so for the UTF-8 file it must come from the
    // file itself.
    TJGdata back;
    back.OpenTempFile(Name());
    EXPECT_EQ(back.MojiCode, c.utf8);
    ASSERT_EQ(back.EntTextN, 1) << c.utf8;
    EXPECT_EQ(back.EntText[0].st, text);
  }
}

// Whatever step fails, the folder ends up without the host's old file and without leftovers.
TEST_F(WriteSave, FailedSaveLeavesNoFile) {
  for (TSaveFault fault :
       {TSaveFault::Open, TSaveFault::Write, TSaveFault::Flush, TSaveFault::Rename}) {
    // With an old file present, the failed save must also remove it; without one, it must create
    // nothing.
    for (bool existed : {true, false}) {
      if (existed) Put(target_, "0 0 100 0\r\n");
      TJGdata g;
      g.S_Line(0, 0, 5, 5);
      SetSaveFault(fault);
      // Starts as true so that only a returned false can satisfy the check.
      bool ok = true;
      EXPECT_NO_THROW(ok = g.SaveTempFile(Name()));
      SetSaveFault(TSaveFault::None);
      EXPECT_FALSE(ok) << static_cast<int>(fault);
      EXPECT_EQ(Folder(), std::vector<std::string>{}) << static_cast<int>(fault) << existed;
      // The buffer still holds its one record after the failure.
      EXPECT_EQ(g.t_MemN, 1);
    }
  }
  // The seam is off again: the next save works.
  TJGdata g;
  EXPECT_TRUE(g.SaveTempFile(Name()));
  EXPECT_EQ(Bytes(target_), "hq\r\n");
}

// A failed save removes an old file of that name, but a folder in its place must survive, with no
// temporary file next to it.
TEST_F(WriteSave, TargetThatIsAFolderStaysAFolder) {
  fs::create_directory(target_);
  TJGdata g;
  bool ok = true;
  EXPECT_NO_THROW(ok = g.SaveTempFile(Name()));
  EXPECT_FALSE(ok);
  EXPECT_TRUE(fs::is_directory(target_));
  EXPECT_EQ(Folder(), std::vector<std::string>{"JWC_TEMP.TXT"});
}

// Saving does not create the parent folder. It reports the failure by returning false, not by
// throwing.
TEST_F(WriteSave, MissingFolder) {
  const fs::path missing = dir_ / "missing";
  TJGdata g;
  bool ok = true;
  EXPECT_NO_THROW(ok = g.SaveTempFile(PathToText(missing / "JWC_TEMP.TXT")));
  EXPECT_FALSE(ok);
  EXPECT_FALSE(fs::exists(missing));
  EXPECT_EQ(Folder(), std::vector<std::string>{});
}

}  // namespace
