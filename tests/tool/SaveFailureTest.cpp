// Saves that fail inside a whole run (show, OK, close): whatever step breaks, the host finds
// either the complete new exchange file or none at all (never its own input, which it would draw
// a second time, never half a file), the settings file is the previous one byte for byte (or
// still absent), and no temporary file stays in the folder. The user is told each failed save:
// what is lost, the file and the system's reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#ifndef _WIN32
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#endif

#include "Harness.h"
#include "HostFile.h"
#include "helpers/platform/Platform.h"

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

const std::u16string kExchangeLost = u"寸法を書き込めませんでした。作図は行われません。";
const std::u16string kSettingsLost =
    u"設定を保存できませんでした。今回の設定は次回に引き継がれません。";

// The message of a failed save: what is lost, the file, the system's reason (returned).
std::u16string ExpectSaveMessage(const FakeView::Message& m, const std::u16string& consequence,
                                 const std::u16string& file) {
  EXPECT_EQ(m.kind, TMessageKind::Error);
  const size_t first = m.text.find(u'\n');
  const size_t second = m.text.find(u'\n', first + 1);
  EXPECT_NE(second, std::u16string::npos);
  if (second == std::u16string::npos) return u"";
  EXPECT_EQ(m.text.substr(0, first), consequence);
  EXPECT_EQ(m.text.substr(first + 1, second - first - 1), file);
  const std::u16string reason = m.text.substr(second + 1);
  EXPECT_FALSE(reason.empty());
  return reason;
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
  std::set<std::u16string> reasons;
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
        EXPECT_TRUE(h.form.SaveFailed);
        // One message per failed save, the exchange file's first, as the run saves them.
        const std::u16string exchangeFile = AppFolder + u"JWC_TEMP.TXT";
        const std::u16string settingsFile = h.form.DatFile;
        ASSERT_EQ(h.view.messages.size(), which == Both ? 2u : 1u);
        if (which != SettingsOnly) {
          reasons.insert(ExpectSaveMessage(h.view.messages[0], kExchangeLost, exchangeFile));
        }
        if (which != ExchangeOnly) {
          reasons.insert(ExpectSaveMessage(h.view.messages.back(), kSettingsLost, settingsFile));
        }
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
  // The reason is the failing step's own: no permission, a full disk, an input/output error, a
  // file in use.
  EXPECT_EQ(reasons.size(), 4u);
}

// A run without a fault shows no message; a zero-length run whose settings save fails shows the
// zero-length message and then the failed save.
TEST(SaveFailure, OnlyAFailedSaveIsReported) {
  {
    Harness h;
    ShowReadyForOk(h, true);
    h.Ok();
    EXPECT_FALSE(h.form.SaveFailed);
    EXPECT_TRUE(h.view.messages.empty());
  }
  Harness h;
  h.Host(HostFile("500 0 500 0", "500 800"));
  h.Settings({"10", "20", "0", "0", "1"});
  h.Show();
  const std::string host = h.dir.Bytes("JWC_TEMP.TXT");
  SetSaveFault(TSaveFault::Rename);
  h.Ok();
  SetSaveFault(TSaveFault::None);
  EXPECT_TRUE(h.form.NothingToDraw);
  EXPECT_TRUE(h.form.SaveFailed);
  ASSERT_EQ(h.view.messages.size(), 2u);
  EXPECT_EQ(h.view.messages[0].kind, TMessageKind::Confirmation);
  ExpectSaveMessage(h.view.messages[1], kSettingsLost, h.form.DatFile);
  EXPECT_EQ(h.dir.Bytes("JWC_TEMP.TXT"), host);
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
    ASSERT_FALSE(h.form.NothingToDraw);
    ExpectNothingHalfWritten(h, settingsBefore, before);
    // The system's own words for the limit, for both files.
    ASSERT_EQ(h.view.messages.size(), 2u);
    const std::u16string tooLarge = PathToText(std::generic_category().message(EFBIG));
    EXPECT_EQ(ExpectSaveMessage(h.view.messages[0], kExchangeLost, AppFolder + u"JWC_TEMP.TXT"),
              tooLarge);
    EXPECT_EQ(ExpectSaveMessage(h.view.messages[1], kSettingsLost, h.form.DatFile), tooLarge);
  }
}
#endif

}  // namespace
