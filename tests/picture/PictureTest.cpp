// The preview from given records: marker shapes sized by their room, texts sized by the host's
// text types, the measured line at the current layer group's scale, refusals, fitting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "RunModel.h"
#include "Svg.h"
#include "helpers/platform/Platform.h"
#include "svg/Svg.h"

namespace {

constexpr double kTol = 1e-9;

// The shape's extent along x and y, and the farthest reach along both from the marker point.
struct Extent {
  double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300;
};

Extent ExtentOf(const TMarkerShape& s) {
  Extent e;
  for (const TPreviewPoint& p : s.points) {
    e.x1 = std::min(e.x1, p.x - s.radius);
    e.x2 = std::max(e.x2, p.x + s.radius);
    e.y1 = std::min(e.y1, p.y - s.radius);
    e.y2 = std::max(e.y2, p.y + s.radius);
  }
  return e;
}

TEST(PreviewPicture, MarkersTakeTheRoomReservedForThemAndPointAlongTheirAngle) {
  const double r2 = 1.25 * std::sqrt(2.0);
  struct Case {
    int cod;
    TMarkerShape::TForm form;
    bool filled;
    double room;  // paper mm along the dimension line
    bool tip;     // the tip sits on the point, the body behind it
  };
  const Case cases[] = {
      {1, TMarkerShape::Polygon, false, 7.5, true},  {2, TMarkerShape::Polygon, false, 1.25, false},
      {3, TMarkerShape::Circle, false, 1.25, false}, {4, TMarkerShape::Circle, false, 1.25, false},
      {5, TMarkerShape::Polygon, true, 1.25, false}, {6, TMarkerShape::Polygon, true, 7.5, true},
      {7, TMarkerShape::Circle, true, 1.25, false},  {8, TMarkerShape::Curve, false, r2, false},
      {9, TMarkerShape::Polyline, false, 7.5, true}, {10, TMarkerShape::Polyline, false, r2, false},
      {11, TMarkerShape::Polygon, false, 7.5, true},
  };
  const double k = 2 * 50;  // bai 2 at a layer-group scale of 50
  for (const Case& c : cases) {
    // Along +x, then turned to point down (-y): the room lies along the marker's own direction.
    const TMarkerShape along = MarkerShape({{}, 10, 20, 2, 0, c.cod}, 50);
    const TMarkerShape down = MarkerShape({{}, 10, 20, 2, 270, c.cod}, 50);
    EXPECT_EQ(along.form, c.form) << c.cod;
    EXPECT_EQ(along.filled, c.filled) << c.cod;
    const Extent a = ExtentOf(along), d = ExtentOf(down);
    EXPECT_NEAR(a.x2 - a.x1, c.room * k, kTol) << c.cod;
    EXPECT_NEAR(d.y2 - d.y1, c.room * k, kTol) << c.cod;
    if (c.tip) {
      EXPECT_NEAR(a.x2, 10, kTol) << c.cod;  // nothing ahead of the tip
      EXPECT_NEAR(d.y1, 20, kTol) << c.cod;
    } else {
      EXPECT_NEAR((a.x1 + a.x2) / 2, 10, kTol) << c.cod;  // centred on the point
      EXPECT_NEAR((d.y1 + d.y2) / 2, 20, kTol) << c.cod;
    }
  }
  for (int cod : {0, -3, 12}) {
    EXPECT_EQ(MarkerShape({{}, 0, 0, 1, 0, cod}, 1).form, TMarkerShape::None) << cod;
  }
}

TEST(PreviewPicture, ARunWithAMessageShowsOnlyTheMessage) {
  TestRun run;
  run.input = {u"0 0 1000 0"};
  run.output = {u"0 0 1000 0", u"pt 0 0 1 0 1", u"cs 0 0 10 0 \"1000"};
  run.message = u"寸法が「0」になりますので作図出来ません";
  const std::string svg = PreviewOf(run);
  for (const char* tag : {"line", "polygon", "polyline", "circle", "path"}) {
    EXPECT_TRUE(SvgElements(svg, tag).empty()) << tag;
  }
  const std::vector<SvgElement> texts = SvgElements(svg, "text");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].content, EncodeUtf8(run.message));
}

TEST(PreviewPicture, RecordsAreReadWithTheHostsScalesAndTextTypes) {
  TestRun run;
  // Current layer group 0 at 1:100; the measured line lies in group 1 at 1:50. Text type No5
  // is 5 wide, 7 high, spaced 1.
  run.input = {u"hs 100 50 1 1 1 1 1 1 1 1 1 1 1 1 1 1",
               u"hcw 3 3 3 3 5 3 3 3 3 3",
               u"hch 3 3 3 3 7 3 3 3 3 3",
               u"hcd 0 0 0 0 1 0 0 0 0 0",
               u"lg0",
               u"lc3",
               u"lg1",
               u"0 0 1000 0"};
  run.output = {u"lg0",
                u"cn5",
                u"cs 0 0 10 0 \"AB",
                u"cn0 4 6 1 2",
                u"cs 0 100 0 10 \"\uFF71<&",
                u"msg",
                u"0 -100 50 -100",
                u"cs 0 -200 -10 0 \"\u5BF8"};
  const std::string svg = PreviewOf(run);

  // Converted to the current group's scale: twice as long.
  const std::vector<SvgElement> lines = SvgElements(svg, "line");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].attr.at("class"), "measured");
  EXPECT_EQ(SvgNumber(lines[0], "x2"), 2000);
  // The dimension's own line, y negated in the picture.
  EXPECT_EQ(SvgNumbers(lines[1].attr.at("y1") + " " + lines[1].attr.at("x2")),
            (std::vector<double>{100, 50}));
  EXPECT_NE(svg.find("stroke=\"#00c000\""), std::string::npos);  // colour 3: (0, 192, 0)

  struct Want {
    double x, y, rotate, size, length;
    std::string content;
  };
  const Want want[] = {
      // No5: two half-width characters of (5 + 1) / 2 mm each.
      {0, 0, 0, 700, 600, "AB"},
      // Free size 4 × 6 spaced 1: three half-width characters, reading up (y down on screen).
      {0, -100, -90, 600, 750, "\xEF\xBD\xB1&lt;&amp;"},
      // The dimension's text keeps the free size: one full-width character, reading left.
      {0, 200, -180, 600, 500, "\xE5\xAF\xB8"},
  };
  const std::vector<SvgElement> texts = SvgElements(svg, "text");
  ASSERT_EQ(texts.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(SvgNumber(texts[i], "x"), want[i].x) << i;
    EXPECT_EQ(SvgNumber(texts[i], "y"), want[i].y) << i;
    EXPECT_NEAR(std::remainder(SvgNumbers(texts[i].attr.at("transform"))[0] - want[i].rotate, 360),
                0, kTol)
        << i;
    EXPECT_EQ(SvgNumber(texts[i], "font-size"), want[i].size) << i;
    EXPECT_EQ(SvgNumber(texts[i], "textLength"), want[i].length) << i;
    EXPECT_EQ(texts[i].content, want[i].content) << i;
  }
}

TEST(PreviewPicture, TheViewFitsTheDrawingWithAMargin) {
  TestRun run;
  run.output = {u"0 0 1000 0", u"0 0 0 500", u"pt 500 250"};
  const std::string svg = PreviewOf(run);
  const std::vector<SvgElement> root = SvgElements(svg, "svg");
  ASSERT_EQ(root.size(), 1u);
  // 1000 × 500 plus 8 % of the longer side on every side; y flipped, so the top is -580.
  EXPECT_EQ(SvgNumbers(root[0].attr.at("viewBox")), (std::vector<double>{-80, -580, 1160, 660}));
  // The longer side is 800 pixels.
  EXPECT_EQ(SvgNumber(root[0], "width"), 800);
  EXPECT_EQ(SvgNumber(root[0], "height"), std::round(800 * 660 / 1160.0));
  // A point's dot is 3 of those pixels across, whatever the drawing's size.
  const std::vector<SvgElement> dots = SvgElements(svg, "circle");
  ASSERT_EQ(dots.size(), 1u);
  EXPECT_NEAR(SvgNumber(dots[0], "r"), 1.5 * 1160 / 800, kTol);
}

}  // namespace
