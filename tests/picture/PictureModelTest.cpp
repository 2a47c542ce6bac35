// The picture model: the primitives a run gives, as the dialog's preview pane receives them (the
// form plans and writes into its own writer and reads the records back), the extent of a
// picture and its fitting onto a pane.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "tool/Harness.h"
#include "tool/HostFile.h"
#include "tool/picture/Picture.h"

namespace {

using Id = TControlId;
constexpr double kTol = 1e-9;

// The picture the pane shows for the host's line and point 2, with the settings changed by `set`
// (text type No1, 3 × 3 spaced 0, at 1:100 before that).
TPicture PaneOf(const std::string& line, const std::string& point,
                const std::function<void(FakeView&)>& set) {
  Harness h;
  h.Host(HostFile(line, point));
  h.Settings({"10", "20", "0", "0", "1"});
  h.Show();
  set(h.view);
  h.form.Press(TRole::Preview);
  return h.view.picture;
}

size_t Count(const std::vector<TPicLine>& lines, bool measured) {
  size_t n = 0;
  for (const TPicLine& l : lines) n += l.measured == measured;
  return n;
}

TEST(PictureModel, TheRunsAndThePrimitivesTheyGive) {
  // How many primitives of each kind: measured and drawn lines, polygons and the filled ones,
  // arcs and circles and the filled ones.
  struct Counts {
    size_t measured, lines, polygons, filledPolygons, arcs, filledArcs;
  };
  struct Text {
    double x, y, angle, height, length;
  };
  struct Case {
    const char* name;
    std::string line, point;
    std::function<void(FakeView&)> set;
    std::u16string message;
    Counts counts;
    std::u16string caption;
    Text text;
  };
  const auto none = [](FakeView&) {};
  // ▲ at the start, ● at the end.
  const auto filledMarkers = [](FakeView& v) {
    v.SetIndex(Id::ComboBox1, 6);
    v.SetIndex(Id::ComboBox2, 7);
  };
  const auto metres = [](FakeView& v) {
    v.SetIndex(Id::RadioGroup2, 1);
    v.SetChecked(Id::CheckBox2, true);
  };
  const auto entity = [](FakeView& v) { v.SetChecked(Id::CheckBox4, true); };
  const auto refused = [](FakeView& v) { v.SetText(Id::Edit7, u"1000.5"); };
  const double r2 = std::sqrt(0.5);
  const Case cases[] = {
      // Two extension lines, the dimension line and two wings at each end.
      {"arrows",
       "0 0 1000 0",
       "500 800",
       none,
       u"",
       {1, 7, 0, 0, 0, 0},
       u"1000",
       {200, 850, 0, 300, 600}},
      // ▲ and ● take 8.75 mm at 1:100, more than the line's 500: both turn inwards, and the
      // dimension line runs 2 mm past each of them.
      {"reversed point markers",
       "0 0 500 0",
       "250 800",
       filledMarkers,
       u"",
       {1, 5, 1, 1, 1, 1},
       u"500",
       {25, 850, 0, 300, 450}},
      // The line runs at 135 degrees, point 2 lies 707 to its left: the dimension line runs
      // through the origin and its text reads at 315 degrees, centred on the origin.
      {"a 135° line in metres",
       "1000 0 0 1000",
       "0 0",
       metres,
       u"",
       {1, 7, 0, 0, 0, 0},
       u"1.414ｍ",
       {-475 * r2, 575 * r2, -45, 300, 1050}},
      // The dimension entity's line and text, the extension lines and the wings beside it.
      {"a dimension entity",
       "0 0 1000 0",
       "500 800",
       entity,
       u"",
       {1, 7, 0, 0, 0, 0},
       u"1000",
       {200, 850, 0, 300, 600}},
      {"a refusal",
       "0 0 1000 0",
       "500 800",
       refused,
       u"矢印の長さを入力して下さい",
       {0, 0, 0, 0, 0, 0},
       u"",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TPicture p = PaneOf(c.line, c.point, c.set);
    EXPECT_EQ(p.message, c.message);
    EXPECT_EQ(Count(p.lines, true), c.counts.measured);
    EXPECT_EQ(Count(p.lines, false), c.counts.lines);
    EXPECT_EQ(p.polygons.size(), c.counts.polygons);
    size_t filled = 0;
    for (const TPicPolygon& g : p.polygons) filled += g.closed && g.filled;
    EXPECT_EQ(filled, c.counts.filledPolygons);
    EXPECT_EQ(p.arcs.size(), c.counts.arcs);
    filled = 0;
    for (const TPicArc& a : p.arcs) filled += a.filled && a.sweep == 360;
    EXPECT_EQ(filled, c.counts.filledArcs);
    EXPECT_TRUE(p.curves.empty() && p.points.empty());
    EXPECT_EQ(p.caption, c.caption);
    if (!c.message.empty()) {
      EXPECT_TRUE(p.texts.empty());
      continue;
    }
    // Drawn in the host's current colour 1, (0, 192, 192).
    EXPECT_EQ(p.colour, (TRgb{0, 192, 192}));
    ASSERT_EQ(p.texts.size(), 1u);
    const TPicText& t = p.texts[0];
    EXPECT_NEAR(t.at.x, c.text.x, 1e-6);
    EXPECT_NEAR(t.at.y, c.text.y, 1e-6);
    EXPECT_NEAR(std::remainder(t.angle - c.text.angle, 360), 0, 1e-6);
    EXPECT_NEAR(t.height, c.text.height, kTol);
    EXPECT_NEAR(t.length, c.text.length, kTol);
    EXPECT_EQ(t.text, c.caption);
    // The drawing's font from its font record.
    EXPECT_EQ(t.font, u"ＭＳ ゴシック");
    // Each character at its cell: half-width ones 1.5 mm apart, the full-width unit 3 mm.
    ASSERT_EQ(t.glyphs.size(), c.caption.size());
    const double a = c.text.angle / 180 * std::acos(-1.0);
    for (size_t i = 0; i < t.glyphs.size(); ++i) {
      EXPECT_EQ(t.glyphs[i].text, c.caption.substr(i, 1));
      const double along = 150.0 * static_cast<double>(i);
      EXPECT_NEAR(t.glyphs[i].at.x, c.text.x + along * std::cos(a), 1e-6) << i;
      EXPECT_NEAR(t.glyphs[i].at.y, c.text.y + along * std::sin(a), 1e-6) << i;
    }
  }
}

// The host's current colour reaches the picture in its parts, red, green and blue.
TEST(PictureModel, TheHostsColourInItsParts) {
  struct Case {
    int col;
    TRgb rgb;
  };
  for (const Case& c : {Case{8, {255, 0, 128}}, Case{110, {192, 128, 64}}, Case{0, {0, 0, 0}}}) {
    TJGdata run;
    run.CurCol = c.col;
    const TRgb rgb = PictureOfRun(run, TRunPlan()).colour;
    EXPECT_EQ(rgb, c.rgb) << c.col << ": " << rgb.r << " " << rgb.g << " " << rgb.b;
  }
}

// Where the point markers of the reversed case stand: the triangle's tip on the start, the circle
// centred on the end; the dimension entity's line stands in record order, after the extension
// lines and before the wings.
TEST(PictureModel, MarkersAndTheDimensionEntityInPlace) {
  const TPicture markers = PaneOf("0 0 500 0", "250 800", [](FakeView& v) {
    v.SetIndex(Id::ComboBox1, 6);  // ▲
    v.SetIndex(Id::ComboBox2, 7);  // ●
  });
  ASSERT_EQ(markers.polygons.size(), 1u);
  ASSERT_EQ(markers.polygons[0].points.size(), 3u);
  EXPECT_NEAR(markers.polygons[0].points[0].x, 0, kTol);
  EXPECT_NEAR(markers.polygons[0].points[0].y, 800, kTol);
  EXPECT_NEAR(markers.polygons[0].points[1].x, -750, kTol);  // pointing inwards from outside
  ASSERT_EQ(markers.arcs.size(), 1u);
  EXPECT_NEAR(markers.arcs[0].centre.x, 500, kTol);
  EXPECT_NEAR(markers.arcs[0].centre.y, 800, kTol);
  EXPECT_NEAR(markers.arcs[0].r, 62.5, kTol);

  const TPicture entity =
      PaneOf("0 0 1000 0", "500 800", [](FakeView& v) { v.SetChecked(Id::CheckBox4, true); });
  ASSERT_EQ(entity.lines.size(), 8u);
  const TPicLine& dim = entity.lines[3];  // after the measured line and two extension lines
  EXPECT_EQ(dim.p1.x, 0);
  EXPECT_EQ(dim.p1.y, 800);
  EXPECT_EQ(dim.p2.x, 1000);
  EXPECT_EQ(dim.p2.y, 800);
}

// Circles and arcs of "ci" records and points of "pt" records become primitives; an arc reads
// counter-clockwise from its start turned by its tilt.
TEST(PictureModel, CirclesArcsAndPointsOfTheRecords) {
  TJGdata run;
  run.ReadTempLine(u"hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100");
  run.S_Init();
  for (const char16_t* r : {u"ci 10 20 5", u"ci 0 0 10 30 120 1 15", u"pt 3 4", u"ci 0 0 0"}) {
    run.SendMem(r);
  }
  TRunPlan plan;
  plan.measured.push_back(TArcSpan{{1, 2}, 3, 0, 90});
  const TPicture p = PictureOfRun(run, plan);
  ASSERT_EQ(p.arcs.size(), 4u);
  EXPECT_TRUE(p.arcs[0].measured);
  EXPECT_EQ(p.arcs[0].sweep, 90);
  EXPECT_FALSE(p.arcs[1].measured);
  EXPECT_EQ(p.arcs[1].centre.x, 10);
  EXPECT_EQ(p.arcs[1].r, 5);
  EXPECT_EQ(p.arcs[1].sweep, 360);
  EXPECT_FALSE(p.arcs[1].filled);
  EXPECT_EQ(p.arcs[2].start, 45);
  EXPECT_EQ(p.arcs[2].sweep, 90);
  // Its ends, where the painters start and end it: at 45 and 135 degrees.
  EXPECT_NEAR(p.arcs[2].from.x, 10 * std::sqrt(0.5), kTol);
  EXPECT_NEAR(p.arcs[2].from.y, 10 * std::sqrt(0.5), kTol);
  EXPECT_NEAR(p.arcs[2].to.x, -10 * std::sqrt(0.5), kTol);
  EXPECT_NEAR(p.arcs[2].to.y, 10 * std::sqrt(0.5), kTol);
  // A circle of radius 0 is read as a circle all the same.
  EXPECT_EQ(p.arcs[3].r, 0);
  ASSERT_EQ(p.points.size(), 1u);
  EXPECT_EQ(p.points[0].x, 3);
  EXPECT_EQ(p.points[0].y, 4);
}

TEST(PictureModel, ExtentCoversWhatIsDrawn) {
  struct Case {
    const char* name;
    TPicture picture;
    TPicBox box;
  };
  const double h = 10 * std::sqrt(0.5);
  // An arc carries its ends, as the picture of a run builds them.
  auto arc = [](double start, double sweep) {
    const auto at = [](double degrees) {
      const double a = degrees * std::numbers::pi / 180;
      return TPreviewPoint{10 * std::cos(a), 10 * std::sin(a)};
    };
    TPicture p;
    p.arcs.push_back({{0, 0}, 10, start, sweep, false, false, at(start), at(start + sweep)});
    return p;
  };
  TPicture text;
  text.texts.push_back({{5, 5}, 90, 2, 8, u"ab", u"", {}});
  TPicture refused;
  refused.message = u"x";
  refused.lines.push_back({{0, 0}, {1, 1}});
  const Case cases[] = {
      {"a quarter arc over the top", arc(45, 90), {-h, h, h, 10}},
      {"an arc across 0 degrees", arc(-30, 60), {10 * std::cos(0.5236), -5, 10, 5}},
      {"a whole circle", arc(0, 360), {-10, -10, 10, 10}},
      {"a text reading up", text, {3, 5, 5, 13}},
      {"a message has no extent", refused, {1, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TPicBox b = Extent(c.picture);
    if (c.box.x1 > c.box.x2) {
      EXPECT_TRUE(b.Empty());
      continue;
    }
    EXPECT_NEAR(b.x1, c.box.x1, 1e-3);
    EXPECT_NEAR(b.y1, c.box.y1, 1e-3);
    EXPECT_NEAR(b.x2, c.box.x2, 1e-3);
    EXPECT_NEAR(b.y2, c.box.y2, 1e-3);
  }
}

// Fitting keeps the aspect ratio, centres the extent with its margin, turns y down and scales
// sizes; angles stay.
TEST(PictureModel, FittedOntoAPane) {
  TPicture p;
  p.lines.push_back({{0, 0}, {1000, 500}});
  p.arcs.push_back({{500, 250}, 10, 0, 90, false, false, {510, 250}, {500, 260}});
  p.texts.push_back({{100, 100}, 30, 20, 80, u"A", u"", {{{100, 100}, u"A"}}});
  // The extent is the line's, 1000 × 500 with a margin of 80: 1160 across into 290 pixels.
  const TPicture f = Fitted(p, 290, 400);
  const double k = 0.25;
  const auto x = [&](double v) { return 145 + (v - 500) * k; };
  const auto y = [&](double v) { return 200 - (v - 250) * k; };
  EXPECT_NEAR(f.lines[0].p1.x, x(0), kTol);
  EXPECT_NEAR(f.lines[0].p1.y, y(0), kTol);
  EXPECT_NEAR(f.lines[0].p2.x, x(1000), kTol);
  EXPECT_NEAR(f.lines[0].p2.y, y(500), kTol);
  EXPECT_LT(f.lines[0].p2.y, f.lines[0].p1.y);  // up in the drawing is up on the screen
  EXPECT_NEAR(f.arcs[0].r, 2.5, kTol);
  EXPECT_EQ(f.arcs[0].start, 0);
  EXPECT_EQ(f.arcs[0].sweep, 90);
  EXPECT_NEAR(f.arcs[0].centre.y, y(250), kTol);
  EXPECT_NEAR(f.arcs[0].from.x, x(510), kTol);
  EXPECT_NEAR(f.arcs[0].to.y, y(260), kTol);
  EXPECT_NEAR(f.texts[0].height, 5, kTol);
  EXPECT_NEAR(f.texts[0].length, 20, kTol);
  EXPECT_EQ(f.texts[0].angle, 30);
  EXPECT_NEAR(f.texts[0].glyphs[0].at.x, x(100), kTol);
  EXPECT_NEAR(f.texts[0].glyphs[0].at.y, y(100), kTol);
  // Nothing to fit: the picture as it is.
  TPicture message;
  message.message = u"m";
  EXPECT_EQ(Fitted(message, 290, 400).message, u"m");
}

}  // namespace
