// The headless run, as w317-batch, the fuzz target and these tests drive it: its outcome, the
// files it leaves, and what it reports of the run (the exchange object, what the records draw,
// the settings lines saved).
#include <gtest/gtest.h>

#include "Harness.h"
#include "HostFile.h"
#include "helpers/platform/Platform.h"

namespace {

// The files and the exchange object of a run pressed through the dialog's own OK.
struct DialogRun {
  std::string exchange, settings;
  std::vector<std::u16string> records;
};
DialogRun ThroughTheDialog(const std::vector<std::string>& host,
                           const std::vector<std::string>& settings) {
  Harness h;
  h.Host(host);
  h.Settings(settings);
  h.form.KeepJG = true;
  h.Show();
  h.Ok();
  const TJGdata& g = *h.form.KeptJG;
  return {h.dir.Bytes("JWC_TEMP.TXT"), h.dir.Bytes("w283.dat"),
          std::vector<std::u16string>(g.t_Mem.begin(), g.t_Mem.begin() + g.t_MemN)};
}

const std::vector<std::string> kSettings = {"10", "20", "0", "0", "1"};

TEST(HeadlessRun, WritesWhatOkOnTheRestoredDialogWrites) {
  const std::vector<std::string> host = HostFile("0 0 1000 0", "500 800");
  const DialogRun dialog = ThroughTheDialog(host, kSettings);
  Harness h;
  h.Host(host);
  h.Settings(kSettings);
  const THeadlessRun run = h.Headless();
  EXPECT_EQ(run.outcome, TRunOutcome::Written);
  EXPECT_TRUE(h.view.messages.empty());
  EXPECT_EQ(h.dir.Bytes("JWC_TEMP.TXT"), dialog.exchange);
  EXPECT_EQ(h.dir.Bytes("w283.dat"), dialog.settings);
  // What it reports is what it wrote.
  ASSERT_NE(run.model, nullptr);
  EXPECT_EQ(std::vector<std::u16string>(run.model->t_Mem.begin(),
                                        run.model->t_Mem.begin() + run.model->t_MemN),
            dialog.records);
  EXPECT_EQ(run.model->EntLineN, 1);  // and the host's file as read
  EXPECT_EQ(run.settings, h.dir.Lines("w283.dat"));
  // Every record lies in a part of the dimension, named from its first record on.
  ASSERT_FALSE(run.roles.empty());
  EXPECT_EQ(run.roles.front().first, 0);
  for (size_t i = 1; i < run.roles.size(); ++i) {
    EXPECT_LT(run.roles[i - 1].first, run.roles[i].first) << run.roles[i].role;
  }
  EXPECT_LT(run.roles.back().first, run.model->t_MemN);
}

TEST(HeadlessRun, OutcomesAndTheFilesTheyLeave) {
  struct Case {
    const char* name;
    std::string line;
    bool settings;
    TSaveFault fault;
    TRunOutcome outcome;
    bool exchangeKept, settingsWritten;
  };
  const Case cases[] = {
      {"zero length", "500 0 500 0", true, TSaveFault::None, TRunOutcome::NothingToDraw, true,
       true},
      {"no text type", "0 0 1000 0", false, TSaveFault::None, TRunOutcome::Refused, true, false},
      {"a failed save", "0 0 1000 0", true, TSaveFault::Rename, TRunOutcome::NotSaved, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    h.Host(HostFile(c.line, "500 800"));
    if (c.settings) h.Settings(kSettings);
    const std::string host = h.dir.Bytes("JWC_TEMP.TXT");
    const std::string settings = h.dir.Bytes("w283.dat");
    SetSaveFault(c.fault);
    const THeadlessRun run = h.Headless();
    SetSaveFault(TSaveFault::None);
    EXPECT_EQ(run.outcome, c.outcome);
    EXPECT_EQ(h.view.messages.size(), c.outcome == TRunOutcome::NotSaved ? 2u : 1u);
    EXPECT_EQ(h.dir.Exists("JWC_TEMP.TXT") && h.dir.Bytes("JWC_TEMP.TXT") == host, c.exchangeKept);
    EXPECT_EQ(h.dir.Bytes("w283.dat") != settings, c.settingsWritten);
    // Only a drawn dimension has records.
    ASSERT_NE(run.model, nullptr);
    EXPECT_EQ(run.model->t_MemN > 0, c.outcome == TRunOutcome::NotSaved);
    EXPECT_EQ(run.settings.empty(), c.outcome == TRunOutcome::Refused);
  }
}

}  // namespace
