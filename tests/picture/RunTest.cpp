// The preview of whole runs: the dialog's logic writes the exchange file, the preview reads the
// host's input and the written records back, and the picture must hold the dimension the rules
// give (expected coordinates are computed here from those rules, not taken from the output).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Svg.h"
#include "svg/Svg.h"
#include "tool/Harness.h"

namespace {

struct Seg {
  double x1, y1, x2, y2;
};
struct Pt {
  double x, y;
};

constexpr double kTol = 1e-6;

Pt Polar(Pt from, double length, double deg) {
  const double a = deg / 180 * std::numbers::pi;
  return {from.x + length * std::cos(a), from.y + length * std::sin(a)};
}

std::string Scales(int scale) {
  std::string r = "hs";
  for (int i = 0; i < 16; ++i) r += " " + std::to_string(scale);
  return r;
}

// The host's exchange file: scale 100 everywhere, colour 5, text type No1, the line and point 2.
std::vector<std::string> HostFile(Pt p1, Pt p2, Pt p) {
  char line[128], point[96];
  std::snprintf(line, sizeof line, "%.17g %.17g %.17g %.17g", p1.x, p1.y, p2.x, p2.y);
  std::snprintf(point, sizeof point, "hp2 %.17g %.17g", p.x, p.y);
  return {Scales(100), "lg0", "ly0", "lc5", "lt1", "cn1", point, line};
}

// Runs the dialog with the given control changes and returns the picture of the run, drawn from
// the run's own exchange object.
template <typename F>
std::string PreviewOfRun(const std::vector<std::string>& host, F&& settings) {
  Harness h;
  h.Host(host);
  h.form.KeepJG = true;
  h.Show();
  h.view.controls[TControlId::ComboBox3].index = 1;  // text type No1
  settings(h.view);
  h.Ok();
  EXPECT_TRUE(h.view.messages.empty());
  EXPECT_NE(h.form.KeptJG, nullptr);
  return h.form.KeptJG ? PictureSvg(PictureOfRun(*h.form.KeptJG, h.form.RunPlan)) : std::string();
}

// The lines of the picture in drawing coordinates (y up again); the measured line separately.
std::vector<Seg> Lines(const std::string& svg, bool measured) {
  std::vector<Seg> out;
  for (const SvgElement& e : SvgElements(svg, "line")) {
    if ((e.attr.count("class") > 0) != measured) continue;
    out.push_back(
        {SvgNumber(e, "x1"), -SvgNumber(e, "y1"), SvgNumber(e, "x2"), -SvgNumber(e, "y2")});
  }
  return out;
}

void ExpectSegs(const std::vector<Seg>& actual, const std::vector<Seg>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].x1, expected[i].x1, kTol) << "line " << i;
    EXPECT_NEAR(actual[i].y1, expected[i].y1, kTol) << "line " << i;
    EXPECT_NEAR(actual[i].x2, expected[i].x2, kTol) << "line " << i;
    EXPECT_NEAR(actual[i].y2, expected[i].y2, kTol) << "line " << i;
  }
}

// The one value text: base point, direction in degrees (counter-clockwise), height, length.
struct Text {
  Pt at;
  double deg, height, length;
  std::string st;
};

void ExpectText(const std::string& svg, const Text& expected) {
  const std::vector<SvgElement> texts = SvgElements(svg, "text");
  ASSERT_EQ(texts.size(), 1u);
  const SvgElement& t = texts[0];
  EXPECT_NEAR(SvgNumber(t, "x"), expected.at.x, kTol);
  EXPECT_NEAR(-SvgNumber(t, "y"), expected.at.y, kTol);
  // rotate(angle cx cy) about the base point, clockwise on screen.
  const std::vector<double> rotate = SvgNumbers(t.attr.at("transform"));
  ASSERT_EQ(rotate.size(), 3u);
  EXPECT_NEAR(std::remainder(-rotate[0] - expected.deg, 360.0), 0, kTol);
  EXPECT_NEAR(rotate[1], expected.at.x, kTol);
  EXPECT_NEAR(-rotate[2], expected.at.y, kTol);
  EXPECT_NEAR(SvgNumber(t, "font-size"), expected.height, kTol);
  EXPECT_NEAR(SvgNumber(t, "textLength"), expected.length, kTol);
  EXPECT_EQ(t.content, expected.st);
}

// Line arrows of 3 mm at 15 degrees and scale 100: the wings of an end whose marker angle is K.
std::vector<Seg> Wings(Pt tip, double k) {
  const Pt a = Polar(tip, 300, k + 180 + 15), b = Polar(tip, 300, k + 180 - 15);
  return {{tip.x, tip.y, a.x, a.y}, {tip.x, tip.y, b.x, b.y}};
}

void ExpectPolygons(const std::string& svg, const std::vector<std::vector<Pt>>& expected) {
  const std::vector<SvgElement> polygons = SvgElements(svg, "polygon");
  ASSERT_EQ(polygons.size(), expected.size());
  for (size_t m = 0; m < polygons.size(); ++m) {
    const std::vector<double> p = SvgNumbers(polygons[m].attr.at("points"));
    ASSERT_EQ(p.size(), 2 * expected[m].size());
    for (size_t i = 0; i < expected[m].size(); ++i) {
      EXPECT_NEAR(p[2 * i], expected[m][i].x, kTol) << "polygon " << m << " corner " << i;
      EXPECT_NEAR(-p[2 * i + 1], expected[m][i].y, kTol) << "polygon " << m << " corner " << i;
    }
  }
}

TEST(PreviewRun, WorkedExampleWithLineArrows) {
  const std::string svg = PreviewOfRun(HostFile({0, 0}, {1000, 0}, {500, 800}), [](FakeView&) {});

  ExpectSegs(Lines(svg, true), {{0, 0, 1000, 0}});
  std::vector<Seg> expected = {{0, 200, 0, 1000}, {1000, 200, 1000, 1000}, {0, 800, 1000, 800}};
  for (const Seg& w : Wings({0, 800}, 180)) expected.push_back(w);
  for (const Seg& w : Wings({1000, 800}, 0)) expected.push_back(w);
  ExpectSegs(Lines(svg, false), expected);
  EXPECT_NEAR(expected[3].x2, 289.7777478867205, kTol);  // the wing end the rules quote
  EXPECT_NEAR(expected[3].y2, 877.6457135307562, kTol);
  // "1000": four half-width characters of width 3 mm, 3 mm high, at scale 100.
  ExpectText(svg, {{200, 850}, 0, 300, 600, "1000"});
  // Drawn in colour 5 (192, 0, 192); the measured line in grey.
  EXPECT_NE(svg.find("stroke=\"#c000c0\""), std::string::npos);
  EXPECT_NE(svg.find("stroke=\"#808080\""), std::string::npos);
  EXPECT_TRUE(SvgElements(svg, "polygon").empty());
}

TEST(PreviewRun, ReversedTriangleMarkersOnAShortLine) {
  const std::string svg = PreviewOfRun(HostFile({0, 0}, {500, 0}, {250, 800}), [](FakeView& v) {
    v.controls[TControlId::ComboBox1].index = 1;  // △ at both ends: 750 of room each
    v.controls[TControlId::ComboBox2].index = 1;
  });

  // The dimension line runs 200 (2 mm) past each reversed marker.
  ExpectSegs(Lines(svg, false), {{0, 200, 0, 1000},
                                 {500, 200, 500, 1000},
                                 {0, 800, 500, 800},
                                 {0, 800, -200, 800},
                                 {500, 800, 700, 800}});
  // Reversed, each triangle sits outside its end and points inwards: tip on the end, base
  // 7.5 mm × 100 behind it, 1.875 mm × 100 to either side.
  ExpectPolygons(
      svg, {{{0, 800}, {-750, 987.5}, {-750, 612.5}}, {{500, 800}, {1250, 612.5}, {1250, 987.5}}});
  ExpectText(svg, {{25, 850}, 0, 300, 450, "500"});
}

TEST(PreviewRun, LineAt135DegreesWithTheValueInMetres) {
  // The line runs from P1 up-left to P2; point 2 lies 800 to its left, halfway along.
  const Pt p1{1000, 0}, p2{0, 1000};
  const double len = std::hypot(p2.x - p1.x, p2.y - p1.y);
  const double left = 135 + 90;  // the left of the direction 135°
  const Pt p = Polar(Polar(p1, len / 2, 135), 800, left);
  const std::string svg = PreviewOfRun(HostFile(p1, p2, p), [](FakeView& v) {
    v.controls[TControlId::RadioGroup2].index = 1;     // metres
    v.controls[TControlId::CheckBox2].checked = true;  // with the unit
  });

  const Pt d1 = Polar(p1, 800, left), d2 = Polar(p2, 800, left);
  const Pt e1a = Polar(p1, 200, left), e1b = Polar(p1, 1000, left);
  const Pt e2a = Polar(p2, 200, left), e2b = Polar(p2, 1000, left);
  std::vector<Seg> expected = {
      {e1a.x, e1a.y, e1b.x, e1b.y}, {e2a.x, e2a.y, e2b.x, e2b.y}, {d1.x, d1.y, d2.x, d2.y}};
  for (const Seg& w : Wings(d1, 315)) expected.push_back(w);
  for (const Seg& w : Wings(d2, 135)) expected.push_back(w);
  ExpectSegs(Lines(svg, false), expected);
  ExpectSegs(Lines(svg, true), {{p1.x, p1.y, p2.x, p2.y}});

  // 1.414 m (1414.2135… mm at three decimals), then the full-width unit: five half-width
  // characters and one full-width one, 10.5 mm long. The text reads at 315°, so its start lies
  // half that length back along 315° and 0.5 mm to its left from the middle of the line.
  const double length = (5 * 1.5 + 3) * 100;
  const Pt mid{(d1.x + d2.x) / 2, (d1.y + d2.y) / 2};
  const Pt start = Polar(Polar(mid, -length / 2, 315), 50, 315 + 90);
  ExpectText(svg, {start, 315, 300, length, "1.414\xEF\xBD\x8D"});
}

}  // namespace
