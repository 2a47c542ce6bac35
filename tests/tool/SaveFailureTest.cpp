// Saves that fail inside a whole run (show, OK, close): whatever step breaks, the host finds
// either the complete new exchange file or none at all (never its own input, which it would draw
// a second time, never half a file), the settings file is the previous one byte for byte (or
// still absent), and no temporary file stays in the folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

#include "Harness.h"
#include "HostFile.h"

namespace {

using Id = TControlId;

std::vector<std::string> Entries(const RunFolder& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.File(""))) {
    names.push_back(e.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A run up to the moment OK closes the dialog, with or without a previous settings file (without
// one, the text type is chosen in the dialog).
void ShowReadyForOk(Harness& h, bool settingsBefore) {
  h.Host(HostFile("0 0 1000 0", "500 800"));
  if (settingsBefore) h.Settings({"10", "20", "0", "0", "1"});
  h.Show();
  if (!settingsBefore) h.view.SetIndex(Id::ComboBox3, 1);
}

void ExpectNothingHalfWritten(const Harness& h, bool settingsBefore, const std::string& before) {
  EXPECT_FALSE(h.dir.Exists("JWC_TEMP.TXT"));
  if (settingsBefore) {
    EXPECT_EQ(h.dir.Bytes("w283.dat"), before);
    EXPECT_EQ(Entries(h.dir), std::vector<std::string>{"w283.dat"});
  } else {
    EXPECT_EQ(Entries(h.dir), std::vector<std::string>{});
  }
}

// The files the same run writes when nothing fails.
struct Written {
  std::string exchange, settings;
};
Written WrittenWithoutFault(bool settingsBefore) {
  Harness h;
  ShowReadyForOk(h, settingsBefore);
  h.Ok();
  return {h.dir.Bytes("JWC_TEMP.TXT"), h.dir.Bytes("w283.dat")};
}

// A run saves the exchange file first and the settings second. Failing either save, or both,
// at any step leaves each file either complete and new or as it was before (the host's input
// exchange file counts as gone), and no temporary file.
TEST(SaveFailure, EveryFailingStepOfAWholeRun) {
  enum Which : unsigned { Both = 0, ExchangeOnly = 1, SettingsOnly = 2 };
  for (TSaveFault fault :
       {TSaveFault::Open, TSaveFault::Write, TSaveFault::Flush, TSaveFault::Rename}) {
    for (bool settingsBefore : {true, false}) {
      const Written whole = WrittenWithoutFault(settingsBefore);
      for (Which which : {Both, ExchangeOnly, SettingsOnly}) {
        SCOPED_TRACE(testing::Message() << "fault " << static_cast<int>(fault) << ", settings "
                                        << settingsBefore << ", save " << which);
        Harness h;
        ShowReadyForOk(h, settingsBefore);
        const std::string before = settingsBefore ? h.dir.Bytes("w283.dat") : std::string();
        SetSaveFault(fault, which);
        h.Ok();
        SetSaveFault(TSaveFault::None);
        ASSERT_TRUE(h.form.OKflag);
        if (which == Both) {
          ExpectNothingHalfWritten(h, settingsBefore, before);
        } else if (which == ExchangeOnly) {
          EXPECT_FALSE(h.dir.Exists("JWC_TEMP.TXT"));
          EXPECT_EQ(h.dir.Bytes("w283.dat"), whole.settings);
          EXPECT_EQ(Entries(h.dir), std::vector<std::string>{"w283.dat"});
        } else {
          EXPECT_EQ(h.dir.Bytes("JWC_TEMP.TXT"), whole.exchange);
          EXPECT_EQ(Entries(h.dir),
                    (settingsBefore ? std::vector<std::string>{"JWC_TEMP.TXT", "w283.dat"}
                                    : std::vector<std::string>{"JWC_TEMP.TXT"}));
          if (settingsBefore) {
            EXPECT_EQ(h.dir.Bytes("w283.dat"), before);
          }
        }
      }
    }
  }
}

#ifndef _WIN32
// A real failure in the middle of writing, without the test seam: the file-size limit lets the
// first bytes of each file reach the disk and then refuses the rest.
TEST(SaveFailure, AWriteCutShortByTheFileSizeLimit) {
  for (bool settingsBefore : {true, false}) {
    SCOPED_TRACE(settingsBefore);
    Harness h;
    ShowReadyForOk(h, settingsBefore);
    const std::string before = settingsBefore ? h.dir.Bytes("w283.dat") : std::string();
    rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limit = saved;
    limit.rlim_cur = 32;  // below both files: the exchange file and the settings file
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    h.Ok();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    ASSERT_TRUE(h.form.OKflag);
    ASSERT_FALSE(h.form.ZeroLength);
    ExpectNothingHalfWritten(h, settingsBefore, before);
  }
}
#endif

}  // namespace
