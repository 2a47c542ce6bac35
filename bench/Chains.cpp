#include "Chains.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "RangeRun.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRuns = 5;

// A building plan at 1:100, in millimetres: walls 150 thick centred on grid lines 3,640 apart.
constexpr double kBay = 3640;
constexpr double kHalfWall = 75;
// A door's gap in a wall: 800 wide, starting 450 from the room's inner corner.
constexpr double kDoorFrom = 450;
constexpr double kDoorWidth = 800;
// A window's ends lie 920 from the grid lines on either side: 1,800 wide.
constexpr double kWindowInset = 920;
// How far the grid lines reach beyond the walls' centre lines, and point 2 below the plan.
constexpr double kGridBeyond = 2000;
constexpr double kPoint2Below = 1500;

using TGaps = std::vector<std::pair<double, double>>;

// The records of a range selection as the host writes them, and how many lines they hold.
class TPlanFile {
 public:
  void Attributes(int layer, int colour, int type) {
    text_ += "ly" + std::to_string(layer) + "\r\nlc" + std::to_string(colour) + "\r\nlt" +
             std::to_string(type) + "\r\n";
  }
  void Line(double x1, double y1, double x2, double y2) {
    text_ += " " + Num(x1) + " " + Num(y1) + " " + Num(x2) + " " + Num(y2) + "\r\n";
    ++lines_;
  }
  // A line along x at y = c, or along y at x = c, from `from` to `to`.
  void Along(bool alongX, double c, double from, double to) {
    if (alongX) {
      Line(from, c, to, c);
    } else {
      Line(c, from, c, to);
    }
  }
  // A wall's face from `from` to `to`, broken at the `gaps` (in order, within it).
  void Face(bool alongX, double c, double from, double to, const TGaps& gaps) {
    double at = from;
    for (const auto& [a, b] : gaps) {
      Along(alongX, c, at, a);
      at = b;
    }
    Along(alongX, c, at, to);
  }
  // A circular arc counter-clockwise from `from` to `to` degrees.
  void Arc(double x, double y, double r, double from, double to) {
    text_ +=
        "ci " + Num(x) + " " + Num(y) + " " + Num(r) + " " + Num(from) + " " + Num(to) + " 1 0\r\n";
  }
  const std::string& Text() const { return text_; }
  int Lines() const { return lines_; }

 private:
  static std::string Num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", v);
    return text;
  }
  std::string text_;
  int lines_ = 0;
};

// The gap of the window in bay `k` of an outer wall, along it.
std::pair<double, double> Window(int k) {
  return {k * kBay + kWindowInset, (k + 1) * kBay - kWindowInset};
}

// The gap of the door in row `row` of a wall between two columns of rooms, along y.
std::pair<double, double> Door(int row) {
  const double from = row * kBay + kHalfWall + kDoorFrom;
  return {from, from + kDoorWidth};
}

TGaps Windows(int bays) {
  TGaps gaps;
  for (int k = 0; k < bays; ++k) gaps.push_back(Window(k));
  return gaps;
}

// A block of `rows` by `columns` rooms (at least two columns) as a range selection with point 2
// below it. The outer walls' outer faces run round the block, broken only at a window in every
// bay; each room's inner faces run from corner to corner, so interior walls meet the outer walls
// and each other at T-junctions and crossings as real walls do. Each opening is closed by end
// caps across its wall; a window also by three lines across it (outer face, middle, inner face).
// Each wall between two columns has a door in every row, so every room has one; every other
// room has its door leaf open at 45 degrees with its swing. Grid lines in chain line type run
// along every wall's centre line and beyond the plan.
std::string Plan(int rows, int columns, int& lines) {
  const double width = columns * kBay, depth = rows * kBay;
  TPlanFile f;
  f.Attributes(1, 1, 1);
  const double low = -kHalfWall, right = width + kHalfWall, top = depth + kHalfWall;
  f.Face(true, low, low, right, Windows(columns));
  f.Face(true, top, low, right, Windows(columns));
  f.Face(false, low, low, top, Windows(rows));
  f.Face(false, right, low, top, Windows(rows));
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      const double x0 = i * kBay + kHalfWall, x1 = (i + 1) * kBay - kHalfWall;
      const double y0 = j * kBay + kHalfWall, y1 = (j + 1) * kBay - kHalfWall;
      f.Face(true, y0, x0, x1, j == 0 ? TGaps{Window(i)} : TGaps{});
      f.Face(true, y1, x0, x1, j == rows - 1 ? TGaps{Window(i)} : TGaps{});
      f.Face(false, x0, y0, y1, {i == 0 ? Window(j) : Door(j)});
      f.Face(false, x1, y0, y1, {i == columns - 1 ? Window(j) : Door(j)});
    }
  }
  // End caps across the walls: the doors', then the windows'.
  for (int j = 0; j < rows; ++j) {
    for (int i = 1; i < columns; ++i) {
      for (const double y : {Door(j).first, Door(j).second}) {
        f.Line(i * kBay - kHalfWall, y, i * kBay + kHalfWall, y);
      }
    }
  }
  // The outer walls: along x at y = 0 and y = depth, along y at x = 0 and x = width, each with
  // its count of bays.
  const struct {
    bool alongX;
    double centre;
    int bays;
  } outer[] = {{true, 0, columns}, {true, depth, columns}, {false, 0, rows}, {false, width, rows}};
  for (const auto& wall : outer) {
    for (const auto& [a, b] : Windows(wall.bays)) {
      for (const double v : {a, b}) {
        if (wall.alongX) {
          f.Line(v, wall.centre - kHalfWall, v, wall.centre + kHalfWall);
        } else {
          f.Line(wall.centre - kHalfWall, v, wall.centre + kHalfWall, v);
        }
      }
    }
  }
  f.Attributes(3, 5, 1);
  for (const auto& wall : outer) {
    for (const auto& [a, b] : Windows(wall.bays)) {
      for (const double c : {-kHalfWall, 0.0, kHalfWall})
        f.Along(wall.alongX, wall.centre + c, a, b);
    }
  }
  // Door leaves hinged at the door's lower end on the inner face of the room's east wall, swung
  // 45 degrees into the room from their closed place across the gap.
  f.Attributes(4, 2, 1);
  const double leaf = kDoorWidth * std::sqrt(0.5);
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i + 1 < columns; ++i) {
      if ((i + j) % 2 != 0) continue;
      const double x = (i + 1) * kBay - kHalfWall, y = Door(j).first;
      f.Line(x, y, x - leaf, y + leaf);
      f.Arc(x, y, kDoorWidth, 90, 135);
    }
  }
  f.Attributes(0, 6, 6);
  for (int i = 0; i <= columns; ++i) f.Line(i * kBay, -kGridBeyond, i * kBay, depth + kGridBeyond);
  for (int j = 0; j <= rows; ++j) f.Line(-kGridBeyond, j * kBay, width + kGridBeyond, j * kBay);

  char point[96];
  std::snprintf(point, sizeof point, "hp2 %.15g %.15g\r\n", width / 2, low - kPoint2Below);
  std::string text =
      "\xEF\xBB\xBFhs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100\r\n";
  text += "hcw 3 3 3 3 3 3 3 3 3 3\r\nhch 3 3 3 3 3 3 3 3 3 3\r\nhcd 0 0 0 0 0 0 0 0 0 0\r\n";
  text += point;
  text += "lg0\r\ncn1\r\n";
  lines = f.Lines();
  return text + f.Text();
}

void Row(int rows, int columns, const fs::path& dir) {
  int lines = 0;
  const std::string input = Plan(rows, columns, lines);
  const TRangeRun r = MeasureRange(input, TSelection::Chain, kRuns, dir);
  if (!r.ok) {
    std::printf("w317-batch --chain on %d lines: exit status %d\n", lines, r.status);
    return;
  }
  std::printf(
      "%3d x %3d rooms %7d lines %5zu dims  w317-batch --chain %8.1f ms wall %8.1f ms cpu  "
      "plan + write %7.1f ms cpu = %5.2f us per line\n        %s\n",
      rows, columns, lines, r.dimensions, r.process.wall * 1000, r.process.cpu * 1000,
      r.core.cpu * 1000, r.core.cpu * 1e6 / lines, r.notice.c_str());
}

}  // namespace

void ChainRows(const fs::path& dir) {
  std::printf("the chains of a building plan (median of %d):\n", kRuns);
  for (const auto& [rows, columns] : {std::pair{9, 10}, std::pair{33, 33}, std::pair{107, 107}}) {
    Row(rows, columns, dir);
  }
}

bool WritePlan(int rows, int columns, const fs::path& dir) {
  if (rows < 1 || columns < 2) return false;
  int lines = 0;
  std::ofstream plan(dir / "JWC_TEMP.TXT", std::ios::binary);
  plan << Plan(rows, columns, lines);
  plan.close();
  std::ofstream settings(dir / "w283.dat", std::ios::binary);
  settings << kRangeSettings;
  settings.close();
  if (plan.fail() || settings.fail()) return false;
  std::printf("%d x %d rooms, %d lines\n", rows, columns, lines);
  return true;
}
