// The preview pane: when it updates and what it shows, that OK writes the same with it open, the
// timer that takes changes together after a slow update, and the tool's own settings file that
// remembers whether it is open.
#include <gtest/gtest.h>

#include "Harness.h"
#include "HostFile.h"
#include "tool/picture/Picture.h"

namespace {

using Id = TControlId;

const std::vector<std::string> kSettings = {"10", "20", "0", "0", "1"};  // text type No1
const std::u16string kZeroMessage = u"寸法が「0」になりますので作図出来ません";

// A clock that stands still: every update takes no time, however slow the build, so that every
// change updates at once (the timer has its own test).
double Still() {
  return 0;
}

struct Prepared : Harness {
  explicit Prepared(const std::string& line = "0 0 1000 0") {
    Host(HostFile(line, "500 800"));
    Settings(kSettings);
    form.PreviewClock = Still;
  }
  // The user presses the preview button.
  void Toggle() { form.Press(TRole::Preview); }
  // The user types `text` into an edit, one keystroke at a time.
  void Type(Id id, const std::u16string& text) {
    for (const char16_t c : text) {
      view.SetText(id, view.GetText(id) + c);
      form.ControlChanged();
    }
  }
  const TPicture& Picture() const { return view.picture; }
};

TEST(PreviewPane, OpensClosesAndComputesOnlyWhileOpen) {
  Prepared h;
  // Before FormShow has ended nothing is the user's.
  h.form.ControlChanged();
  h.Toggle();
  EXPECT_TRUE(h.view.panes.empty());
  h.Show();
  EXPECT_EQ(h.view.paintCount, 0);
  // Closed: changes compute nothing.
  h.Type(Id::Edit2, u"L=");
  EXPECT_EQ(h.view.paintCount, 0);
  // Opening updates once, with the settings as they are now.
  h.Toggle();
  EXPECT_TRUE(h.form.PreviewOpen());
  EXPECT_EQ(h.view.panes, std::vector<bool>{true});
  EXPECT_EQ(h.view.paintCount, 1);
  EXPECT_EQ(h.Picture().caption, u"L=1000");
  // Every change updates, reading every setting again.
  h.Type(Id::Edit3, u"mm");
  EXPECT_EQ(h.view.paintCount, 3);
  EXPECT_EQ(h.Picture().caption, u"L=1000mm");
  h.view.SetChecked(Id::CheckBox3, true);  // full width
  h.form.ControlChanged();
  EXPECT_EQ(h.Picture().caption, u"L=１０００mm");
  h.Toggle();
  EXPECT_EQ(h.view.panes, (std::vector<bool>{true, false}));
  h.Type(Id::Edit2, u"x");
  EXPECT_EQ(h.view.paintCount, 4);
  // The run's own exchange object was never written to.
  EXPECT_EQ(h.form.JG->t_MemN, 0);
  EXPECT_TRUE(h.view.messages.empty());
}

// A setting that OK would refuse shows the check's message in place of the picture, without a
// message box and without moving the focus; a line of length 0 shows the zero-length message.
TEST(PreviewPane, ShowsWhyOkWouldDrawNothing) {
  struct Case {
    std::string line;
    Id control;
    std::u16string text;
    std::u16string message;
  };
  const Case cases[] = {
      {"0 0 1000 0", Id::Edit1, u"0", u"端点（点マーカ）の倍率を指定して下さい"},
      {"0 0 1000 0", Id::Edit8, u"180", u"矢印の角度を入力して下さい"},
      {"0 0 1000 0", Id::Edit9, u"-1", u"逆矢印の寸法はみだし距離　を入力して下さい"},
      {"500 0 500 0", Id::Edit2, u"", kZeroMessage},
  };
  for (const Case& c : cases) {
    Prepared h(c.line);
    h.Show();
    h.Toggle();
    h.view.SetText(c.control, c.text);
    h.form.ControlChanged();
    EXPECT_EQ(h.Picture().message, c.message);
    EXPECT_TRUE(h.Picture().lines.empty() && h.Picture().texts.empty());
    EXPECT_TRUE(h.view.messages.empty());
    EXPECT_TRUE(h.view.focused.empty());
  }
  // The first refusing check speaks, as on OK.
  Prepared h;
  h.Show();
  h.Toggle();
  h.view.SetIndex(Id::ComboBox3, -1);
  h.view.SetText(Id::Edit5, u"-1");
  h.form.ControlChanged();
  EXPECT_EQ(h.Picture().message, u"寸法値の文字種類を指定して下さい");
  // Set right again, the picture comes back.
  h.view.SetIndex(Id::ComboBox3, 1);
  h.view.SetText(Id::Edit5, u"2");
  h.form.ControlChanged();
  EXPECT_TRUE(h.Picture().message.empty());
  EXPECT_EQ(h.Picture().texts.size(), 1u);
}

// OK writes the same bytes with the pane open, after any number of updates, as with it closed.
TEST(PreviewPane, OkWritesTheSameWithThePaneOpen) {
  for (bool dimEntity : {false, true}) {
    Prepared closed;
    closed.Show();
    closed.view.SetChecked(Id::CheckBox4, dimEntity);
    closed.view.SetText(Id::Edit2, u"L=");
    closed.Ok();

    Prepared open;
    open.Show();
    open.Toggle();
    open.view.SetChecked(Id::CheckBox4, dimEntity);
    open.form.ControlChanged();
    open.Type(Id::Edit2, u"L=");
    open.view.SetText(Id::Edit1, u"0");  // refused for a moment
    open.form.ControlChanged();
    open.view.SetText(Id::Edit1, u"1");
    open.form.ControlChanged();
    EXPECT_GE(open.view.paintCount, 5);
    open.Ok();

    ASSERT_TRUE(open.form.OKflag);
    EXPECT_EQ(open.dir.Bytes("JWC_TEMP.TXT"), closed.dir.Bytes("JWC_TEMP.TXT")) << dimEntity;
    EXPECT_EQ(open.dir.Bytes("w283.dat"), closed.dir.Bytes("w283.dat")) << dimEntity;
    // What the pane showed last is what OK wrote.
    EXPECT_EQ(open.Picture().caption, u"L=1000");
  }
}

// A clock that advances `step` milliseconds every time it is read.
double fakeNow = 0, fakeStep = 0;
double FakeClock() {
  return fakeNow += fakeStep;
}

// After an update as slow as a frame, changes wait for the timer and are taken together; OK,
// Cancel and closing stop the timer, and a timer that fires after them updates nothing.
TEST(PreviewPane, ChangesAfterASlowUpdateWaitForTheTimer) {
  for (int ending = 0; ending < 3; ++ending) {
    Prepared h;
    h.form.PreviewClock = FakeClock;
    fakeStep = 20;  // every update takes 20 ms
    h.Show();
    h.Toggle();
    EXPECT_EQ(h.view.paintCount, 1);
    h.Type(Id::Edit2, u"AB");
    EXPECT_EQ(h.view.paintCount, 1);
    EXPECT_EQ(h.view.timerStarts, 1);
    EXPECT_GT(h.view.timerMs, 0);
    h.form.PreviewTimer();
    EXPECT_EQ(h.view.paintCount, 2);
    EXPECT_EQ(h.Picture().caption, u"AB1000");
    // Fast again: after the timer's update the next change updates at once.
    fakeStep = 1;
    h.Type(Id::Edit2, u"C");
    EXPECT_EQ(h.view.paintCount, 2);  // still waits: the last update was slow
    EXPECT_EQ(h.view.timerStarts, 2);
    h.form.PreviewTimer();
    h.Type(Id::Edit2, u"D");
    EXPECT_EQ(h.view.paintCount, 4);
    EXPECT_EQ(h.view.timerStarts, 2);
    // A slow update again, a pending timer, then the dialog ends.
    fakeStep = 20;
    h.Type(Id::Edit2, u"E");
    h.Type(Id::Edit2, u"F");
    EXPECT_EQ(h.view.timerStarts, 3);
    EXPECT_GT(h.view.timerMs, 0);
    const int painted = h.view.paintCount;
    if (ending == 0) h.Ok();
    if (ending == 1) h.Cancel();
    if (ending == 2) h.form.FormClose();  // the close box
    EXPECT_EQ(h.view.timerMs, 0) << ending;
    h.form.PreviewTimer();
    h.form.ControlChanged();
    h.form.Press(TRole::Preview);
    EXPECT_EQ(h.view.paintCount, painted) << ending;
    EXPECT_EQ(h.view.panes, std::vector<bool>{true}) << ending;
  }
}

// Whether the pane is open is remembered in w317.ini after OK: written only when it changed,
// never on Cancel or by a run without a window, other lines kept.
TEST(PreviewPane, TheToolFileRemembersThePane) {
  struct Case {
    const char* name;
    std::string before;  // the file's bytes before the run; empty: no file
    int presses;         // of the preview button
    bool ok;
    bool openAtStart;
    std::string after;  // the file's bytes after the run; empty: no file
  };
  const std::string bom = "\xEF\xBB\xBF";
  const Case cases[] = {
      {"never touched", "", 0, true, false, ""},
      {"opened", "", 1, true, false, bom + "PreviewPane=1\r\n"},
      {"opened and closed again", "", 2, true, false, ""},
      {"opened, then Cancel", "", 1, false, false, ""},
      {"remembered open", bom + "PreviewPane=1\r\n", 0, true, true, bom + "PreviewPane=1\r\n"},
      {"remembered, closed, other lines kept", "Later=x\r\n PreviewPane = 1 \r\nZoom=2\r\n", 1,
       true, true, bom + "Later=x\r\nPreviewPane=0\r\nZoom=2\r\n"},
      {"unknown values read as closed", "PreviewPane=yes\n", 0, true, false, "PreviewPane=yes\n"},
      {"the last line naming it counts", "PreviewPane=1\nPreviewPane=0\n", 1, true, false,
       bom + "PreviewPane=1\r\n"},
      {"bytes that are no settings", "\xFF\xFE\x00", 0, true, false, "\xFF\xFE\x00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prepared h;
    if (!c.before.empty()) h.dir.Write("w317.ini", c.before);
    h.form.Start(false);
    EXPECT_EQ(h.form.PreviewOpen(), c.openAtStart);
    EXPECT_EQ(h.view.paneOpen, c.openAtStart);
    EXPECT_EQ(h.view.paintCount, c.openAtStart ? 1 : 0);
    for (int i = 0; i < c.presses; ++i) h.Toggle();
    c.ok ? h.Ok() : h.Cancel();
    EXPECT_TRUE(h.view.messages.empty());
    EXPECT_EQ(h.dir.Exists("w317.ini"), !c.after.empty());
    if (!c.after.empty()) {
      EXPECT_EQ(h.dir.Bytes("w317.ini"), c.after);
    }
  }
}

TEST(PreviewPane, TheQuickStartWithoutAWindowNeitherOpensNorWrites) {
  Prepared h;
  h.Settings({"10", "20", "0", "0",  "1", "3", "2", "1", "",  "",  "0.5",
              "2",  "2",  "3", "15", "2", "0", "0", "0", "0", "0", "0"});
  h.dir.Write("w317.ini", "PreviewPane=1\r\n");
  h.form.Start(true);
  ASSERT_EQ(h.view.closeCount, 1);
  h.form.FormClose();
  EXPECT_TRUE(h.view.panes.empty());
  EXPECT_EQ(h.view.paintCount, 0);
  EXPECT_EQ(h.dir.Bytes("w317.ini"), "PreviewPane=1\r\n");
  // Nor does the headless run.
  Prepared batch;
  batch.Settings(kSettings);
  EXPECT_EQ(batch.Headless().outcome, TRunOutcome::Written);
  EXPECT_FALSE(batch.dir.Exists("w317.ini"));
}

TEST(PreviewPane, AFailedSaveOfTheToolFileIsReported) {
  Prepared h;
  h.Show();
  h.Toggle();
  // Third save of the run: the exchange file, the settings file, then w317.ini.
  SetSaveFault(TSaveFault::Rename, 3);
  h.Ok();
  SetSaveFault(TSaveFault::None);
  EXPECT_TRUE(h.form.SaveFailed);
  ASSERT_EQ(h.view.messages.size(), 1u);
  const FakeView::Message& m = h.view.messages[0];
  EXPECT_EQ(m.kind, TMessageKind::Error);
  EXPECT_EQ(m.text.substr(0, m.text.find(u'\n')),
            u"表示の設定を保存できませんでした。プレビューの開閉は次回に引き継がれません。");
  EXPECT_NE(m.text.find(h.form.ToolFile), std::u16string::npos);
  EXPECT_FALSE(h.dir.Exists("w317.ini"));
  EXPECT_TRUE(h.dir.Exists("w283.dat"));
}

}  // namespace
