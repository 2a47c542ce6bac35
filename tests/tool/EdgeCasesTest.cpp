// The generator's edge cases as one table: each case changes the picked line, the indicated
// point, the scales or the dialog, and names records that must appear in order. A record that
// starts with "~" is compared number by number within 1e-9, for values whose last digits carry
// the geometry helpers' 15-digit pi.
#include <gtest/gtest.h>

#include "Harness.h"
#include "HostFile.h"
#include "helpers/platform/Platform.h"

namespace {

using Id = TControlId;

struct EdgeCase {
  const char* name;
  std::string line, point;
  std::string scales;  // empty: every group at 100
  std::vector<std::string> beforeLine;
  void (*settings)(FakeView& v);
  std::vector<std::u16string> records;  // in this order, others may lie between
  int lineRecords;                      // records of four numbers
  std::u16string value;                 // the text of the "cs" record
};

void Defaults(FakeView&) {}

const std::vector<EdgeCase>& Cases() {
  static const std::vector<EdgeCase> cases = {
      {"PointOnTheLine",
       "0 0 1000 0",
       "500 0",
       "",
       {},
       Defaults,
       {u"z3", u"0 0 1000 0", u"cs 200 50 10 0 \"1000"},
       5,
       u"1000"},
      {"PointNearerThanTheGap",
       "0 0 1000 0",
       "500 150",
       "",
       {},
       Defaults,
       {u"0 150 1000 150", u"cs 200 200 10 0 \"1000"},
       5,
       u"1000"},
      {"RightHandSide",
       "0 0 1000 0",
       "500 -800",
       "",
       {},
       Defaults,
       {u"0 -200 0 -1000", u"1000 -200 1000 -1000", u"0 -800 1000 -800",
        u"cs 200 -750 10 0 \"1000"},
       7,
       u"1000"},
      // Right to left: A is 180.00000000000017, so U is 1.7e-13 and D1 lies at the right end. A
      // "□" (room 125) and an arrow (289.8) fit on 1000.
      {"RightToLeft",
       "1000 0 0 0",
       "500 800",
       "",
       {},
       [](FakeView& v) { v.SetIndex(Id::ComboBox1, 2); },
       {u"~1000 800 0 800", u"cs 200 849.999999999999 10 2.97631445163403E-14 \"1000",
        u"~pt 1000 800 1 0 2"},
       5,
       u"1000"},
      // Downwards: U = 90, the text reads upwards on the left of the line x = 800.
      {"Downwards",
       "0 1000 0 0",
       "800 500",
       "",
       {},
       Defaults,
       {u"~200 1000 1000 1000", u"~200 0 1000 0", u"~800 1000 800 0", u"~cs 750 200 0 10 \"1000"},
       7,
       u"1000"},
      // A = 135 gives U = 315; "1414.214" measures 12, so the offset is (-600, 50) turned by U.
      {"At135Degrees",
       "0 0 -1000 1000",
       "-1000 0",
       "",
       {},
       Defaults,
       {u"~-500 -500 -1500 500",
        u"~cs -1388.908729652604 459.6194077712559 7.071067811865475 -7.071067811865475 "
        u"\"1414.214"},
       7,
       u"1414.214"},
      // The line's group is at 1:50, the current one at 1:100: its coordinates are doubled.
      {"MixedScales",
       "0 0 1000 0",
       "1000 800",
       "100 50 100 100 100 100 100 100 100 100 100 100 100 100 100 100",
       {"lg1"},
       Defaults,
       {u"0 800 2000 800", u"cs 700 850 10 0 \"2000"},
       7,
       u"2000"},
      {"MetresHalfUp",
       "0 0 1234.6 0",
       "0 800",
       "",
       {},
       [](FakeView& v) {
         v.SetIndex(Id::RadioGroup2, 1);
         v.SetChecked(Id::CheckBox2, true);
       },
       {},
       7,
       u"1.235ｍ"},
      {"MetresTruncated",
       "0 0 1234.6 0",
       "0 800",
       "",
       {},
       [](FakeView& v) {
         v.SetIndex(Id::RadioGroup2, 1);
         v.SetIndex(Id::ComboBox5, 0);
       },
       {},
       7,
       u"1.234"},
      // 40 is too short for two arrows: reversed, with two extensions past the markers.
      {"IntegerZerosKept40",
       "0 0 40 0",
       "0 800",
       "",
       {},
       [](FakeView& v) { v.SetIndex(Id::ComboBox4, 0); },
       {},
       9,
       u"40"},
      {"IntegerZerosKept1200",
       "0 0 1200 0",
       "0 800",
       "",
       {},
       [](FakeView& v) { v.SetIndex(Id::ComboBox4, 0); },
       {},
       7,
       u"1200"},
      {"DecimalZerosDropped",
       "0 0 1200 0",
       "0 800",
       "",
       {},
       [](FakeView& v) { v.SetIndex(Id::ComboBox4, 2); },
       {},
       7,
       u"1200"},
      {"DecimalZerosShown",
       "0 0 1200 0",
       "0 800",
       "",
       {},
       [](FakeView& v) {
         v.SetIndex(Id::ComboBox4, 2);
         v.SetIndex(Id::RadioGroup1, 1);
       },
       {},
       7,
       u"1200.00"},
      {"Commas",
       "0 0 1200 0",
       "0 800",
       "",
       {},
       [](FakeView& v) {
         v.SetIndex(Id::ComboBox4, 2);
         v.SetIndex(Id::RadioGroup1, 1);
         v.SetChecked(Id::CheckBox1, true);
       },
       {},
       7,
       u"1,200.00"},
      {"FullWidthWithUnit",
       "0 0 1000 0",
       "500 800",
       "",
       {},
       [](FakeView& v) {
         v.SetChecked(Id::CheckBox3, true);
         v.SetChecked(Id::CheckBox2, true);
       },
       {},
       7,
       u"１０００mm"},
      {"BlankPrefixIsEmpty",
       "0 0 1000 0",
       "500 800",
       "",
       {},
       [](FakeView& v) { v.SetText(Id::Edit2, u"　"); },
       {u"cs 200 850 10 0 \"1000"},
       7,
       u"1000"},
      {"PrefixKeepsItsSpaceSuffixAfterTheUnit",
       "0 0 1000 0",
       "500 800",
       "",
       {},
       [](FakeView& v) {
         v.SetText(Id::Edit2, u"L ");
         v.SetText(Id::Edit3, u"（参考）");
         v.SetChecked(Id::CheckBox2, true);
       },
       {},
       7,
       u"L 1000mm（参考）"},
      // Two "△" of room 7.5 × 100 do not fit on 1000: reversed, with RevOver 200 outside.
      {"ReversedTriangles",
       "0 0 1000 0",
       "500 800",
       "",
       {},
       [](FakeView& v) {
         v.SetIndex(Id::ComboBox1, 1);
         v.SetIndex(Id::ComboBox2, 1);
       },
       {u"~0 800 -200 800", u"~pt 0 800 1 0 1", u"~1000 800 1200 800", u"~pt 1000 800 1 180 1"},
       5,
       u"1000"},
      {"TrianglesFitOn1600",
       "0 0 1600 0",
       "800 800",
       "",
       {},
       [](FakeView& v) {
         v.SetIndex(Id::ComboBox1, 1);
         v.SetIndex(Id::ComboBox2, 11);
       },
       {u"~pt 0 800 1 180 1", u"~pt 1600 800 1 0 11"},
       3,
       u"1600"},
      {"ReversedWithoutRevOver",
       "0 0 1000 0",
       "500 800",
       "",
       {},
       [](FakeView& v) {
         v.SetIndex(Id::ComboBox1, 1);
         v.SetIndex(Id::ComboBox2, 1);
         v.SetText(Id::Edit9, u"0");
       },
       {u"~pt 0 800 1 0 1", u"~pt 1000 800 1 180 1"},
       3,
       u"1000"},
      {"DimensionEntity",
       "0 0 1000 0",
       "500 800",
       "",
       {},
       [](FakeView& v) { v.SetChecked(Id::CheckBox4, true); },
       {u"1000 200 1000 1000", u"cn1", u"msg", u"0 800 1000 800", u"cs 200 850 10 0 \"1000", u"z3"},
       7,
       u"1000"},
      // Item 0 is the host's current text type, No3: W 2.5, D 0.5, so "1000" measures 6.
      {"CurrentTextType",
       "0 0 1000 0",
       "500 800",
       "",
       {},
       [](FakeView& v) { v.SetIndex(Id::ComboBox3, 0); },
       {u"0 800 1000 800", u"cn3", u"cc0", u"z3", u"cs 200 850 10 0 \"1000"},
       7,
       u"1000"},
  };
  return cases;
}

std::vector<double> Numbers(std::u16string_view record) {
  std::vector<double> v;
  while (!record.empty()) {
    const size_t end = std::min(record.find(u' '), record.size());
    v.push_back(TextToFloat(record.substr(0, end)));
    record.remove_prefix(std::min(end + 1, record.size()));
  }
  return v;
}

bool Matches(const std::u16string& got, const std::u16string& want) {
  if (want.empty() || want[0] != u'~') return got == want;
  // Numbers and the text after the quote, if any; a code is compared as text.
  std::u16string_view w(want);
  w.remove_prefix(1);
  std::u16string_view g(got);
  const size_t wq = w.find(u'"'), gq = g.find(u'"');
  if ((wq == w.npos) != (gq == g.npos)) return false;
  if (wq != w.npos && w.substr(wq) != g.substr(gq)) return false;
  w = w.substr(0, wq == w.npos ? w.size() : wq);
  g = g.substr(0, gq == g.npos ? g.size() : gq);
  if ((w.substr(0, 2) == u"pt" || w.substr(0, 2) == u"cs") && w.substr(0, 3) != g.substr(0, 3)) {
    return false;
  }
  if (w.substr(0, 2) == u"pt" || w.substr(0, 2) == u"cs") {
    w.remove_prefix(3);
    g.remove_prefix(3);
  }
  const std::vector<double> wn = Numbers(w), gn = Numbers(g);
  if (wn.size() != gn.size()) return false;
  for (size_t i = 0; i < wn.size(); ++i) {
    if (std::abs(wn[i] - gn[i]) > 1e-9) return false;
  }
  return true;
}

bool IsLineRecord(const std::u16string& r) {
  return !r.empty() && (r[0] == u'-' || (r[0] >= u'0' && r[0] <= u'9'));
}

class EdgeCases : public testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeCases, WritesTheExpectedRecords) {
  const EdgeCase& c = GetParam();
  Harness h;
  std::vector<std::string> host =
      c.scales.empty() ? HostFile(c.line, c.point) : HostFile(c.line, c.point, c.scales);
  host.insert(host.end() - 1, c.beforeLine.begin(), c.beforeLine.end());
  h.Host(host);
  h.Show();
  h.view.SetIndex(Id::ComboBox3, 1);
  c.settings(h.view);
  h.Ok();
  ASSERT_TRUE(h.view.messages.empty());
  const std::vector<std::u16string> out = h.Output();

  size_t at = 0;
  for (const std::u16string& want : c.records) {
    while (at < out.size() && !Matches(out[at], want)) ++at;
    EXPECT_LT(at, out.size()) << "missing in order: " << EncodeUtf8(want);
    ++at;
  }
  EXPECT_EQ(std::count_if(out.begin(), out.end(), IsLineRecord), c.lineRecords);
  const auto text = std::find_if(out.begin(), out.end(),
                                 [](const std::u16string& r) { return r.starts_with(u"cs "); });
  ASSERT_NE(text, out.end());
  EXPECT_EQ(EncodeUtf8(text->substr(text->find(u'"') + 1)), EncodeUtf8(c.value));
  for (const std::u16string& r : out) {
    EXPECT_EQ(r.find(u"inf"), r.npos);
    EXPECT_EQ(r.find(u"nan"), r.npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Generator, EdgeCases, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<EdgeCase>& i) { return i.param.name; });

}  // namespace
