#include "Selection.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "RangeRun.h"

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

void Row(int lines, bool closed, const fs::path& dir) {
  const TRangeRun r = MeasureRange(Outline(lines, closed), TSelection::AllLines, kRuns, dir);
  if (!r.ok) {
    std::printf("w317-batch --all on %d lines: exit status %d\n", lines, r.status);
    return;
  }
  std::printf(
      "%-7s %7d lines %7zu dims  w317-batch --all %8.1f ms wall %8.1f ms cpu  "
      "plan + write %7.1f ms cpu = %5.2f us per line\n        %s\n",
      closed ? "outline" : "open", lines, r.dimensions, r.process.wall * 1000, r.process.cpu * 1000,
      r.core.cpu * 1000, r.core.cpu * 1e6 / lines, r.notice.c_str());
}

}  // namespace

void SelectionRows(const fs::path& dir) {
  std::printf("every line of a range selection (median of %d):\n", kRuns);
  for (const bool closed : {true, false}) {
    for (const int lines : {1000, 10000, 100000}) Row(lines, closed, dir);
  }
}
