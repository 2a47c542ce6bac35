// The quick start: restored settings that pass every check of OK draw at once without a window;
// a refusing check opens the window with its message and focus, and from there the dialog is the
// usual one.
#include <gtest/gtest.h>

#include "Harness.h"
#include "HostFile.h"

namespace {

using Id = TControlId;

// A settings file with every setting valid: the dialog at 10, 20, text type No1, the defaults.
std::vector<std::string> ValidSettings() {
  return {"10", "20", "0", "0",  "1", "3", "2", "1", "",  "",  "0.5",
          "2",  "2",  "3", "15", "2", "0", "0", "0", "0", "0", "0"};
}

// The files a normal run writes when OK is pressed on the restored dialog.
struct Written {
  std::string exchange, settings;
};
Written NormalRun(const std::vector<std::string>& host) {
  Harness h;
  h.Host(host);
  h.Settings(ValidSettings());
  h.form.Start(false);
  h.Ok();
  return {h.dir.Bytes("JWC_TEMP.TXT"), h.dir.Bytes("w283.dat")};
}

TEST(QuickStart, AskedForByItsSwitchAlone) {
  struct Case {
    std::vector<std::u16string> args;
    bool quick;
  };
  const Case cases[] = {
      {{u"w317.exe"}, false},
      {{u"w317.exe", u"/q"}, true},
      {{u"w317.exe", u"/Q"}, true},
      {{u"w317", u"--quick"}, true},
      {{u"w317.exe", u"stray", u"/q"}, true},
      {{u"w317.exe", u"q"}, false},
      {{u"w317.exe", u"/quick"}, false},
      {{u"w317.exe", u"-q"}, false},
      {{u"w317.exe", u"/qq", u"--Quick"}, false},
      // The program's own name is not an argument.
      {{u"/q"}, false},
      {{}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsQuickStart(c.args), c.quick) << c.args.size();
  }
}

TEST(QuickStart, ValidSettingsDrawWithoutAWindow) {
  const std::vector<std::string> host = HostFile("0 0 1000 0", "500 800");
  const Written normal = NormalRun(host);
  Harness h;
  h.Host(host);
  h.Settings(ValidSettings());
  h.form.Start(true);
  EXPECT_EQ(h.view.showCount, 0);
  EXPECT_TRUE(h.view.messages.empty());
  ASSERT_EQ(h.view.closeCount, 1);
  EXPECT_TRUE(h.form.OKflag);
  // Wherever the hidden window may be, the stored position is kept.
  h.view.left = 700;
  h.view.top = 600;
  h.form.FormClose();
  EXPECT_EQ(h.dir.Bytes("JWC_TEMP.TXT"), normal.exchange);
  EXPECT_EQ(h.dir.Bytes("w283.dat"), normal.settings);
  EXPECT_EQ(h.dir.Lines("w283.dat")[0], u"10");
  EXPECT_EQ(h.dir.Lines("w283.dat")[1], u"20");
}

// Each check a settings file can make fail; the two radio groups always restore a choice.
TEST(QuickStart, ARefusingCheckOpensTheDialogWithItsMessageAndFocus) {
  struct Case {
    int line;  // the settings line changed (-1: no settings file)
    std::string value;
    std::u16string message;
    Id focus;
  };
  const Case cases[] = {
      {2, "12", u"始点側の端点・矢印を指定して下さい", Id::ComboBox1},
      {3, "12", u"終点側の端点・矢印を指定して下さい", Id::ComboBox2},
      {7, "0", u"端点（点マーカ）の倍率を指定して下さい", Id::Edit1},
      {13, "1000.5", u"矢印の長さを入力して下さい", Id::Edit7},
      {14, "180", u"矢印の角度を入力して下さい", Id::Edit8},
      {4, "11", u"寸法値の文字種類を指定して下さい", Id::ComboBox3},
      {-1, "", u"寸法値の文字種類を指定して下さい", Id::ComboBox3},
      {5, "9", u"寸法値の精度を指定して下さい", Id::ComboBox4},
      {6, "3", u"寸法値の丸め方法を指定して下さい", Id::ComboBox5},
      {11, "-1", u"計測点と寸法補助線の距離　を入力して下さい", Id::Edit5},
      {12, "-0.1", u"寸法補助線のはみ出し距離　を入力して下さい", Id::Edit6},
      {15, "-2", u"逆矢印の寸法はみだし距離　を入力して下さい", Id::Edit9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Harness h;
    h.Host(HostFile("0 0 1000 0", "500 800"));
    if (c.line >= 0) {
      std::vector<std::string> settings = ValidSettings();
      settings[static_cast<size_t>(c.line)] = c.value;
      h.Settings(settings);
    }
    const std::string host = h.dir.Bytes("JWC_TEMP.TXT");
    const std::string settings = h.dir.Bytes("w283.dat");
    h.form.Start(true);
    EXPECT_EQ(h.view.showCount, 1);
    ASSERT_EQ(h.view.messages.size(), 1u);
    EXPECT_EQ(h.view.messages[0].text, c.message);
    EXPECT_EQ(h.view.messages[0].kind, TMessageKind::Plain);
    EXPECT_TRUE(h.view.messages[0].overWindow);
    EXPECT_EQ(h.view.focused, std::vector<Id>{c.focus});
    EXPECT_EQ(h.view.closeCount, 0);
    EXPECT_FALSE(h.form.OKflag);
    EXPECT_EQ(h.dir.Bytes("JWC_TEMP.TXT"), host);
    EXPECT_EQ(h.dir.Bytes("w283.dat"), settings);
  }
}

// After the refusal the dialog is the usual one: the user sets the text type and OK draws, and
// the window's position is stored.
TEST(QuickStart, TheOpenedDialogIsTheUsualOne) {
  const std::vector<std::string> host = HostFile("0 0 1000 0", "500 800");
  const Written normal = NormalRun(host);
  Harness h;
  h.Host(host);
  h.form.Start(true);
  ASSERT_EQ(h.view.closeCount, 0);
  h.view.SetIndex(Id::ComboBox3, 1);
  h.view.left = 300;
  h.view.top = 200;
  h.Ok();
  EXPECT_EQ(h.dir.Bytes("JWC_TEMP.TXT"), normal.exchange);
  const std::vector<std::u16string> lines = h.dir.Lines("w283.dat");
  ASSERT_EQ(lines.size(), 28u);
  EXPECT_EQ(lines[0], u"300");
  EXPECT_EQ(lines[1], u"200");
}

TEST(QuickStart, AZeroLengthLineShowsItsMessageWithoutAWindow) {
  Harness h;
  h.Host(HostFile("500 0 500 0", "500 800"));
  h.Settings(ValidSettings());
  const std::string host = h.dir.Bytes("JWC_TEMP.TXT");
  h.form.Start(true);
  ASSERT_EQ(h.view.closeCount, 1);
  h.form.FormClose();
  EXPECT_EQ(h.view.showCount, 0);
  ASSERT_EQ(h.view.messages.size(), 1u);
  EXPECT_EQ(h.view.messages[0].text, u"寸法が「0」になりますので作図出来ません");
  EXPECT_EQ(h.view.messages[0].kind, TMessageKind::Confirmation);
  EXPECT_FALSE(h.view.messages[0].overWindow);
  EXPECT_EQ(h.dir.Bytes("JWC_TEMP.TXT"), host);
  EXPECT_EQ(h.dir.Lines("w283.dat").size(), 28u);
}

// Without the switch the run shows the dialog and waits, whatever the settings.
TEST(QuickStart, TheUsualStartShowsTheDialog) {
  Harness h;
  h.Host(HostFile("0 0 1000 0", "500 800"));
  h.Settings(ValidSettings());
  h.form.Start(false);
  EXPECT_EQ(h.view.showCount, 1);
  EXPECT_TRUE(h.view.messages.empty());
  EXPECT_EQ(h.view.closeCount, 0);
  EXPECT_FALSE(h.form.OKflag);
}

}  // namespace
