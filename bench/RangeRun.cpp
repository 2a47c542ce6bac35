/*
 * Measures one input twice: first by planning and writing inside this process, then by running
 * w317-batch on files written to disk. Both paths need equivalent settings, built through a memory
 * view for the first and taken from kRangeSettings for the second. One TRangeRun collects the
 * results of both.
 */
#include "RangeRun.h"

#include <algorithm>
#include <fstream>
#include <variant>

#include "Child.h"
#include "helpers/platform/Platform.h"
#include "tool/dialog/Layout.h"
#include "tool/dialog/MemoryView.h"
#include "tool/dialog/Modes.h"
#include "tool/plan/WriteRun.h"

namespace fs = std::filesystem;

const char kRangeSettings[] =
    "\xEF\xBB\xBF"
    "50\r\n50\r\n0\r\n0\r\n1\r\n3\r\n2\r\n1\r\n\r\n\r\n0.5\r\n2\r\n2\r\n3\r\n15\r\n2\r\n0\r\n0\r\n"
    "0\r\n0\r\n0\r\n0\r\n";

namespace {

// The same settings as the dialog of `mode` reads them.
TDimSettings Settings(TSelection mode) {
  struct TQuietView : TMemoryView {
    void ShowMessage(const std::u16string&, TMessageKind) override {}
  } view;
  ApplyDesignDefaults(view, mode);
  TDimSettings s = ReadDimSettings(view, mode);
  // Overrides the value read from the defaults, to agree with the text type in kRangeSettings.
  s.TextType = 1;
  return s;
}

}  // namespace

TRangeRun MeasureRange(const std::string& input, TSelection mode, int runs, const fs::path& dir) {
  TRangeRun result;
  // Planning and writing the records in this process.
  TJGdata g;
  // Starts at 3 to skip the byte-order mark; the loop relies on each record ending in CR LF.
  for (size_t start = 3; start < input.size();) {
    const size_t end = input.find("\r\n", start);
    const std::string line = input.substr(start, end - start);
    g.ReadTempLine(std::u16string(line.begin(), line.end()));
    start = end + 2;
  }
  result.core = Median(runs, [&] {
    // The timed part includes these two calls and building the settings twice, besides planning
    // and writing.
    g.StopJwwGaibu();
    g.S_Init();
    const TRunPlan plan = PlanRun(g, Settings(mode), mode);
    WriteRun(g, plan, Settings(mode), nullptr);
    result.dimensions = static_cast<size_t>(
        std::count_if(plan.items.begin(), plan.items.end(),
                      [](const TRunItem& item) { return std::holds_alternative<TDimPlan>(item); }));
    result.notice = EncodeUtf8(plan.notice.empty() ? plan.message : plan.notice);
  });
  // The whole headless run in its own process.
  const fs::path run = dir / "selection";
  const fs::path batch = fs::path(SelfPath()).parent_path() / "w317-batch";
  result.ok = MedianOfChildren(
      runs, {batch.string(), "--folder", run.string(), EncodeUtf8(ModeOf(mode).linuxOption)},
      [&] {
        // Clears what the previous run left. Each stream is a temporary that closes at the end of
        // its statement, so both files are complete when the callback returns.
        fs::remove_all(run);
        fs::create_directories(run);
        std::ofstream(run / "JWC_TEMP.TXT", std::ios::binary) << input;
        std::ofstream(run / "w283.dat", std::ios::binary) << kRangeSettings;
      },
      result.process, result.status);
  fs::remove_all(run);
  return result;
}
