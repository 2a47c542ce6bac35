// The run sequence: start-up, the text-type list, and what OK, Cancel and the close box write.
#include <gtest/gtest.h>

#include <algorithm>

#include "Harness.h"
#include "HostFile.h"

namespace {

using Id = TControlId;

const std::u16string kZeroMessage = u"寸法が「0」になりますので作図出来ません";

TEST(RunSequence, StartsWithoutFilesFromTheInitialModel) {
  Harness h;
  h.Show();
  // The folder given, with a delimiter added so that file names can be appended.
  EXPECT_TRUE(AppFolder == h.dir.Folder() + u"/" || AppFolder == h.dir.Folder() + u"\\");
  EXPECT_EQ(h.form.DatFile, AppFolder + u"w283.dat");
  EXPECT_EQ(h.view.statuses, std::vector<std::u16string>{u""});
  EXPECT_EQ(h.view.left, 50);
  EXPECT_EQ(h.view.top, 50);
  const FakeView::Control& list = h.view.controls[Id::ComboBox3];
  std::vector<std::u16string> expected = {u"現在の文字種(No1)"};
  for (int i = 1; i <= 10; ++i) expected.push_back(u"No" + IntToText(i) + u": W3 H3 D0");
  EXPECT_EQ(list.items, expected);
  EXPECT_EQ(list.index, -1);
  EXPECT_NE(h.form.JG, nullptr);
  // Without a text type OK is refused.
  h.form.Button1Click();
  ASSERT_EQ(h.view.messages.size(), 1u);
  EXPECT_EQ(h.view.messages[0].text, u"寸法値の文字種類を指定して下さい");
  EXPECT_EQ(h.view.closeCount, 0);
}

TEST(RunSequence, ListsTheHostsTextTypes) {
  struct Case {
    std::string current;
    std::u16string first;
  };
  for (const Case& c :
       {Case{"cn3", u"現在の文字種(No3)"}, Case{"cn0 2 2 0 1", u"現在の文字種(Free)"}}) {
    Harness h;
    std::vector<std::string> host = HostFile("0 0 1000 0", "500 800");
    std::replace(host.begin(), host.end(), std::string("cn3"), c.current);
    h.Host(host);
    h.Show();
    const std::vector<std::u16string> expected = {
        c.first,          u"No1: W3 H3 D0", u"No2: W2 H2 D0",   u"No3: W2.5 H2.5 D0.5",
        u"No4: W3 H3 D0", u"No5: W4 H4 D0", u"No6: W5 H5 D0",   u"No7: W6 H6 D0",
        u"No8: W7 H7 D0", u"No9: W8 H8 D0", u"No10: W10 H10 D0"};
    EXPECT_EQ(h.view.controls[Id::ComboBox3].items, expected);
    EXPECT_EQ(h.view.controls[Id::ComboBox3].index, -1);
  }
}

// Harness with a host file and a settings file whose text type is No1.
struct Prepared : Harness {
  explicit Prepared(const std::string& line = "0 0 1000 0") {
    Host(HostFile(line, "500 800"));
    Settings({"30", "40", "0", "0", "1"});
    hostBytes = dir.Bytes("JWC_TEMP.TXT");
    settingsBytes = dir.Bytes("w283.dat");
    Show();
  }
  std::string hostBytes, settingsBytes;
};

TEST(RunSequence, CancelWritesNothing) {
  Prepared h;
  h.view.SetPosition(300, 200);
  h.view.SetText(Id::Edit2, u"L=");
  h.Cancel();
  EXPECT_FALSE(h.form.OKflag);
  EXPECT_EQ(h.view.closeCount, 1);
  EXPECT_EQ(h.form.JG, nullptr);
  EXPECT_EQ(h.dir.Bytes("JWC_TEMP.TXT"), h.hostBytes);
  EXPECT_EQ(h.dir.Bytes("w283.dat"), h.settingsBytes);
}

TEST(RunSequence, TheCloseBoxWritesNothing) {
  Prepared h;
  h.form.FormClose();
  EXPECT_EQ(h.form.JG, nullptr);
  EXPECT_EQ(h.dir.Bytes("JWC_TEMP.TXT"), h.hostBytes);
  EXPECT_EQ(h.dir.Bytes("w283.dat"), h.settingsBytes);
}

TEST(RunSequence, ARefusedOkKeepsTheDialogOpenAndWritesNothing) {
  Prepared h;
  h.view.SetText(Id::Edit1, u"0");
  h.form.Button1Click();
  EXPECT_EQ(h.view.closeCount, 0);
  EXPECT_FALSE(h.form.OKflag);
  ASSERT_EQ(h.view.messages.size(), 1u);
  EXPECT_EQ(h.view.messages[0].kind, TMessageKind::Plain);
  EXPECT_EQ(h.view.focused, std::vector<Id>{Id::Edit1});
  EXPECT_EQ(h.dir.Bytes("JWC_TEMP.TXT"), h.hostBytes);
  EXPECT_EQ(h.dir.Bytes("w283.dat"), h.settingsBytes);
}

TEST(RunSequence, OkWritesBothFilesWithTheClosingPosition) {
  Prepared h;
  EXPECT_EQ(h.view.left, 30);
  EXPECT_EQ(h.view.top, 40);
  h.view.SetPosition(120, 80);
  h.Ok();
  EXPECT_TRUE(h.form.OKflag);
  EXPECT_FALSE(h.form.NothingToDraw);
  EXPECT_EQ(h.view.statuses,
            (std::vector<std::u16string>{u"", u"処理中です", u"ファイル生成中です"}));
  EXPECT_NE(h.dir.Bytes("JWC_TEMP.TXT"), h.hostBytes);
  const std::vector<std::u16string> settings = h.dir.Lines("w283.dat");
  ASSERT_EQ(settings.size(), 28u);
  EXPECT_EQ(settings[0], u"120");
  EXPECT_EQ(settings[1], u"80");
  EXPECT_EQ(h.form.JG, nullptr);
}

// Nothing to draw: the zero-length message, the exchange file as the host wrote it, and the
// settings saved all the same.
TEST(RunSequence, NothingToDrawWritesOnlyTheSettings) {
  struct Case {
    const char* name;
    std::vector<std::string> host;
    std::u16string x1, x2;  // lines 25 and 26 of the settings file
  };
  std::vector<std::string> noLine = HostFile("0 0 1000 0", "500 800");
  noLine.pop_back();
  std::vector<std::string> hugeScale = HostFile("0 0 1000 0", "500 800");
  hugeScale[2] = "hs 1e308 1e308 1 1 1 1 1 1 1 1 1 1 1 1 1 1";
  const Case cases[] = {
      {"zero length", HostFile("250 0 250 0", "500 800"), u"250", u"250"},
      {"no line entity", noLine, u"0", u"0"},
      // The text offset and the extension overshoot overflow a double at this scale.
      {"not finite", hugeScale, u"0", u"1000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    h.Host(c.host);
    h.Settings({"30", "40", "0", "0", "1"});
    const std::string hostBytes = h.dir.Bytes("JWC_TEMP.TXT");
    h.Show();
    h.Ok();
    EXPECT_TRUE(h.form.NothingToDraw);
    ASSERT_EQ(h.view.messages.size(), 1u);
    EXPECT_EQ(h.view.messages[0].text, kZeroMessage);
    EXPECT_EQ(h.view.messages[0].kind, TMessageKind::Confirmation);
    EXPECT_EQ(h.view.statuses, std::vector<std::u16string>{u""});
    EXPECT_EQ(h.dir.Bytes("JWC_TEMP.TXT"), hostBytes);
    const std::vector<std::u16string> settings = h.dir.Lines("w283.dat");
    ASSERT_EQ(settings.size(), 28u);
    EXPECT_EQ(settings[25], c.x1);
    EXPECT_EQ(settings[26], c.x2);
  }
}

// A message box of the run pumps the window's messages, so the close box can be pressed in the
// middle of the closing steps: that second close finds nothing to do, and the run ends as usual.
TEST(RunSequence, ACloseDuringTheRunFindsNothingToDo) {
  Prepared h("250 0 250 0");
  bool secondCloseRan = true;
  h.view.whileMessageShows = [&h, &secondCloseRan] { secondCloseRan = h.form.FormClose(); };
  h.Ok();
  EXPECT_FALSE(secondCloseRan);
  EXPECT_EQ(h.view.messages.size(), 1u);
  EXPECT_EQ(h.form.JG, nullptr);
  EXPECT_EQ(h.dir.Bytes("JWC_TEMP.TXT"), h.hostBytes);
  EXPECT_EQ(h.dir.Lines("w283.dat").size(), 28u);
  EXPECT_FALSE(h.form.FormClose());
}

// A line on a layer group of scale 0 is taken as already at the current scale.
TEST(RunSequence, ALineGroupOfScaleZeroCountsAsTheCurrentScale) {
  Harness h;
  std::vector<std::string> host = HostFile(
      "0 0 1000 0", "500 800", "100 0 100 100 100 100 100 100 100 100 100 100 100 100 100 100");
  host.insert(host.end() - 1, "lg1");
  h.Host(host);
  h.Show();
  h.view.SetIndex(Id::ComboBox3, 1);
  h.Ok();
  EXPECT_TRUE(h.view.messages.empty());
  const std::vector<std::u16string> out = h.Output();
  EXPECT_NE(std::find(out.begin(), out.end(), u"cs 200 850 10 0 \"1000"), out.end());
}

// The reader only gives groups 0 to 15, but a line built in the model may carry any number; one
// outside the scale table is taken as already at the current scale, not read past the table.
TEST(RunSequence, ALineGroupOutsideTheTableCountsAsTheCurrentScale) {
  for (const int group : {16, 17, -1, 1000}) {
    Harness h;
    h.Host(HostFile("0 0 1000 0", "500 800"));
    h.Show();
    h.form.JG->EntLine[0].att.LGrp = group;
    h.view.SetIndex(Id::ComboBox3, 1);
    h.Ok();
    EXPECT_TRUE(h.view.messages.empty()) << group;
    const std::vector<std::u16string> out = h.Output();
    EXPECT_NE(std::find(out.begin(), out.end(), u"cs 200 850 10 0 \"1000"), out.end()) << group;
  }
}

}  // namespace
