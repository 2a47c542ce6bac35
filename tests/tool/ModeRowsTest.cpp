// The rows of the dialog that only one mode shows, through the form: the chain mode's sides and
// overall row, their defaults, what the run reads from them, w317.ini that remembers them, the
// headless run and the quick start that take them from it, the preview that follows them, and
// w283.dat that never holds them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "DrawnPlan.h"
#include "Harness.h"
#include "RunItems.h"
#include "tool/dialog/Modes.h"
#include "tool/picture/Picture.h"

namespace {

using Id = TControlId;

constexpr std::array<Id, 5> kChainRows = {Id::CheckBox5, Id::CheckBox6, Id::CheckBox7,
                                          Id::CheckBox8, Id::CheckBox9};
const std::vector<std::string> kSettings = {"10", "20", "0", "0", "1"};  // text type No1
const std::string kBom = "\xEF\xBB\xBF";

// A rectangle of 4 solid lines, 6000 × 4000, with an interior wall at x = 2500; point 2 below.
std::vector<std::string> Plan() {
  TDrawnPlan p;
  p.Polygon({{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}});
  p.Line(2500, 0, 2500, 4000);
  return p.HostRecords("3000 -1200");
}

// The check boxes as the view holds them, "上下左右全体" as 1 or 0.
std::string Checked(FakeView& view) {
  std::string out;
  for (const Id id : kChainRows) out += view.GetChecked(id) ? '1' : '0';
  return out;
}

// The sides and the overall row as the run reads them, in the same order.
std::string Read(const TDimSettings& s) {
  std::string out;
  for (const bool b : {s.ChainTop, s.ChainBottom, s.ChainLeft, s.ChainRight, s.ChainOverall}) {
    out += b ? '1' : '0';
  }
  return out;
}

// The dimensions a run planned on the left of the plan (x < 0).
int LeftDimensions(const TRunPlan& plan) {
  int left = 0;
  for (const TDimPlan& d : DimensionsOf(plan)) left += d.D1.x < 0 && d.D2.x < 0;
  return left;
}

struct ChainRun : Harness {
  explicit ChainRun(TSelection mode = TSelection::Chain) : Harness(mode) {
    Host(Plan());
    Settings(kSettings);
  }
  // The user clicks a check box.
  void Click(Id id) {
    view.SetChecked(id, !view.GetChecked(id));
    form.ControlChanged();
  }
};

// The form starts with the check boxes of the chain mode on, reads them into the run's settings,
// and in every other mode reads none of them: their fields keep TDimSettings' defaults.
TEST(ModeRows, DefaultsAndWhatTheRunReads) {
  for (const TMode& mode : Modes()) {
    SCOPED_TRACE(EncodeUtf8(mode.name));
    ChainRun h(mode.id);
    h.Show();
    if (mode.id == TSelection::Chain) {
      EXPECT_EQ(Checked(h.view), "11111");
    }
    EXPECT_EQ(Read(h.form.ReadSettings()), "11111");
    for (const Id id : kChainRows) h.view.SetChecked(id, false);
    h.view.SetChecked(Id::CheckBox6, true);
    EXPECT_EQ(Read(h.form.ReadSettings()), mode.id == TSelection::Chain ? "01000" : "11111");
  }
}

// w317.ini keeps the chain mode's check boxes beside the pane's state: restored at FormShow,
// written after OK only when one of them changed (the changed lines in place, the others kept),
// never on Cancel; the other modes neither read nor write them.
TEST(ModeRows, TheToolFileRemembersThem) {
  struct Case {
    const char* name;
    TSelection mode;
    std::string before;  // the file's bytes before the run; empty: no file
    std::string shown;   // the check boxes as restored ("上下左右全体")
    std::vector<Id> clicks;
    bool ok;
    std::string after;  // the file's bytes after the run; empty: no file
  };
  const Case cases[] = {
      {"the defaults, untouched", TSelection::Chain, "", "11111", {}, true, ""},
      {"left unchecked",
       TSelection::Chain,
       "",
       "11111",
       {Id::CheckBox7},
       true,
       kBom + "ChainLeft=0\r\n"},
      {"left unchecked, then Cancel", TSelection::Chain, "", "11111", {Id::CheckBox7}, false, ""},
      {"unchecked and checked again",
       TSelection::Chain,
       "",
       "11111",
       {Id::CheckBox7, Id::CheckBox7},
       true,
       ""},
      {"restored, changed lines in place, others kept",
       TSelection::Chain,
       "Later=x\r\n ChainTop = 0 \r\nPreviewPane=0\r\n",
       "01111",
       {Id::CheckBox5, Id::CheckBox9},
       true,
       kBom + "Later=x\r\nChainTop=1\r\nPreviewPane=0\r\nChainOverall=0\r\n"},
      {"restored and left as they were",
       TSelection::Chain,
       "ChainRight=0\nChainBottom=0\n",
       "10101",
       {},
       true,
       "ChainRight=0\nChainBottom=0\n"},
      {"values read as w283.dat reads a check box",
       TSelection::Chain,
       "ChainTop=2\nChainBottom=x\nChainLeft=\nChainRight\n",
       "10011",
       {},
       true,
       "ChainTop=2\nChainBottom=x\nChainLeft=\nChainRight\n"},
      {"the last line naming it counts",
       TSelection::Chain,
       "ChainTop=0\nChainTop=1\n",
       "11111",
       {Id::CheckBox5},
       true,
       kBom + "ChainTop=0\r\n"},
      {"bytes that are no settings",
       TSelection::Chain,
       "\xFF\xFE\x00",
       "11111",
       {Id::CheckBox8},
       true,
       kBom + "ChainRight=0\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChainRun h(c.mode);
    if (!c.before.empty()) h.dir.Write("w317.ini", c.before);
    h.form.Start(false);
    EXPECT_EQ(Checked(h.view), c.shown);
    EXPECT_EQ(Read(h.form.ReadSettings()), c.shown);
    for (const Id id : c.clicks) h.Click(id);
    c.ok ? h.Ok() : h.Cancel();
    EXPECT_TRUE(h.view.messages.empty());
    EXPECT_EQ(h.dir.Exists("w317.ini"), !c.after.empty());
    if (!c.after.empty()) {
      EXPECT_EQ(h.dir.Bytes("w317.ini"), c.after);
    }
  }
}

// The plain run's dialog has no sides to remember: a line that names one is neither read nor
// touched when the pane's state is written beside it.
TEST(ModeRows, OtherModesLeaveTheirLinesAlone) {
  for (const TMode& mode : Modes()) {
    if (mode.id == TSelection::Chain) continue;
    SCOPED_TRACE(EncodeUtf8(mode.name));
    ChainRun h(mode.id);
    h.dir.Write("w317.ini", "ChainTop=0\r\n");
    h.form.Start(false);
    EXPECT_EQ(Read(h.form.ReadSettings()), "11111");
    h.form.Press(TRole::Preview);
    h.Ok();
    EXPECT_EQ(h.dir.Bytes("w317.ini"), kBom + "ChainTop=0\r\nPreviewPane=1\r\n");
  }
}

// A failed save of w317.ini says what is lost, names the file and keeps the previous one.
TEST(ModeRows, AFailedSaveOfTheToolFileIsReported) {
  ChainRun h;
  h.dir.Write("w317.ini", "ChainLeft=1\r\n");
  h.Show();
  h.Click(Id::CheckBox7);
  // Third save of the run: the exchange file, the settings file, then w317.ini.
  SetSaveFault(TSaveFault::Rename, 3);
  h.Ok();
  SetSaveFault(TSaveFault::None);
  EXPECT_TRUE(h.form.SaveFailed);
  ASSERT_EQ(h.view.messages.size(), 1u);
  const FakeView::Message& m = h.view.messages[0];
  EXPECT_EQ(m.kind, TMessageKind::Error);
  EXPECT_EQ(m.text.substr(0, m.text.find(u'\n')),
            u"表示と作図の設定を保存できませんでした。プレビューの開閉と上・下・左・右・全体寸法"
            u"の選択は次回に引き継がれません。");
  EXPECT_NE(m.text.find(h.form.ToolFile), std::u16string::npos);
  EXPECT_EQ(h.dir.Bytes("w317.ini"), "ChainLeft=1\r\n");
}

// The headless run is OK pressed on the restored dialog: with "ChainLeft=0" in w317.ini it draws
// no dimension on the left, as the dialog does, and leaves w317.ini as it was. The quick start
// without a window does the same.
TEST(ModeRows, TheHeadlessRunAndTheQuickStartTakeThemFromTheToolFile) {
  ChainRun all;
  const THeadlessRun full = all.Headless(TSelection::Chain);
  ASSERT_EQ(full.outcome, TRunOutcome::Written);
  ASSERT_GT(LeftDimensions(full.plan), 0);

  ChainRun batch;
  batch.dir.Write("w317.ini", "ChainLeft=0\r\n");
  const THeadlessRun run = batch.Headless(TSelection::Chain);
  ASSERT_EQ(run.outcome, TRunOutcome::Written);
  EXPECT_EQ(LeftDimensions(run.plan), 0);
  EXPECT_EQ(DimensionsOf(run.plan).size() + LeftDimensions(full.plan),
            DimensionsOf(full.plan).size());
  EXPECT_LT(batch.Output().size(), all.Output().size());
  EXPECT_EQ(batch.dir.Bytes("w317.ini"), "ChainLeft=0\r\n");

  ChainRun dialog;
  dialog.dir.Write("w317.ini", "ChainLeft=0\r\n");
  dialog.form.Start(false);
  dialog.Ok();
  EXPECT_EQ(dialog.dir.Bytes("JWC_TEMP.TXT"), batch.dir.Bytes("JWC_TEMP.TXT"));

  ChainRun quick;
  quick.dir.Write("w317.ini", "ChainLeft=0\r\n");
  quick.form.Start(true);
  ASSERT_EQ(quick.view.showCount, 0);
  quick.form.FormClose();
  EXPECT_EQ(quick.dir.Bytes("JWC_TEMP.TXT"), batch.dir.Bytes("JWC_TEMP.TXT"));
  EXPECT_EQ(quick.dir.Bytes("w317.ini"), "ChainLeft=0\r\n");
}

// w283.dat keeps its 28 lines shared with the sibling tool: the same bytes whatever the sides.
TEST(ModeRows, TheSharedSettingsFileNeverHoldsThem) {
  ChainRun untouched;
  untouched.Show();
  untouched.Ok();
  ChainRun changed;
  changed.Show();
  for (const Id id : {Id::CheckBox5, Id::CheckBox7, Id::CheckBox9}) changed.Click(id);
  changed.Ok();
  EXPECT_TRUE(changed.view.messages.empty());
  EXPECT_NE(changed.Output(), untouched.Output());
  EXPECT_EQ(changed.dir.Lines("w283.dat").size(), 28u);
  EXPECT_EQ(changed.dir.Bytes("w283.dat"), untouched.dir.Bytes("w283.dat"));
}

// The open pane follows a check box as it follows every control.
TEST(ModeRows, ThePreviewFollowsThem) {
  ChainRun h;
  h.form.PreviewClock = [] { return 0.0; };
  h.Show();
  h.form.Press(TRole::Preview);
  ASSERT_EQ(h.view.paintCount, 1);
  const TPicture before = h.view.picture;
  h.Click(Id::CheckBox9);
  EXPECT_EQ(h.view.paintCount, 2);
  EXPECT_TRUE(h.view.picture.message.empty());
  EXPECT_LT(h.view.picture.lines.size(), before.lines.size());
}

}  // namespace
