// Every line of a range selection: where each dimension goes (outside or inside the outline, at
// the distance of point 2 from the nearest line), which lines take part, and the notice.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "FakeView.h"
#include "HostFile.h"
#include "RunItems.h"
#include "tool/dialog/Layout.h"
#include "tool/dialog/Modes.h"
#include "tool/form/Unit1.h"
#include "tool/plan/RunPlan.h"
#include "tool/selection/AllLinesPlan.h"

namespace {

TDimSettings Defaults() {
  return DesignSettings(TSelection::AllLines);
}

// A 1:100 drawing of the given line records (and any records between them) with point 2.
std::unique_ptr<TJGdata> Selection(const std::vector<std::string>& lines, const std::string& point,
                                   const std::string& scales =
                                       "100 100 100 100 100 100 100 100 "
                                       "100 100 100 100 100 100 100 100") {
  std::vector<std::string> records = HostFile(lines.empty() ? "" : lines[0], point, scales);
  records.pop_back();
  records.erase(records.end() - 3);  // a range selection has no point 1
  records.insert(records.end(), lines.begin(), lines.end());
  auto g = std::make_unique<TJGdata>();
  for (const std::string& r : records) {
    g->ReadTempLine(std::u16string(r.begin(), r.end()));
  }
  return g;
}

struct TShift {
  double x, y;
};

// Each dimension line is its line moved by the shift, which says the side and the distance.
void ExpectShifts(const TRunPlan& run, const std::vector<TSegment>& lines,
                  const std::vector<TShift>& shifts) {
  ASSERT_TRUE(run.message.empty()) << std::string(run.message.begin(), run.message.end());
  const std::vector<TDimPlan> dimensions = DimensionsOf(run);
  ASSERT_EQ(dimensions.size(), shifts.size());
  for (size_t i = 0; i < shifts.size(); ++i) {
    const TDimPlan& d = dimensions[i];
    EXPECT_NEAR(d.D1.x, lines[i].p1.x + shifts[i].x, 1e-9) << "line " << i;
    EXPECT_NEAR(d.D1.y, lines[i].p1.y + shifts[i].y, 1e-9) << "line " << i;
    EXPECT_NEAR(d.D2.x, lines[i].p2.x + shifts[i].x, 1e-9) << "line " << i;
    EXPECT_NEAR(d.D2.y, lines[i].p2.y + shifts[i].y, 1e-9) << "line " << i;
  }
}

std::string Record(const TSegment& s) {
  const auto n = [](double v) {
    std::u16string t = FloatToText(v);
    return std::string(t.begin(), t.end());
  };
  return n(s.p1.x) + " " + n(s.p1.y) + " " + n(s.p2.x) + " " + n(s.p2.y);
}

std::vector<std::string> Records(const std::vector<TSegment>& lines) {
  std::vector<std::string> r;
  for (const TSegment& s : lines) r.push_back(Record(s));
  return r;
}

// A closed polygon through the corners, in order.
std::vector<TSegment> Polygon(const std::vector<TPoint>& corners) {
  std::vector<TSegment> lines;
  for (size_t i = 0; i < corners.size(); ++i) {
    lines.push_back({corners[i], corners[(i + 1) % corners.size()]});
  }
  return lines;
}

TEST(AllLinesPlan, PlacesEveryDimensionOnTheSameSideOfTheOutline) {
  const double h = 100 / std::sqrt(2.0);
  const std::vector<TSegment> rectangle = Polygon({{0, 0}, {1000, 0}, {1000, 500}, {0, 500}});
  // The same rectangle with its top drawn the other way round and its lines in another order.
  const std::vector<TSegment> mixed = {
      {{0, 500}, {1000, 500}}, {{0, 0}, {1000, 0}}, {{0, 500}, {0, 0}}, {{1000, 0}, {1000, 500}}};
  // Wide enough that no value collides, so every dimension stays where the side rule puts it.
  const std::vector<TSegment> u = Polygon({{0, 0},
                                           {30000, 0},
                                           {30000, 20000},
                                           {20000, 20000},
                                           {20000, 10000},
                                           {10000, 10000},
                                           {10000, 20000},
                                           {0, 20000}});
  std::vector<TSegment> courtyard = Polygon({{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}});
  for (const TSegment& s : Polygon({{1000, 1000}, {2000, 1000}, {2000, 2000}, {1000, 2000}})) {
    courtyard.push_back(s);
  }
  const std::vector<TSegment> triangle = Polygon({{0, 0}, {1000, 0}, {0, 1000}});
  const std::vector<TSegment> chain = {{{0, 0}, {1000, 0}}, {{1000, 0}, {1000, 1000}}};
  struct Case {
    const char* name;
    std::vector<TSegment> lines;
    std::string point;
    std::vector<TShift> shifts;
  };
  const Case cases[] = {
      {"rectangle, outside", rectangle, "500 -100", {{0, -100}, {100, 0}, {0, 100}, {-100, 0}}},
      {"rectangle, inside", rectangle, "500 100", {{0, 100}, {-100, 0}, {0, -100}, {100, 0}}},
      {"rectangle drawn in mixed directions",
       mixed,
       "-100 250",
       {{0, 100}, {0, -100}, {-100, 0}, {100, 0}}},
      // The inner walls of the U face into its notch, which is outside.
      {"U-shaped outline",
       u,
       "15000 -2000",
       {{0, -2000}, {2000, 0}, {0, 2000}, {-2000, 0}, {0, 2000}, {2000, 0}, {0, 2000}, {-2000, 0}}},
      {"U-shaped outline, inside its arm",
       u,
       "25000 18000",
       {{0, 2000},
        {-2000, 0},
        {0, -2000},
        {2000, 0},
        {0, -2000},
        {-2000, 0},
        {0, -2000},
        {2000, 0}}},
      // The courtyard's walls face into it: it is outside.
      {"lot with a courtyard",
       courtyard,
       "1500 -100",
       {{0, -100}, {100, 0}, {0, 100}, {-100, 0}, {0, 100}, {-100, 0}, {0, -100}, {100, 0}}},
      {"triangle", triangle, "-100 300", {{0, -100}, {h, h}, {-100, 0}}},
      // Open lines: outside is away from the mean of their midpoints, (750, 250) here.
      {"open L-shaped chain, outside", chain, "500 -100", {{0, -100}, {100, 0}}},
      {"open L-shaped chain, inside", chain, "500 100", {{0, 100}, {-100, 0}}},
      {"one line", {{{0, 0}, {1000, 0}}}, "500 800", {{0, 800}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto g = Selection(Records(c.lines), c.point);
    ExpectShifts(PlanRun(*g, Defaults(), TSelection::AllLines), c.lines, c.shifts);
  }
}

// Lines of another layer group are measured at the current group's scale, like the picked line.
TEST(AllLinesPlan, LinesOfAnotherScaleAreMeasuredAtTheCurrentScale) {
  const auto g = Selection({"0 0 1000 0", "lg1", "0 250 500 250"}, "500 -100",
                           "100 50 100 100 100 100 100 100 100 100 100 100 100 100 100 100");
  const TRunPlan run = PlanRun(*g, Defaults(), TSelection::AllLines);
  ExpectShifts(run, {{{0, 0}, {1000, 0}}, {{0, 500}, {1000, 500}}}, {{0, -100}, {0, 100}});
  EXPECT_EQ(DimensionsOf(run)[1].text, u"1000");
  EXPECT_EQ(run.notice,
            u"2本の線に寸法を記入しました。合計 "
            u"2000（外形が閉じていないため、線の中心から外側を判定しました）");
}

// A line of length 0 takes no part: the rectangle around it still closes, and it gets nothing.
TEST(AllLinesPlan, ALineOfLengthZeroTakesNoPart) {
  const std::vector<TSegment> rectangle = Polygon({{0, 0}, {1000, 0}, {1000, 500}, {0, 500}});
  std::vector<std::string> records = Records(rectangle);
  records.insert(records.begin() + 2, "200 200 200 200");
  const auto g = Selection(records, "500 100");
  const TRunPlan run = PlanRun(*g, Defaults(), TSelection::AllLines);
  ExpectShifts(run, rectangle, {{0, 100}, {-100, 0}, {0, -100}, {100, 0}});
  EXPECT_EQ(run.measured.size(), 4u);
}

// Two lines equally near to point 2: the first in reading order is the nearest, and the distance
// is point 2's from its line. Point 2 lies on the second line's own line, which would give 0.
TEST(AllLinesPlan, ATieGoesToTheFirstLine) {
  const std::vector<TSegment> lines = {{{0, 0}, {1000, 0}}, {{1300, 900}, {1300, 2000}}};
  const auto g = Selection(Records(lines), "1300 400");
  // Point 2 lies on the same side of the first line as the lines' centre: inside.
  ExpectShifts(PlanRun(*g, Defaults(), TSelection::AllLines), lines, {{0, 400}, {-400, 0}});
}

// The total of the notice is the sum of the lengths before rounding, formatted as a value is,
// without prefix or suffix; lines that do not close up are said to be judged from their centre.
// A selection of one line writes the single run's records after it, where its value is free.
TEST(AllLinesPlan, TheNoticeCountsAndAdds) {
  TDimSettings s = Defaults();
  s.Precision = 1;
  s.Prefix = u"L=";
  s.Suffix = u" 外";
  s.AddUnit = true;
  s.Commas = true;
  const auto g =
      Selection({"0 0 3000.04 0", "0 1000 3000.04 1000", "0 2000 3000.04 2000"}, "0 -300");
  const TRunPlan run = PlanRun(*g, s, TSelection::AllLines);
  ASSERT_EQ(DimensionsOf(run).size(), 3u);
  EXPECT_EQ(DimensionsOf(run)[0].text, u"L=3,000mm 外");
  EXPECT_EQ(run.notice,
            u"3本の線に寸法を記入しました。合計 "
            u"9,000.1mm（外形が閉じていないため、線の中心から外側を判定しました）");

  // A line whose value collides with nothing: after the notice, the single run's records.
  const auto one = Selection({"0 0 3000 0"}, "1500 800");
  const TRunPlan all = PlanRun(*one, Defaults(), TSelection::AllLines);
  const TRunPlan single = PlanRun(*one, Defaults(), TSelection::Line);
  TJGdata a, b;
  WriteRun(a, all, Defaults(), nullptr);
  WriteRun(b, single, Defaults(), nullptr);
  ASSERT_EQ(a.t_MemN, b.t_MemN + 1);
  EXPECT_EQ(a.t_Mem[0],
            u"h#1本の線に寸法を記入しました。合計 "
            u"3000（外形が閉じていないため、線の中心から外側を判定しました）");
  for (int i = 0; i < b.t_MemN; ++i) EXPECT_EQ(a.t_Mem[i + 1], b.t_Mem[i]) << i;
}

TEST(AllLinesPlan, NothingToDraw) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    bool point;
    const char16_t* message;
  };
  const Case cases[] = {
      {"no point 2", {"0 0 1000 0"}, false, kNoPointMessage},
      {"no line", {"ci 0 0 100"}, true, kZeroLengthMessage},
      {"only lines of length 0", {"5 5 5 5", "7 7 7 7"}, true, kZeroLengthMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto g = Selection(c.lines, "500 800");
    if (!c.point) g->IPoints[2] = TJwwIndPoint{};
    const TRunPlan run = PlanRun(*g, Defaults(), TSelection::AllLines);
    EXPECT_EQ(run.message, c.message);
    EXPECT_TRUE(run.items.empty());
  }
}

// Point 2 on a line: every dimension lies on its own line. Coincident ends of three lines and a
// large selection are planned without trouble.
TEST(AllLinesPlan, AwkwardSelections) {
  const std::vector<TSegment> rectangle = Polygon({{0, 0}, {1000, 0}, {1000, 500}, {0, 500}});
  ExpectShifts(PlanRun(*Selection(Records(rectangle), "300 0"), Defaults(), TSelection::AllLines),
               rectangle, {{0, 0}, {0, 0}, {0, 0}, {0, 0}});

  // Three lines meet at the origin: no outline, so outside is away from their centre.
  const std::vector<TSegment> star = {
      {{0, 0}, {1000, 0}}, {{0, 0}, {0, 1000}}, {{0, 0}, {-1000, -1000}}};
  const TRunPlan starRun =
      PlanRun(*Selection(Records(star), "500 -100"), Defaults(), TSelection::AllLines);
  EXPECT_EQ(DimensionsOf(starRun).size(), 3u);

  // A saw-tooth outline of 100,000 lines.
  std::vector<TPoint> corners;
  for (int i = 0; i < 99998; ++i) corners.push_back({i * 10.0, i % 2 == 0 ? 0.0 : 5.0});
  corners.push_back({999970, -1000});
  corners.push_back({0, -1000});
  const std::vector<std::string> records = Records(Polygon(corners));
  const TRunPlan big = PlanRun(*Selection(records, "-100 -500"), Defaults(), TSelection::AllLines);
  const std::vector<TDimPlan> dimensions = DimensionsOf(big);
  ASSERT_EQ(dimensions.size(), 100000u);
  // The left side is nearest; the bottom lies 100 below the outline, the teeth above it.
  EXPECT_NEAR(dimensions[99999].D1.x, -100, 1e-9);
  EXPECT_NEAR(dimensions[99998].D1.y, -1100, 1e-9);
  EXPECT_GT(dimensions[0].D1.y, 0);
}

}  // namespace
