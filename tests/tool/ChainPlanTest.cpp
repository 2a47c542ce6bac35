// The chains of a plan: what each side sees on plans drawn as architects and surveyors draw them,
// the rows, the shared extension lines, the records, the notice and the messages; and no value
// colliding, checked on the records written.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "Collisions.h"
#include "DrawnPlan.h"
#include "FakeView.h"
#include "RunItems.h"
#include "helpers/platform/Platform.h"
#include "tool/dialog/Layout.h"
#include "tool/picture/Picture.h"
#include "tool/plan/Measured.h"
#include "tool/plan/WriteRun.h"
#include "tool/selection/ChainPlan.h"

namespace {

TDimSettings Defaults() {
  return DesignSettings(TSelection::Chain);
}

std::string Narrow(const std::u16string& text) {
  return EncodeUtf8(text);
}

// The values of each side, as "T 3640 3640 10920 / B ...": a horizontal dimension line above the
// plan's middle is the top's, and so on (frames at axis angle 0).
std::string Sides(const TRunPlan& run, double midX, double midY) {
  std::string out[4];
  const char* names[4] = {"T", "B", "L", "R"};
  for (const TDimPlan& d : DimensionsOf(run)) {
    const bool horizontal = std::fabs(d.D1.y - d.D2.y) < 1e-6;
    const int side = horizontal ? (d.D1.y > midY ? 0 : 1) : (d.D1.x < midX ? 2 : 3);
    out[side] += " " + Narrow(d.text);
  }
  std::string all;
  for (int k = 0; k < 4; ++k) {
    if (out[k].empty()) continue;
    if (!all.empty()) all += " / ";
    all += names[k] + out[k];
  }
  return all;
}

// The run's records in a fresh writer, as OK writes them.
struct TWritten {
  std::unique_ptr<TJGdata> model;
  TRunPlan plan;
};

TWritten Chains(const TDrawnPlan& drawn, const std::string& point, double axis = 0,
                const TDimSettings& s = Defaults()) {
  TWritten w{drawn.Model(point, axis), {}};
  w.plan = PlanChains(*w.model, s);
  w.model->S_Init();
  if (w.plan.message.empty()) WriteRun(*w.model, w.plan, s, nullptr);
  return w;
}

int Collisions(const TWritten& w) {
  return CollidingValues(PictureOfRun(*w.model, w.plan), LinesAtCurrentScale(*w.model));
}

// ---- Plans ----

// Double-line walls 150 thick around the outer rectangle; openings as (side, from, to) along it,
// each closed by end caps across the wall. 'S' and 'N' run along x, 'W' and 'E' along y.
struct TOpening {
  char side;
  double from, to;
};

void Walls(TDrawnPlan& p, double x0, double y0, double x1, double y1, double t,
           const std::vector<TOpening>& openings) {
  struct TFace {
    char side;
    double outer, inner;
    bool alongX;
  };
  const TFace faces[] = {{'S', y0, y0 + t, true},
                         {'N', y1, y1 - t, true},
                         {'W', x0, x0 + t, false},
                         {'E', x1, x1 - t, false}};
  for (const TFace& f : faces) {
    const double low = f.alongX ? x0 : y0, high = f.alongX ? x1 : y1;
    std::vector<std::pair<double, double>> gaps;
    for (const TOpening& o : openings) {
      if (o.side == f.side) gaps.push_back({o.from, o.to});
    }
    const auto piece = [&](double c, double a, double b) {
      if (b <= a) return;
      if (f.alongX) {
        p.Line(a, c, b, c);
      } else {
        p.Line(c, a, c, b);
      }
    };
    for (const auto& [c, from, to] :
         {std::tuple{f.outer, low, high}, std::tuple{f.inner, low + t, high - t}}) {
      double at = from;
      for (const auto& [a, b] : gaps) {
        piece(c, at, a);
        at = b;
      }
      piece(c, at, to);
    }
    for (const auto& [a, b] : gaps) {
      for (const double v : {a, b}) {
        if (f.alongX) {
          p.Line(v, f.outer, v, f.inner);
        } else {
          p.Line(f.outer, v, f.inner, v);
        }
      }
    }
  }
}

TDrawnPlan UHouse() {
  TDrawnPlan p;
  p.Polygon({{0, 0},
             {4550, 0},
             {4550, 2730},
             {6370, 2730},
             {6370, 0},
             {10920, 0},
             {10920, 8190},
             {0, 8190}});
  p.Line(3640, 8190, 3640, 5000).Line(3640, 5000, 7280, 5000).Line(7280, 5000, 7280, 8190);
  return p;
}

// One room 6,000 by 4,500: a window of three lines in the south wall, a door in the east wall
// with its leaf at 45 degrees and its swing.
TDrawnPlan OneRoom() {
  TDrawnPlan p;
  Walls(p, 0, 0, 6000, 4500, 150, {{'S', 1500, 3300}, {'E', 1000, 1900}});
  for (const double y : {0.0, 75.0, 150.0}) p.Line(1500, y, 3300, y);
  p.Line(5850, 1000, 5850 - 636.4, 1000 + 636.4).Arc(5850, 1000, 900, 90, 135);
  return p;
}

// A door gap in the south and north walls through which a partition's end, a door leaf at 45
// degrees and the north wall's jambs could be seen from the south.
TDrawnPlan DoorGaps() {
  TDrawnPlan p;
  Walls(p, 0, 0, 8000, 5000, 150, {{'S', 3000, 3900}, {'N', 3000, 3900}});
  p.Line(2000, 150, 2000, 2500).Line(2000, 2500, 2150, 2500).Line(2150, 2500, 2150, 150);
  p.Line(3000, 150, 3636.4, 786.4).Arc(3000, 150, 900, 0, 45);
  return p;
}

// Grid lines in chain line type crossing the plan and beyond it, a room name with its underline,
// a stray line.
TDrawnPlan GridsAndStrays() {
  TDrawnPlan p;
  Walls(p, 0, 0, 7200, 5400, 150, {});
  for (const double x : {75.0, 3600.0, 7125.0}) p.Line(x, -2000, x, 7400, 6);
  for (const double y : {75.0, 5325.0}) p.Line(-2000, y, 9200, y, 6);
  p.Text(1000, 2050, "LDK").Line(1000, 2000, 3000, 2000).Line(-800, 3000, -300, 3500);
  return p;
}

// An entrance door opening outwards, its leaf and swing outside the wall, and round columns in
// front of two corners.
TDrawnPlan Entrance() {
  TDrawnPlan p;
  Walls(p, 0, 0, 6000, 4000, 150, {{'S', 2000, 2900}});
  p.Line(2000, 0, 2000, -900).Arc(2000, 0, 900, 270, 0);
  p.Circle(-400, -400, 200).Circle(6400, -400, 200);
  return p;
}

TDrawnPlan SteppedFacade() {
  TDrawnPlan p;
  p.Polygon({{0, 0},
             {3000, 0},
             {3000, 600},
             {6000, 600},
             {6000, 1500},
             {9000, 1500},
             {9000, 300},
             {12000, 300},
             {12000, 8000},
             {0, 8000}});
  return p;
}

TDrawnPlan TwoRooms() {
  TDrawnPlan p;
  p.Polygon({{0, 0}, {5000, 0}, {9000, 0}, {9000, 6000}, {5000, 6000}, {0, 6000}});
  p.Line(5000, 0, 5000, 6000);
  return p;
}

// A lot with slanted edges: their corners are projected onto each side.
TDrawnPlan SlantedLot() {
  TDrawnPlan p;
  p.Polygon({{0, 0}, {18000.5, 0}, {21000, 14000}, {2500, 16000.25}});
  return p;
}

TEST(ChainPlan, EachSideShowsWhatItSees) {
  struct Case {
    const char* name;
    TDrawnPlan plan;
    std::string point;
    double midX, midY;
    std::string sides;
  };
  TDrawnPlan line;
  line.Line(0, 0, 5000, 0);
  TDrawnPlan collinear;
  collinear.Line(0, 0, 2000, 0).Line(3000, 0, 2000, 0).Line(2500, 0, 6000, 0);
  const Case cases[] = {
      {"a U-shaped house on the walls' centres", UHouse(), "5000 -1500", 5460, 4095,
       "T 3640 3640 3640 10920 / B 4550 1820 4550 10920 / L 8190 / R 8190"},
      {"one room: the outer face and the openings' ends", OneRoom(), "3000 -1200", 3000, 2250,
       "T 6000 / B 1500 1800 2700 6000 / L 4500 / R 1000 900 2600 4500"},
      {"nothing seen through a door gap", DoorGaps(), "4000 -1200", 4000, 2500,
       "T 3000 900 4100 8000 / B 3000 900 4100 8000 / L 5000 / R 5000"},
      {"grid lines, an underline and a stray line left out", GridsAndStrays(), "3000 -2500", 3600,
       2700, "T 7200 / B 7200 / L 5400 / R 5400"},
      {"a door opening outwards and columns left out", Entrance(), "3000 -2500", 3000, 2000,
       "T 6000 / B 2000 900 3100 6000 / L 4000 / R 4000"},
      {"a stepped facade", SteppedFacade(), "6000 -1500", 6000, 4000,
       "T 12000 / B 3000 3000 3000 3000 12000 / L 8000 / R 300 7700 8000"},
      {"two rooms sharing a wall", TwoRooms(), "4000 -1200", 4500, 3000,
       "T 5000 4000 9000 / B 5000 4000 9000 / L 6000 / R 6000"},
      {"a lot with slanted edges", SlantedLot(), "9000 -1500", 10500, 8000,
       "T 2500 18500 21000 / B 18000.5 2999.5 21000 / L 16000.25 / R 14000 2000.25 16000.25"},
      {"a single line: only the side beyond point 2", line, "2500 800", 2500, 0, "T 5000"},
      {"collinear lines only", collinear, "2500 -800", 3000, 0, "B 6000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TWritten w = Chains(c.plan, c.point);
    ASSERT_EQ(Narrow(w.plan.message), "");
    EXPECT_EQ(Sides(w.plan, c.midX, c.midY), c.sides);
    EXPECT_EQ(Collisions(w), 0);
  }
}

// The same plan drawn in pieces, overlapping, reversed, reordered, drawn twice, or turned by 30
// degrees on a drawing whose axis angle is 30: the same values; the same records wherever only
// the order or the direction of the lines changed.
TEST(ChainPlan, TheSameHowEverThePlanIsDrawn) {
  const std::vector<std::array<double, 4>> walls = {
      {0, 0, 4550, 0},          {4550, 0, 4550, 2730},   {4550, 2730, 6370, 2730},
      {6370, 2730, 6370, 0},    {6370, 0, 10920, 0},     {10920, 0, 10920, 8190},
      {10920, 8190, 0, 8190},   {0, 8190, 0, 0},         {3640, 8190, 3640, 5000},
      {3640, 5000, 7280, 5000}, {7280, 5000, 7280, 8190}};
  const auto drawn = [&](auto each) {
    TDrawnPlan p;
    for (const auto& w : walls) each(p, w);
    return p;
  };
  const TWritten reference = Chains(UHouse(), "5000 -1500");
  const auto records = [](const TWritten& w) {
    return std::vector<std::u16string>(w.model->t_Mem.begin(),
                                       w.model->t_Mem.begin() + w.model->t_MemN);
  };
  struct Case {
    const char* name;
    TDrawnPlan plan;
    bool sameRecords;
  };
  std::vector<Case> cases;
  cases.push_back({"in pieces", drawn([](TDrawnPlan& p, const std::array<double, 4>& w) {
                     const double mx = (w[0] + w[2]) / 2, my = (w[1] + w[3]) / 2;
                     p.Line(w[0], w[1], mx, my).Line(mx, my, w[2], w[3]);
                   }),
                   true});
  cases.push_back({"overlapping", drawn([](TDrawnPlan& p, const std::array<double, 4>& w) {
                     const double ax = w[0] + (w[2] - w[0]) * 0.6, ay = w[1] + (w[3] - w[1]) * 0.6;
                     const double bx = w[0] + (w[2] - w[0]) * 0.3, by = w[1] + (w[3] - w[1]) * 0.3;
                     p.Line(w[0], w[1], ax, ay).Line(bx, by, w[2], w[3]);
                   }),
                   true});
  cases.push_back({"reversed", drawn([](TDrawnPlan& p, const std::array<double, 4>& w) {
                     p.Line(w[2], w[3], w[0], w[1]);
                   }),
                   true});
  cases.push_back({"drawn twice", drawn([](TDrawnPlan& p, const std::array<double, 4>& w) {
                     p.Line(w[0], w[1], w[2], w[3]).Line(w[2], w[3], w[0], w[1]);
                   }),
                   true});
  {
    TDrawnPlan reordered;
    for (auto w = walls.rbegin(); w != walls.rend(); ++w)
      reordered.Line((*w)[0], (*w)[1], (*w)[2], (*w)[3]);
    cases.push_back({"reordered", reordered, true});
  }
  {
    // Joints off by floating noise.
    TDrawnPlan noisy;
    for (const auto& w : walls) noisy.Line(w[0] + 1e-8, w[1] - 1e-8, w[2] - 1e-8, w[3] + 1e-8);
    cases.push_back({"joints off by 1e-8", noisy, false});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TWritten w = Chains(c.plan, "5000 -1500");
    EXPECT_EQ(Sides(w.plan, 5460, 4095), Sides(reference.plan, 5460, 4095));
    if (c.sameRecords) {
      EXPECT_EQ(records(w), records(reference));
    }
  }

  // Turned by 30 degrees about the origin, point 2 with it, on a drawing of axis angle 30.
  TDrawnPlan turned;
  turned.Turned(30);
  for (const auto& w : walls) turned.Line(w[0], w[1], w[2], w[3]);
  const double a = 30 * std::numbers::pi / 180;
  const std::string point = std::to_string(5000 * std::cos(a) + 1500 * std::sin(a)) + " " +
                            std::to_string(5000 * std::sin(a) - 1500 * std::cos(a));
  const TWritten w = Chains(turned, point, 30);
  ASSERT_EQ(Narrow(w.plan.message), "");
  std::vector<std::u16string> values, expected;
  for (const TDimPlan& d : DimensionsOf(w.plan)) values.push_back(d.text);
  for (const TDimPlan& d : DimensionsOf(reference.plan)) expected.push_back(d.text);
  EXPECT_EQ(values, expected);
  EXPECT_EQ(Collisions(w), 0);
}

// Row 1 of every side lies as far beyond the plan as point 2 does beyond its farthest side; the
// overall one row spacing (3 text heights and twice the gap) further out. Each chain point has
// one extension line from its gap off the plan to its overshoot past the last row it serves,
// written once.
TEST(ChainPlan, RowsAndSharedExtensionLines) {
  const TWritten w = Chains(UHouse(), "5000 -1500");
  const std::vector<TDimPlan> dims = DimensionsOf(w.plan);
  ASSERT_EQ(dims.size(), 10u);
  // Top: spans on 8,190 + 1,500, the overall 1,000 further out; bottom likewise below 0.
  for (size_t k = 0; k < 3; ++k) EXPECT_EQ(dims[k].D1.y, 9690);
  EXPECT_EQ(dims[3].D1.y, 10690);
  for (size_t k = 4; k < 7; ++k) EXPECT_EQ(dims[k].D1.y, -1500);
  EXPECT_EQ(dims[7].D1.y, -2500);
  // Left and right: one span each, in the overall's row.
  EXPECT_EQ(dims[8].D1.x, -2500);
  EXPECT_EQ(dims[9].D1.x, 13420);

  const std::vector<TExtensionLine> ext = ExtensionLinesOf(w.plan);
  ASSERT_EQ(ext.size(), 4u + 4u + 2u + 2u);
  // The top's: from 200 above the wall to 200 past row 1, the outer ones past the overall's row.
  const double tops[4][3] = {
      {0, 8390, 10890}, {3640, 8390, 9890}, {7280, 8390, 9890}, {10920, 8390, 10890}};
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(ext[k].line.p1.x, tops[k][0]);
    EXPECT_EQ(ext[k].line.p1.y, tops[k][1]);
    EXPECT_EQ(ext[k].line.p2.x, tops[k][0]);
    EXPECT_EQ(ext[k].line.p2.y, tops[k][2]);
  }
  // The bottom's start at the corners the side sees: the recess's mouth, not its back.
  EXPECT_EQ(ext[5].line.p1.x, 4550);
  EXPECT_EQ(ext[5].line.p1.y, -200);

  // Each written once, before the side's dimensions.
  int lines = 0;
  for (int i = 0; i < w.model->t_MemN; ++i) {
    const std::u16string& r = w.model->t_Mem[static_cast<size_t>(i)];
    lines += r == u"3640 8390 3640 9890";
  }
  EXPECT_EQ(lines, 1);
}

TEST(ChainPlan, Refusals) {
  TDimSettings none = Defaults();
  none.ChainTop = none.ChainBottom = none.ChainLeft = none.ChainRight = false;
  TDrawnPlan dashed;
  dashed.Polygon({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, 3);
  struct Case {
    const char* name;
    TDrawnPlan plan;
    std::string point;
    TDimSettings settings;
    const char16_t* message;
  };
  const Case cases[] = {
      {"no point 2", UHouse(), "", Defaults(), u"寸法線の位置が指示されていません"},
      {"no side chosen", UHouse(), "5000 -1500", none, u"寸法を記入する辺が選ばれていません"},
      {"point 2 within the rectangle", UHouse(), "5000 100", Defaults(),
       u"寸法線の位置は図形に外接する四角形の外側に指示して下さい"},
      {"point 2 on its edge", UHouse(), "5000 0", Defaults(),
       u"寸法線の位置は図形に外接する四角形の外側に指示して下さい"},
      {"no solid line", dashed, "500 -500", Defaults(), u"寸法が「0」になりますので作図出来ません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TWritten w = Chains(c.plan, c.point, 0, c.settings);
    EXPECT_EQ(w.plan.message, c.message);
    EXPECT_TRUE(w.plan.items.empty());
    EXPECT_EQ(w.model->t_MemN, 0);
  }
}

// Sides and the overall row as chosen; without the overall a side of one span still draws it,
// in the first row.
TEST(ChainPlan, ChosenSidesAndTheOverall) {
  TDimSettings s = Defaults();
  s.ChainLeft = s.ChainRight = false;
  s.ChainOverall = false;
  const TWritten w = Chains(UHouse(), "5000 -1500", 0, s);
  EXPECT_EQ(Sides(w.plan, 5460, 4095), "T 3640 3640 3640 / B 4550 1820 4550");
  EXPECT_EQ(Narrow(w.plan.notice), "外周寸法を記入しました（寸法 6、全体 10920 × 8190）");
  s = Defaults();
  s.ChainTop = s.ChainBottom = false;
  s.ChainOverall = false;
  const TWritten sides = Chains(UHouse(), "5000 -1500", 0, s);
  EXPECT_EQ(Sides(sides.plan, 5460, 4095), "L 8190 / R 8190");
  EXPECT_EQ(DimensionsOf(sides.plan)[0].D1.x, -1500);
}

// The line carried under a value beside its end runs along no other dimension's line: a value
// over the neighbouring span would read as that span's. A grid line crosses the middle span of
// the top chain (1,000 between two windows), where its value cannot stand; beside its end it
// would stand over the next span's line, and that one's over the third's.
TEST(ChainPlan, AValueBesideItsEndNeverStandsOverAnotherDimension) {
  TDrawnPlan p;
  Walls(p, 0, 0, 8000, 5000, 150, {{'N', 1000, 2000}, {'N', 3000, 5000}});
  p.Line(2500, -1500, 2500, 6800, 6);
  const TWritten w = Chains(p, "4000 6200");
  ASSERT_EQ(Narrow(w.plan.message), "");
  EXPECT_EQ(Collisions(w), 0);
  const std::vector<TDimPlan> dims = DimensionsOf(w.plan);
  for (const TDimPlan& d : dims) {
    if (!d.carried) continue;
    for (const TDimPlan& other : dims) {
      if (&other == &d) continue;
      // Both on one horizontal row, and the carried line within the other's span.
      const bool sameRow = std::fabs(d.carried->p1.y - other.D1.y) < 1e-6 &&
                           std::fabs(d.carried->p2.y - other.D2.y) < 1e-6;
      const double low =
          std::max(std::min(d.carried->p1.x, d.carried->p2.x), std::min(other.D1.x, other.D2.x));
      const double high =
          std::min(std::max(d.carried->p1.x, d.carried->p2.x), std::max(other.D1.x, other.D2.x));
      EXPECT_FALSE(sameRow && high - low > 1) << Narrow(d.text) << " over " << Narrow(other.text);
    }
  }
}

// Where no place is free (a hatch of lines all around the plan), the values stay as planned and
// the notice counts them; the count is what the records show.
TEST(ChainPlan, ValuesThatCannotBeFreedAreCounted) {
  TDrawnPlan p = UHouse();
  for (double x = -5000; x <= 16000; x += 150) p.Line(x, -6000, x + 3000, 14000, 2);
  const TWritten w = Chains(p, "5000 -1500");
  const int colliding = Collisions(w);
  EXPECT_GT(colliding, 0);
  EXPECT_EQ(Narrow(w.plan.notice), "外周寸法を記入しました（寸法 10、全体 10920 × 8190、重なり " +
                                       std::to_string(colliding) + " 箇所）");
}

}  // namespace
