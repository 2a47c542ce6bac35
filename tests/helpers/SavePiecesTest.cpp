// Saving a file far larger than one piece of the writer: the bytes are exactly those of every
// line in order, in both encodings, whether the pieces end between many short lines or inside
// nothing but one long line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "helpers/platform/Platform.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Expected {
  std::vector<std::u16string> lines;
  std::string utf8 = "\xEF\xBB\xBF", cp932;
};

// Line k is "寸法" and k's digits; a last line of 100,000 "法" is longer than any piece.
Expected ManyLines() {
  Expected e;
  for (int k = 0; k < 30000; ++k) {
    const std::string digits = std::to_string(k);
    e.lines.push_back(u"\u5BF8\u6CD5" + std::u16string(digits.begin(), digits.end()));
    e.utf8 += "\xE5\xAF\xB8\xE6\xB3\x95" + digits + "\r\n";
    e.cp932 += "\x90\xA1\x96\x40" + digits + "\r\n";
  }
  e.lines.push_back(std::u16string(100000, u'\u6CD5'));
  for (int k = 0; k < 100000; ++k) {
    e.utf8 += "\xE6\xB3\x95";
    e.cp932 += "\x96\x40";
  }
  e.utf8 += "\r\n";
  e.cp932 += "\r\n";
  return e;
}

TEST(SavePieces, ALargeFileHasExactlyTheBytesOfItsLines) {
  const fs::path dir =
      fs::temp_directory_path() / ("w317-pieces-" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  const Expected e = ManyLines();
  ASSERT_TRUE(SaveTextLines(dir / "u.txt", e.lines.data(), e.lines.size(), true));
  ASSERT_TRUE(SaveTextLines(dir / "a.txt", e.lines.data(), e.lines.size(), false));
  EXPECT_TRUE(Read(dir / "u.txt") == e.utf8);
  EXPECT_TRUE(Read(dir / "a.txt") == e.cp932);
  fs::remove_all(dir);
}

// A save that fails after some pieces already reached the temporary file: the target keeps the
// previous version byte for byte and nothing else stays in the folder. Only the second save from
// now is made to fail, so the first one writes that previous version.
TEST(SavePieces, AFailedLargeSaveKeepsThePreviousFile) {
  const fs::path dir =
      fs::temp_directory_path() / ("w317-pieces-" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  const Expected e = ManyLines();
  for (const TSaveFault fault : {TSaveFault::Write, TSaveFault::Flush, TSaveFault::Rename}) {
    SetSaveFault(fault, 2);
    EXPECT_TRUE(SaveTextLines(dir / "u.txt", e.lines.data(), e.lines.size(), true));
    EXPECT_FALSE(SaveTextLines(dir / "u.txt", e.lines.data() + 1, e.lines.size() - 1, true));
    EXPECT_TRUE(Read(dir / "u.txt") == e.utf8) << static_cast<int>(fault);
    // Only that one save failed.
    EXPECT_TRUE(SaveTextLines(dir / "u.txt", e.lines.data(), 1, false));
    SetSaveFault(TSaveFault::None);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  }
  fs::remove_all(dir);
}

}  // namespace
