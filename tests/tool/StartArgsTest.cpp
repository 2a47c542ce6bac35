// What a run dimensions, from the program's switches: the mode of the table of modes whose
// switch ("/a", "/A") or option ("--arc") is given, otherwise the picked line; two modes at once
// are no run, and the message names them.
#include <gtest/gtest.h>

#include "tool/dialog/Modes.h"
#include "tool/form/Unit1.h"

namespace {

std::u16string Upper(std::u16string_view s) {
  std::u16string upper(s);
  for (char16_t& c : upper) {
    if (c >= u'a' && c <= u'z') c = c - u'a' + u'A';
  }
  return upper;
}

TEST(StartArgs, EveryModesSwitchAndOptionSelectIt) {
  for (const TMode& mode : Modes()) {
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode.id));
    std::vector<std::vector<std::u16string>> asks;
    if (mode.windowsSwitch.empty()) {
      asks = {{u"w317.exe"}, {u"w317.exe", u"/q"}, {u"w317", u"--quick"}};
    } else {
      const std::u16string windows(mode.windowsSwitch), option(mode.linuxOption);
      asks = {{u"w317.exe", windows},
              {u"w317.exe", Upper(windows)},
              {u"w317", option},
              {u"w317.exe", u"/q", windows},
              {u"w317.exe", windows, u"/Q"},
              {u"w317", u"--quick", option},
              {u"w317.exe", windows, windows},
              {u"w317", windows, option}};
    }
    for (const auto& args : asks) {
      EXPECT_EQ(SelectionOf(args), mode.id);
      EXPECT_EQ(SelectionConflict(args), u"");
    }
  }
}

TEST(StartArgs, OtherArgumentsAreIgnored) {
  const std::vector<std::u16string> cases[] = {
      {u"w317.exe", u"/mm", u"-m", u"--All"},
      {u"w317.exe", u"a"},
      {u"w317.exe", u"/arc"},
      {u"w317.exe", u"-a"},
      {u"w317", u"--Arc"},
      {u"w317", u"--m"},
      {u"w317", u"/--all"},
      // The program's own name is not an argument.
      {u"/a"},
      {u"/m"},
      {},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&args - cases));
    EXPECT_EQ(SelectionOf(args), TSelection::Line);
    EXPECT_EQ(SelectionConflict(args), u"");
  }
}

TEST(StartArgs, TwoModesAtOnceAreNoRunAndTheMessageNamesThem) {
  const std::u16string arcAndAll =
      u"円弧の長さ（/a, --arc）と範囲選択の全ての線（/m, --all）は同時に指定出来ません";
  struct Case {
    std::vector<std::u16string> args;
    std::u16string message;  // empty: a run
  };
  const Case cases[] = {
      {{u"w317.exe", u"/a", u"/m"}, arcAndAll},
      // The modes are named in table order, whatever the order and form of their switches.
      {{u"w317.exe", u"/M", u"/A"}, arcAndAll},
      {{u"w317", u"--all", u"--arc"}, arcAndAll},
      {{u"w317", u"--arc", u"/M"}, arcAndAll},
      {{u"w317.exe", u"/q", u"/m", u"/x", u"/a", u"/q"}, arcAndAll},
      {{u"w317.exe", u"/a", u"/m", u"/a", u"--all"}, arcAndAll},
      // One mode, however often, with the quick start or another argument: a run.
      {{u"w317.exe", u"/a", u"/A", u"--arc"}, u""},
      {{u"w317.exe", u"/q", u"/m"}, u""},
      {{u"/a", u"w317.exe", u"/m"}, u""},
      {{u"w317.exe", u"/a", u"/mm"}, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    EXPECT_EQ(SelectionConflict(c.args), c.message);
  }
}

// Whatever modes the table holds: any two of them given make the message that names both, the
// earlier row first.
TEST(StartArgs, EveryPairOfModesConflicts) {
  const std::vector<TMode>& modes = Modes();
  for (size_t i = 0; i < modes.size(); ++i) {
    for (size_t j = i + 1; j < modes.size(); ++j) {
      if (modes[i].windowsSwitch.empty()) continue;
      SCOPED_TRACE(testing::Message() << "rows " << i << " and " << j);
      const auto named = [](const TMode& m) {
        return std::u16string(m.name) + u"（" + std::u16string(m.windowsSwitch) + u", " +
               std::u16string(m.linuxOption) + u"）";
      };
      const std::u16string message =
          named(modes[i]) + u"と" + named(modes[j]) + u"は同時に指定出来ません";
      const std::u16string later(modes[j].linuxOption), earlier(modes[i].windowsSwitch);
      EXPECT_EQ(SelectionConflict({u"w317", later, earlier}), message);
    }
  }
}

}  // namespace
