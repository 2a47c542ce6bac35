// The arc-length dimension as one table: each case picks an arc and a point 2, changes the dialog
// when it needs to, and lists every record of the run in order. The expected records were worked
// out by hand from the geometry (the derivation stands beside each case) and checked with an
// independent 40-digit calculation; numbers are compared within 1e-9, since the last digits carry
// the geometry helpers' 15-digit pi and noise such as 6E-17 where the exact value is 0. Codes and
// value texts are compared exactly.
//
// Every case runs at 1:100 with the dialog's defaults and text type No1 (W 3, D 0): gap and
// overshoot 200, text 50 from the arc, arrows of 300 at ±15° whose room is 289.78 each. The
// value "⌒" + 8 half-width characters measures 3 + 8 × 1.5 = 15 mm, so it starts 750 before the
// middle of the dimension arc.
#include <gtest/gtest.h>

#include <cmath>

#include "Harness.h"
#include "HostFile.h"
#include "helpers/platform/Platform.h"

namespace {

using Id = TControlId;

struct ArcCase {
  const char* name;
  std::string arc, point;
  std::vector<std::string> beforeArc;
  std::string scales;  // empty: every group at 100
  void (*settings)(FakeView& v);
  std::vector<std::u16string> records;  // between the attributes and the closing "cn3"
};

void PrintTo(const ArcCase& c, std::ostream* os) {
  *os << c.name;
}

void Defaults(FakeView&) {}

// Both markers "●" (kind 7), room 1.25 × 100 each.
void Dots(FakeView& v) {
  v.SetIndex(Id::ComboBox1, 7);
  v.SetIndex(Id::ComboBox2, 7);
}

// "△" (kind 1) at the start, "▲" (kind 6) at the end, room 750 each.
void Triangles(FakeView& v) {
  v.SetIndex(Id::ComboBox1, 1);
  v.SetIndex(Id::ComboBox2, 6);
}

// The quarter of radius 1000 about (0, 0) from 0° to 90° and point 2 at (900, 1200), rd = 1500:
// the records of QuarterOutside. L = 1000 × π/2 = 1570.796. A sweep of 90 is not below 90, so
// radial extension lines from r + 200 to rd + 200. The middle 1500 (cos 45°, sin 45°) =
// (1060.66, 1060.66); the tangent there runs at 135°, so the text reads at U = 315 and starts at
// the middle + (-750, 50) turned by 315° = (-494.97, 565.69). The markers point along the
// tangent outwards, K = 0 - 90 = 270 at D1 and 90 + 90 = 180 at D2; wings at K + 180 ± 15.
const std::vector<std::u16string> kQuarterOutside = {
    u"z3",  u"1200 0 1700 0",
    u"z3",  u"0 1200 0 1700",
    u"z3",  u"ci 0 0 1500 0 90 1 0",
    u"cn1", u"cc0",
    u"z3",  u"cs 565.685424949238 1626.34559672906 7.07106781186548 -7.07106781186548 \"⌒1570.796",
    u"z3",  u"1500 0 1422.35428646924 289.77774788672",
    u"z3",  u"1500 0 1577.64571353076 289.77774788672",
    u"z3",  u"0 1500 289.77774788672 1577.64571353076",
    u"z3",  u"0 1500 289.77774788672 1422.35428646924",
};

const std::vector<ArcCase>& Cases() {
  static const std::vector<ArcCase> cases = {
      {"QuarterOutside", "ci 0 0 1000 0 90 1 0", "900 1200", {}, "", Defaults, kQuarterOutside},
      // A dimension entity is never written for an arc: the same records.
      {"DimensionEntityIsNotUsed",
       "ci 0 0 1000 0 90 1 0",
       "900 1200",
       {},
       "",
       [](FakeView& v) { v.SetChecked(Id::CheckBox4, true); },
       kQuarterOutside},
      // Point 2 at (300, 400), rd = 500: the extension lines run inwards, from r - 200 = 800 to
      // rd - 200 = 300. Middle (353.55, 353.55); the text as outside, T = middle + (-494.97,
      // 565.69). The dimension arc is 500 × π/2 = 785.4 long: the arrows fit.
      {"QuarterInside",
       "ci 0 0 1000 0 90 1 0",
       "300 400",
       {},
       "",
       Defaults,
       {u"z3", u"800 0 300 0", u"z3", u"0 800 0 300", u"z3", u"ci 0 0 500 0 90 1 0", u"cn1", u"cc0",
        u"z3",
        u"cs -141.42135623731 919.238815542512 7.07106781186548 -7.07106781186548 \"⌒1570.796",
        u"z3", u"500 0 422.354286469244 289.77774788672", u"z3",
        u"500 0 577.645713530756 289.77774788672", u"z3", u"0 500 289.77774788672 577.645713530756",
        u"z3", u"0 500 289.77774788672 422.354286469244"}},
      // From 300° across 0° to 60° (sweep 120, radial) about (100, 200), r 1000, point 2 at
      // (1400, 200): rd = 1300. The start end is (100 + 500, 200 - 866.03); its extension line
      // runs along 300° from radius 1200 to 1500. L = 1000 × 2π/3 = 2094.395. The middle lies at
      // 360° = (1400, 200), the tangent at 90°: the text reads upwards (U = 90) with its foot
      // towards the centre, so it stands outside, its top 50 from the arc: its base line 50 +
      // 300 right of the middle, T = (1400 + 350, 200 - 750). "●" markers at 1300 (cos 300°,
      // sin 300°) pointing at 210° and at 60° pointing at 420 + 90 = 510, that is 150°.
      {"AcrossZero",
       "ci 100 200 1000 300 60 1 0",
       "1400 200",
       {},
       "",
       Dots,
       {u"z3", u"700 -839.230484541326 850 -1099.03810567666", u"z3",
        u"700 1239.23048454133 850 1499.03810567666", u"z3", u"ci 100 200 1300 300 60 1 0", u"cn1",
        u"cc0", u"z3", u"cs 1750 -550 0 10 \"⌒2094.395", u"z3", u"pt 750 -925.83302491977 1 210 7",
        u"z3", u"pt 750 1325.83302491977 1 150 7"}},
      // A flat arc of radius 5000 about (0, -5000) from 88° to 92° (sweep 4, bisector 90°),
      // point 2 at (0, 800): rd = 5800. The extension lines are vertical, through the ends
      // (±174.50, -3.05) (h = 5000 sin 2° = 174.50 from the bisector, c = 5000 cos 2° =
      // 4996.95 along it); they meet the circle of 5800 at q = √(5800² - h²) = 5797.37, that is
      // 800.42 above the ends, at angles 90 ∓ asin(h / 5800) = 90 ∓ 1.724°. L = 5000 × 4° =
      // 349.066; the dimension arc is 5800 × 3.448° = 349.06 long, less than the two arrows'
      // 579.56: the arrows turn inwards (K = 180 - 1.724 and 1.724) and the arc continues past
      // each by 200 / 5800 rad = 1.9757°. "⌒349.066" measures 13.5 mm: T = (0 - 675, 800 + 50).
      {"LongThinReversed",
       "ci 0 -5000 5000 88 92 1 0",
       "0 800",
       {},
       "",
       Defaults,
       {u"z3",  u"174.497483512505 196.954135095479 174.497483512505 997.374459895428",
        u"z3",  u"-174.497483512505 196.954135095479 -174.497483512505 997.374459895428",
        u"z3",  u"ci 0 -5000 5800 88.2759520277889 91.7240479722111 1 0",
        u"cn1", u"cc0",
        u"z3",  u"cs -675 850 10 0 \"⌒349.066",
        u"z3",  u"ci 0 -5000 5800 86.300235492855 88.2759520277889 1 0",
        u"z3",  u"174.497483512505 797.374459895428 466.48008631615 866.26683726774",
        u"z3",  u"174.497483512505 797.374459895428 461.808023689719 711.045707425132",
        u"z3",  u"ci 0 -5000 5800 91.7240479722111 93.699764507145 1 0",
        u"z3",  u"-174.497483512505 797.374459895428 -461.808023689719 711.045707425132",
        u"z3",  u"-174.497483512505 797.374459895428 -466.48008631615 866.26683726774"}},
      // The arc lies in group 1 at 1:50 while group 0 (1:100) is current: centre (100, 50) and
      // radius 500 are doubled to (200, 100) and 1000. Point 2 (1100, 1300) is (900, 1200) from
      // the centre: QuarterOutside moved by (200, 100).
      {"OtherGroupScale",
       "ci 100 50 500 0 90 1 0",
       "1100 1300",
       {"lg1"},
       "100 50 100 100 100 100 100 100 100 100 100 100 100 100 100 100",
       Defaults,
       {u"z3", u"1400 100 1900 100", u"z3", u"200 1300 200 1800", u"z3",
        u"ci 200 100 1500 0 90 1 0", u"cn1", u"cc0", u"z3",
        u"cs 765.685424949238 1726.34559672906 7.07106781186548 -7.07106781186548 \"⌒1570.796",
        u"z3", u"1700 100 1622.35428646924 389.77774788672", u"z3",
        u"1700 100 1777.64571353076 389.77774788672", u"z3",
        u"200 1600 489.77774788672 1677.64571353076", u"z3",
        u"200 1600 489.77774788672 1522.35428646924"}},
      // From 60° to 120° (sweep 60, below 90): the extension lines are vertical, parallel to the
      // bisector, through the ends (±500, 866.03). Point 2 (0, 1300): they meet the circle of
      // 1300 at (±500, 1200) (5-12-13), 333.97 above the ends, so they run from 866.03 + 200 to
      // 1200 + 200. The dimension arc spans 90 ∓ atan(5/12) = 67.380° to 112.620°; its middle
      // is (0, 1300), where the tangent runs at 180°: U = 0, T = (-750, 1350). L = 1000 × π/3.
      // The arrows at (500, 1200) point at 67.38 - 90 = 337.38°, at (-500, 1200) at 202.62°.
      {"ParallelOutside",
       "ci 0 0 1000 60 120 1 0",
       "0 1300",
       {},
       "",
       Defaults,
       {u"z3", u"500 1066.02540378444 500 1400", u"z3", u"-500 1066.02540378444 -500 1400", u"z3",
        u"ci 0 0 1300 67.3801350519596 112.61986494804 1 0", u"cn1", u"cc0", u"z3",
        u"cs -750 1350 10 0 \"⌒1047.198", u"z3", u"500 1200 202.649112131198 1239.78001362035",
        u"z3", u"500 1200 262.376584077933 1383.12594629251", u"z3",
        u"-500 1200 -262.376584077933 1383.12594629251", u"z3",
        u"-500 1200 -202.649112131198 1239.78001362035"}},
      // The same arc with point 2 at (0, 600): the vertical lines meet the circle of 600 at
      // (±500, √110000 = 331.66), below the ends, so they run down from 866.03 - 200 to
      // 331.66 - 200. The dimension arc spans 90 ∓ atan(500 / 331.66) = 33.557° to 146.443°.
      {"ParallelInside",
       "ci 0 0 1000 60 120 1 0",
       "0 600",
       {},
       "",
       Defaults,
       {u"z3", u"500 666.025403784439 500 131.66247903554", u"z3",
        u"-500 666.025403784439 -500 131.66247903554", u"z3",
        u"ci 0 0 600 33.5573097619207 146.442690238079 1 0", u"cn1", u"cc0", u"z3",
        u"cs -750 650 10 0 \"⌒1047.198", u"z3",
        u"500 331.66247903554 275.114561668627 530.22365254765", u"z3",
        u"500 331.66247903554 404.524084219888 616.064218667964", u"z3",
        u"-500 331.66247903554 -404.524084219888 616.064218667964", u"z3",
        u"-500 331.66247903554 -275.114561668627 530.22365254765"}},
      // Point 2 at (0, 400): the vertical lines lie 500 from the centre and miss the circle of
      // 400, so both become radial, from 1000 - 200 down to 400 - 200 along 60° and 120°, and the
      // dimension arc keeps 60° to 120°. It is 400 × π/3 = 418.88 long: the arrows turn, and the
      // arc continues by 200 / 400 rad = 28.648° past each end.
      {"ParallelMissesTheCircle",
       "ci 0 0 1000 60 120 1 0",
       "0 400",
       {},
       "",
       Defaults,
       {u"z3",  u"400 692.820323027551 100 173.205080756888",
        u"z3",  u"-400 692.820323027551 -100 173.205080756888",
        u"z3",  u"ci 0 0 400 60 120 1 0",
        u"cn1", u"cc0",
        u"z3",  u"cs -750 450 10 0 \"⌒1047.198",
        u"z3",  u"ci 0 0 400 31.3521102434588 60 1 0",
        u"z3",  u"200 346.410161513775 489.77774788672 268.764447983019",
        u"z3",  u"200 346.410161513775 412.132034355964 134.278127157811",
        u"z3",  u"ci 0 0 400 120 148.647889756541 1 0",
        u"z3",  u"-200 346.410161513775 -412.132034355964 134.278127157811",
        u"z3",  u"-200 346.410161513775 -489.77774788672 268.764447983019"}},
      // From 0° to 270° (sweep 270), point 2 at (-750, 1000): rd = 1250, radial lines from 1200 to
      // 1450. L = 1000 × 3π/2 = 4712.389. The middle at 135°, the tangent at 225°: U = 45, T =
      // 1250 (cos 135°, sin 135°) + (-750, 50) turned by 45°. "△" points at 270°, "▲" at 360 =
      // 0°; their 750 + 750 fit on 1250 × 3π/2.
      {"AboveHalfTurn",
       "ci 0 0 1000 0 270 1 0",
       "-750 1000",
       {},
       "",
       Triangles,
       {u"z3", u"1200 0 1450 0", u"z3", u"0 -1200 0 -1450", u"z3", u"ci 0 0 1250 0 270 1 0", u"cn1",
        u"cc0", u"z3",
        u"cs -1449.56890143242 388.908729652601 7.07106781186548 7.07106781186548 \"⌒4712.389",
        u"z3", u"pt 1250 0 1 270 1", u"z3", u"pt 0 -1250 1 0 6"}},
      // Point 2 at (0, 1100) on the same arc: 100 from it, within the gap of 200, so no
      // extension lines at all.
      {"WithinTheGap",
       "ci 0 0 1000 0 270 1 0",
       "0 1100",
       {},
       "",
       Defaults,
       {u"z3", u"ci 0 0 1100 0 270 1 0", u"cn1", u"cc0", u"z3",
        u"cs -1343.50288425444 282.842712474619 7.07106781186548 7.07106781186548 \"⌒4712.389",
        u"z3", u"1100 0 1022.35428646924 289.77774788672", u"z3",
        u"1100 0 1177.64571353076 289.77774788672", u"z3",
        u"0 -1100 -289.77774788672 -1177.64571353076", u"z3",
        u"0 -1100 -289.77774788672 -1022.35428646924"}},
      // A tilt of 30 turns the quarter to 30°..120°; the dimension arc keeps the record's 0 and 90
      // with the same tilt. Point 2 (0, 1500): the lines run along 30° and 120° from 1200 to
      // 1700; the middle at 75°, the tangent at 165°: U = 345.
      {"Tilted",
       "ci 0 0 1000 0 90 1 30",
       "0 1500",
       {},
       "",
       Defaults,
       {u"z3", u"1039.23048454133 600 1472.24318643355 850", u"z3",
        u"-600 1039.23048454133 -850 1472.24318643355", u"z3", u"ci 0 0 1500 0 90 1 30", u"cn1",
        u"cc0", u"z3",
        u"cs -323.274849807894 1691.29931457495 9.65925826289068 -2.58819045102521 \"⌒1570.796",
        u"z3", u"1299.03810567666 750 1086.90607132069 962.132034355964", u"z3",
        u"1299.03810567666 750 1221.3923921459 1039.77774788672", u"z3",
        u"-750 1299.03810567666 -537.867965644036 1511.17014003262", u"z3",
        u"-750 1299.03810567666 -460.22225211328 1376.68381920741"}},
  };
  return cases;
}

// A field that reads as a number: digits, a sign, a point, an exponent.
bool IsNumber(std::u16string_view field) {
  if (field.empty()) return false;
  for (const char16_t c : field) {
    if (!((c >= u'0' && c <= u'9') || c == u'-' || c == u'+' || c == u'.' || c == u'E')) {
      return false;
    }
  }
  return true;
}

std::vector<std::u16string> Fields(std::u16string_view record) {
  std::vector<std::u16string> fields;
  size_t start = 0;
  while (start <= record.size()) {
    const size_t end = std::min(record.find(u' ', start), record.size());
    fields.emplace_back(record.substr(start, end - start));
    start = end + 1;
  }
  return fields;
}

// Numbers within 1e-9, every other field and the text after the quote exactly.
bool SameRecord(const std::u16string& got, const std::u16string& want) {
  const size_t gq = got.find(u'"'), wq = want.find(u'"');
  if ((gq == got.npos) != (wq == want.npos)) return false;
  if (wq != want.npos && got.substr(gq) != want.substr(wq)) return false;
  const std::vector<std::u16string> g = Fields(std::u16string_view(got).substr(0, gq));
  const std::vector<std::u16string> w = Fields(std::u16string_view(want).substr(0, wq));
  if (g.size() != w.size()) return false;
  for (size_t i = 0; i < g.size(); ++i) {
    if (IsNumber(w[i]) && IsNumber(g[i])) {
      if (std::fabs(TextToFloat(g[i]) - TextToFloat(w[i])) > 1e-9) return false;
    } else if (g[i] != w[i]) {
      return false;
    }
  }
  return true;
}

class ArcDimension : public testing::TestWithParam<ArcCase> {};

TEST_P(ArcDimension, WritesTheHandComputedRecords) {
  const ArcCase& c = GetParam();
  Harness h(TSelection::Arc);
  h.Host(c.scales.empty() ? ArcHostFile(c.arc, c.point, c.beforeArc)
                          : ArcHostFile(c.arc, c.point, c.beforeArc, c.scales));
  h.Show();
  h.view.SetIndex(Id::ComboBox3, 1);
  c.settings(h.view);
  h.Ok();
  ASSERT_TRUE(h.view.messages.empty());

  // The host's current attributes first, its own text type No3 last.
  std::vector<std::u16string> want = {
      u"lg0", u"ly0", u"lc1", u"pn1", u"lt1", u"lw1", u"cn\"$ＭＳ ゴシック"};
  want.insert(want.end(), c.records.begin(), c.records.end());
  want.push_back(u"cn3");
  const std::vector<std::u16string> out = h.Output();
  ASSERT_EQ(out.size(), want.size());
  for (size_t i = 0; i < out.size(); ++i) {
    EXPECT_TRUE(SameRecord(out[i], want[i]))
        << "record " << i << ": " << EncodeUtf8(out[i]) << ", expected " << EncodeUtf8(want[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(Generator, ArcDimension, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<ArcCase>& i) { return i.param.name; });

}  // namespace
