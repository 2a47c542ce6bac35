// What a run dimensions, from the program's switches: the picked arc with "/a" ("--arc" on
// Linux), every line of a range selection with "/m" ("--all"), otherwise the picked line; "/a"
// with "/m" is no run at all.
#include <gtest/gtest.h>

#include "tool/Unit1.h"

namespace {

TEST(StartArgs, TheSwitchesSelectWhatTheRunDimensions) {
  struct Case {
    std::vector<std::u16string> args;
    TSelection selection;
    bool conflict;
  };
  const Case cases[] = {
      {{u"w317.exe"}, TSelection::Line, false},
      {{u"w317.exe", u"/a"}, TSelection::Arc, false},
      {{u"w317.exe", u"/A"}, TSelection::Arc, false},
      {{u"w317", u"--arc"}, TSelection::Arc, false},
      {{u"w317.exe", u"/q", u"/a"}, TSelection::Arc, false},
      {{u"w317.exe", u"/a", u"/m"}, TSelection::Arc, true},
      {{u"w317.exe", u"/M", u"/A"}, TSelection::Arc, true},
      {{u"w317", u"--arc", u"--all"}, TSelection::Arc, true},
      {{u"w317.exe", u"/m"}, TSelection::AllLines, false},
      {{u"w317.exe", u"/q", u"/M"}, TSelection::AllLines, false},
      {{u"w317", u"--quick", u"--all"}, TSelection::AllLines, false},
      {{u"w317.exe", u"/mm", u"-m", u"--All"}, TSelection::Line, false},
      {{u"w317.exe", u"a"}, TSelection::Line, false},
      {{u"w317.exe", u"/arc"}, TSelection::Line, false},
      {{u"w317.exe", u"-a"}, TSelection::Line, false},
      {{u"w317", u"--Arc"}, TSelection::Line, false},
      // The program's own name is not an argument.
      {{u"/a"}, TSelection::Line, false},
      {{u"/m"}, TSelection::Line, false},
      {{}, TSelection::Line, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    EXPECT_EQ(SelectionOf(c.args), c.selection);
    EXPECT_EQ(SelectionsConflict(c.args), c.conflict);
  }
}

}  // namespace
