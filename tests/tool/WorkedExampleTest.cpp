// The dimension of a 1000-long horizontal line at 1:100 with the dialog's defaults and text
// type No1, every record in order; and the same with a 500-long line, whose markers turn
// inwards with an extension of the dimension line.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Harness.h"
#include "HostFile.h"

namespace {

using LD = long double;

// A wing or extension end: `from` plus `len` in the direction `degrees` (full-precision pi).
std::u16string LineTo(double fx, double fy, LD len, LD degrees) {
  const LD rad = degrees / 180 * std::numbers::pi_v<LD>;
  return FloatToText(fx) + u" " + FloatToText(fy) + u" " +
         FloatToText(static_cast<double>(fx + len * std::cos(rad))) + u" " +
         FloatToText(static_cast<double>(fy + len * std::sin(rad)));
}

// The four numbers of a line record.
std::vector<double> Numbers(const std::u16string& record) {
  std::vector<double> v;
  size_t start = 0;
  while (start <= record.size()) {
    size_t end = record.find(u' ', start);
    if (end == std::u16string::npos) end = record.size();
    v.push_back(TextToFloat(record.substr(start, end - start)));
    start = end + 1;
  }
  return v;
}

void ExpectLine(const std::u16string& record, std::vector<double> expected) {
  const std::vector<double> got = Numbers(record);
  ASSERT_EQ(got.size(), expected.size()) << std::string(record.begin(), record.end());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-9);
}

std::vector<std::u16string> RunExample(const std::string& line, const std::string& point) {
  Harness h;
  h.Host(HostFile(line, point));
  h.Show();
  h.view.SetIndex(TControlId::ComboBox3, 1);
  h.Ok();
  EXPECT_TRUE(h.view.messages.empty());
  return h.Output();
}

TEST(WorkedExample, ThousandLongLine) {
  const std::vector<std::u16string> out = RunExample("0 0 1000 0", "500 800");
  // The start marker points away from D2: the direction of (-1000, 0), which the geometry
  // helper gives with its 15-digit pi as 180.00000000000017; the end marker points at 0.
  const double kStart = VectorAngleDeg(-1000, 0);
  ASSERT_NEAR(kStart, 180, 1e-12);
  const std::vector<std::u16string> expected = {
      u"lg0", u"ly0", u"lc1", u"pn1", u"lt1", u"lw1", u"cn\"$ＭＳ ゴシック",
      // Extension lines from the gap G = 200 to F = 200 past the dimension line.
      u"z3", u"0 200 0 1000", u"z3", u"1000 200 1000 1000",
      // The dimension line through the indicated point, then the value: T = (200, 850).
      u"z3", u"0 800 1000 800", u"cn1", u"cc0", u"z3", u"cs 200 850 10 0 \"1000",
      // Wings of 3 mm × 100 at ±15° from K + 180.
      u"z3", LineTo(0, 800, 300, kStart + 180.0L + 15), u"z3",
      LineTo(0, 800, 300, kStart + 180.0L - 15), u"z3", LineTo(1000, 800, 300, 180 + 15), u"z3",
      LineTo(1000, 800, 300, 180 - 15),
      // The host's own text type back.
      u"cn3"};
  EXPECT_EQ(out, expected);
  // The wing ends the worked example states.
  ASSERT_EQ(out.size(), expected.size());
  ExpectLine(out[18], {0, 800, 289.7777478867205, 877.6457135307562});
  ExpectLine(out[20], {0, 800, 289.7777478867205, 722.3542864692438});
  ExpectLine(out[22], {1000, 800, 710.2222521132795, 722.3542864692438});
  ExpectLine(out[24], {1000, 800, 710.2222521132795, 877.6457135307562});
}

TEST(WorkedExample, FiveHundredLongLineReversesTheMarkers) {
  const std::vector<std::u16string> out = RunExample("0 0 500 0", "500 800");
  // Reversed: K = direction + 180, brought below 360; at the start 1.7e-13 rather than 0.
  const double kStart = static_cast<double>(static_cast<LD>(VectorAngleDeg(-500, 0)) + 180 - 360);
  ASSERT_NEAR(kStart, 0, 1e-12);
  const std::vector<std::u16string> expected = {
      u"lg0", u"ly0", u"lc1", u"pn1", u"lt1", u"lw1", u"cn\"$ＭＳ ゴシック", u"z3", u"0 200 0 1000",
      u"z3", u"500 200 500 1000", u"z3", u"0 800 500 800", u"cn1", u"cc0",
      // "500" measures 4.5, so T.x = 250 - 225.
      u"z3", u"cs 25 850 10 0 \"500",
      // The start: RevOver 2 × 100 outwards, then the wings pointing inwards.
      u"z3", LineTo(0, 800, 200, kStart + 180.0L), u"z3", LineTo(0, 800, 300, kStart + 180.0L + 15),
      u"z3", LineTo(0, 800, 300, kStart + 180.0L - 15),
      // The end: K = 0 + 180.
      u"z3", LineTo(500, 800, 200, 360), u"z3", LineTo(500, 800, 300, 360 + 15), u"z3",
      LineTo(500, 800, 300, 360 - 15), u"cn3"};
  EXPECT_EQ(out, expected);
  ASSERT_EQ(out.size(), expected.size());
  // As the worked example states: an extension to (-200, 800), wings to (-289.78, 722.35) and
  // (-289.78, 877.65).
  ExpectLine(out[18], {0, 800, -200, 800});
  ExpectLine(out[20], {0, 800, -289.7777478867205, 722.3542864692438});
  ExpectLine(out[22], {0, 800, -289.7777478867205, 877.6457135307562});
}

}  // namespace
