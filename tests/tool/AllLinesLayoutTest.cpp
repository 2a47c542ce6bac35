// Every line of a range selection on drawings as surveyors, architects and machinists draw them:
// no value collides with another value, a line of the run or a line of the drawing (found from the
// written records), or the notice counts the ones that do; each dimension stands on the right
// side; a line drawn twice, or a joint off by floating noise, changes neither the sides nor the
// count and the total.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Collisions.h"
#include "DrawnPlan.h"
#include "FakeView.h"
#include "RunItems.h"
#include "helpers/platform/Platform.h"
#include "tool/dialog/Layout.h"
#include "tool/dialog/Modes.h"
#include "tool/picture/Picture.h"
#include "tool/plan/Measured.h"
#include "tool/plan/WriteRun.h"

namespace {

TDimSettings Defaults() {
  return DesignSettings(TSelection::AllLines);
}

using TCorners = std::vector<std::pair<double, double>>;

// Whether (x, y) lies inside the polygon through the corners (even-odd).
bool InsidePolygon(const TCorners& c, double x, double y) {
  bool inside = false;
  for (size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
    if ((c[i].second > y) != (c[j].second > y) &&
        x < (c[j].first - c[i].first) * (y - c[i].second) / (c[j].second - c[i].second) +
                c[i].first) {
      inside = !inside;
    }
  }
  return inside;
}

TEST(AllLinesLayout, DrawingsAsTheyAreDrawn) {
  struct Case {
    const char* name;
    TCorners corners;
    std::vector<std::array<double, 4>> extra;  // more lines, drawn after the outline
    std::string point, scales;
    std::string notice;
    bool outside;  // where the dimensions stand
  };
  const std::string at100 = kAllAt100, at20 = "20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20";
  const Case cases[] = {
      {"a lot with a notch",
       {{0, 0}, {20000, 0}, {20000, 11000}, {16000, 11000}, {16000, 15000}, {0, 15000}},
       {},
       "10000 -1000",
       at100,
       "6本の線に寸法を記入しました。合計 70000",
       true},
      {"point 2 inside the lot",
       {{0, 0}, {20000, 0}, {20000, 11000}, {16000, 11000}, {16000, 15000}, {0, 15000}},
       {},
       "10000 1000",
       at100,
       "6本の線に寸法を記入しました。合計 70000",
       false},
      {"a house with a shallow entrance recess",
       {{0, 0},
        {5000, 0},
        {5000, 300},
        {7000, 300},
        {7000, 0},
        {12000, 0},
        {12000, 8000},
        {0, 8000}},
       {},
       "6000 -1000",
       at100,
       "8本の線に寸法を記入しました。合計 40600",
       true},
      {"a stepped facade",
       {{0, 0},
        {3000, 0},
        {3000, 600},
        {6000, 600},
        {6000, 1500},
        {9000, 1500},
        {9000, 300},
        {12000, 300},
        {12000, 8000},
        {0, 8000}},
       {},
       "6000 -1000",
       at100,
       "10本の線に寸法を記入しました。合計 42400",
       true},
      {"a plate with 5 mm chamfers at 1:20",
       {{5, 0}, {1195, 0}, {1200, 5}, {1200, 795}, {1195, 800}, {5, 800}, {0, 795}, {0, 5}},
       {},
       "600 -200",
       at20,
       "8本の線に寸法を記入しました。合計 3988.284",
       true},
      {"a flag lot whose joints are off by 1e-8",
       {{0, 0},
        {3000, 0},
        {3000, 14999.99999999},
        {18000, 15000},
        {18000.00000001, 28000},
        {0, 27999.99999999}},
       {},
       "1500 -1000",
       at100,
       "6本の線に寸法を記入しました。合計 92000",
       true},
      {"a room with one wall drawn twice, the other way round",
       {{0, 0}, {8000, 0}, {8000, 5000}, {0, 5000}},
       {{8000, 5000, 8000, 0}},
       "4000 -1000",
       at100,
       "4本の線に寸法を記入しました。合計 26000",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TDrawnPlan drawn;
    drawn.Polygon(c.corners);
    for (const auto& l : c.extra) drawn.Line(l[0], l[1], l[2], l[3]);
    std::vector<std::string> records = drawn.HostRecords(c.point);
    records[2] = "hs " + c.scales;
    auto g = std::make_unique<TJGdata>();
    TTextEncoding encoding;
    for (const std::string& r : records) g->ReadTempLine(DecodeText(r, encoding));
    const TDimSettings s = Defaults();
    const TRunPlan run = PlanRun(*g, s, TSelection::AllLines);
    ASSERT_EQ(EncodeUtf8(run.message), "");
    g->S_Init();
    WriteRun(*g, run, s, nullptr);

    const int colliding = CollidingValues(PictureOfRun(*g, run), LinesAtCurrentScale(*g));
    const std::string counted =
        colliding == 0 ? "" : "（重なり " + std::to_string(colliding) + " 箇所）";
    EXPECT_EQ(EncodeUtf8(run.notice), c.notice + counted);
    EXPECT_EQ(colliding, 0);
    for (const TDimPlan& d : DimensionsOf(run)) {
      EXPECT_EQ(InsidePolygon(c.corners, (d.D1.x + d.D2.x) / 2, (d.D1.y + d.D2.y) / 2), !c.outside)
          << EncodeUtf8(d.text) << " at (" << d.D1.x << ", " << d.D1.y << ")";
    }
  }
}

}  // namespace
