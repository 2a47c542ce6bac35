// The table of modes holds together: one run without a switch, first; every other mode with a
// switch and an option of its own; each row found by its id; and launchers that start their own
// mode, in fields that w317-batch --launchers can carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "helpers/platform/Platform.h"
#include "tool/dialog/Modes.h"
#include "tool/form/Unit1.h"

namespace {

// The arguments of a launcher as w317.exe receives them, after the program's name.
std::vector<std::u16string> CommandOf(std::u16string_view arguments) {
  std::vector<std::u16string> args = {u"w317.exe"};
  size_t start = 0;
  while (start < arguments.size()) {
    const size_t end = std::min(arguments.find(u' ', start), arguments.size());
    if (end > start) args.emplace_back(arguments.substr(start, end - start));
    start = end + 1;
  }
  return args;
}

bool IsLetters(std::u16string_view s) {
  return !s.empty() && std::ranges::all_of(s, [](char16_t c) { return c >= u'a' && c <= u'z'; });
}

TEST(Modes, OneRunWithoutASwitchThenModesWithSwitchesOfTheirOwn) {
  const std::vector<TMode>& modes = Modes();
  ASSERT_FALSE(modes.empty());
  EXPECT_EQ(modes.front().windowsSwitch, u"");
  EXPECT_EQ(modes.front().linuxOption, u"");
  // The quick start's switches are no mode's.
  std::set<std::u16string_view> switches = {u"/q"}, options = {u"--quick"};
  std::set<TSelection> ids;
  for (const TMode& mode : modes) {
    SCOPED_TRACE(testing::Message() << "row " << (&mode - modes.data()));
    EXPECT_TRUE(ids.insert(mode.id).second) << "an id of two rows";
    EXPECT_EQ(&ModeOf(mode.id), &mode);
    EXPECT_NE(mode.planner, nullptr);
    EXPECT_FALSE(mode.name.empty());
    EXPECT_FALSE(mode.usage.empty());
    if (&mode == &modes.front()) continue;
    // "/" and one letter, which the upper case matches too; "--" and a word.
    EXPECT_TRUE(mode.windowsSwitch.size() == 2 && mode.windowsSwitch[0] == u'/' &&
                IsLetters(mode.windowsSwitch.substr(1)));
    EXPECT_TRUE(mode.linuxOption.starts_with(u"--") && IsLetters(mode.linuxOption.substr(2)));
    EXPECT_TRUE(switches.insert(mode.windowsSwitch).second) << "a switch of two modes";
    EXPECT_TRUE(options.insert(mode.linuxOption).second) << "an option of two modes";
  }
}

TEST(Modes, EachLauncherStartsItsOwnMode) {
  std::set<std::u16string_view> files;
  for (const TMode& mode : Modes()) {
    for (const TLauncher& launcher : mode.launchers) {
      SCOPED_TRACE(EncodeUtf8(launcher.file));
      EXPECT_TRUE(files.insert(launcher.file).second) << "two launchers of one name";
      const std::vector<std::u16string> args = CommandOf(launcher.arguments);
      EXPECT_EQ(SelectionOf(args), mode.id);
      EXPECT_EQ(SelectionConflict(args), u"");
      // The quick start repeats at once (#hr): the user picks the next entity without the
      // dialog in between. A launcher that opens the dialog does not repeat.
      const bool repeats =
          std::ranges::find(launcher.directives, u"#hr") != launcher.directives.end();
      EXPECT_EQ(repeats, IsQuickStart(args));
    }
  }
  EXPECT_FALSE(files.empty());
}

// w317-batch --launchers writes a launcher as one line "file|title|directives|arguments", the
// directives separated by ";"; scripts/package splits it there.
TEST(Modes, LaunchersFitTheirLineFormat) {
  const auto plain = [](std::u16string_view s) {
    return s.find_first_of(u"|\r\n") == std::u16string_view::npos;
  };
  for (const TMode& mode : Modes()) {
    for (const TLauncher& launcher : mode.launchers) {
      SCOPED_TRACE(EncodeUtf8(launcher.file));
      EXPECT_TRUE(launcher.file.ends_with(u".bat") && plain(launcher.file));
      EXPECT_TRUE(!launcher.title.empty() && plain(launcher.title));
      EXPECT_TRUE(plain(launcher.arguments));
      for (const std::u16string_view d : launcher.directives) {
        EXPECT_TRUE(d.starts_with(u"#") && plain(d) && d.find(u';') == std::u16string_view::npos);
      }
    }
  }
}

}  // namespace
