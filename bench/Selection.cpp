#include "Selection.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>

#include "Child.h"
#include "Measure.h"
#include "tool/dialog/Layout.h"
#include "tool/dialog/MemoryView.h"
#include "tool/dialog/Modes.h"
#include "tool/plan/RunPlan.h"
#include "tool/plan/WriteRun.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRuns = 5;

// A site boundary of `lines` lines at 1:100: a closed saw-tooth outline around a circle, its
// corners alternately on the circle and half a tooth's width inside it (so every other corner is
// concave and half the lines face inwards), or the same corners as an open chain, one line
// short. Point 2 lies 1000 below the lowest corner.
std::string Outline(int lines, bool closed) {
  std::string text =
      "\xEF\xBB\xBFhs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100\r\n";
  text += "hcw 3 3 3 3 3 3 3 3 3 3\r\nhch 3 3 3 3 3 3 3 3 3 3\r\nhcd 0 0 0 0 0 0 0 0 0 0\r\n";
  text += "hp2 0 -61000\r\nlg0\r\nly0\r\nlc2\r\nlt1\r\ncn1\r\n";
  const double radius = 60000, tooth = 2 * std::numbers::pi * radius / lines;
  const auto corner = [&](int k, double& x, double& y) {
    const double a = 2 * std::numbers::pi * k / lines;
    const double r = k % 2 == 0 ? radius : radius - tooth / 2;
    x = r * std::sin(a);
    y = -r * std::cos(a);
  };
  const int count = closed ? lines : lines - 1;
  for (int k = 0; k < count; ++k) {
    double x1, y1, x2, y2;
    corner(k, x1, y1);
    corner((k + 1) % lines, x2, y2);
    char line[128];
    std::snprintf(line, sizeof line, "%.6f %.6f %.6f %.6f\r\n", x1, y1, x2, y2);
    text += line;
  }
  return text;
}

// The dialog's defaults with text type No1, as w283.dat.
const char kSettings[] =
    "\xEF\xBB\xBF"
    "50\r\n50\r\n0\r\n0\r\n1\r\n3\r\n2\r\n1\r\n\r\n\r\n0.5\r\n2\r\n2\r\n3\r\n15\r\n2\r\n0\r\n0\r\n"
    "0\r\n0\r\n0\r\n0\r\n";

// The same settings as the dialog reads them.
TDimSettings Settings() {
  struct TQuietView : TMemoryView {
    void ShowMessage(const std::u16string&, TMessageKind) override {}
  } view;
  ApplyDesignDefaults(view, TSelection::AllLines);
  TDimSettings s = ReadDimSettings(view, TSelection::AllLines);
  s.TextType = 1;
  return s;
}

void Row(int lines, bool closed, const fs::path& dir) {
  const fs::path run = dir / "selection";
  const std::string input = Outline(lines, closed);
  // Planning and writing the records in this process.
  TJGdata g;
  for (size_t start = 3; start < input.size();) {
    const size_t end = input.find("\r\n", start);
    const std::string line = input.substr(start, end - start);
    g.ReadTempLine(std::u16string(line.begin(), line.end()));
    start = end + 2;
  }
  size_t dimensions = 0;
  const TTiming core = Median(kRuns, [&] {
    g.StopJwwGaibu();
    g.S_Init();
    const TRunPlan plan = PlanRun(g, Settings(), TSelection::AllLines);
    WriteRun(g, plan, Settings(), nullptr);
    dimensions = static_cast<size_t>(
        std::count_if(plan.items.begin(), plan.items.end(),
                      [](const TRunItem& item) { return std::holds_alternative<TDimPlan>(item); }));
  });
  // The whole headless run in its own process.
  const fs::path batch = fs::path(SelfPath()).parent_path() / "w317-batch";
  TTiming t;
  int status = 0;
  const bool ok = MedianOfChildren(
      kRuns, {batch.string(), "--folder", run.string(), "--all"},
      [&] {
        fs::remove_all(run);
        fs::create_directories(run);
        std::ofstream(run / "JWC_TEMP.TXT", std::ios::binary) << input;
        std::ofstream(run / "w283.dat", std::ios::binary) << kSettings;
      },
      t, status);
  fs::remove_all(run);
  if (!ok) {
    std::printf("w317-batch --all on %d lines: exit status %d\n", lines, status);
    return;
  }
  std::printf(
      "%-7s %7d lines %7zu dims  w317-batch --all %8.1f ms wall %8.1f ms cpu  "
      "plan + write %7.1f ms cpu = %5.2f us per line\n",
      closed ? "outline" : "chain", lines, dimensions, t.wall * 1000, t.cpu * 1000, core.cpu * 1000,
      core.cpu * 1e6 / lines);
}

}  // namespace

void SelectionRows(const fs::path& dir) {
  std::printf("every line of a range selection (median of %d):\n", kRuns);
  for (const bool closed : {true, false}) {
    for (const int lines : {1000, 10000, 100000}) Row(lines, closed, dir);
  }
}
