// The arc run around its geometry: what it refuses (with its message, the host's file kept and
// the settings saved), what it records in the settings file, the value with the arc symbol, and
// the measured arc it hands to the picture.
#include <gtest/gtest.h>

#include "Harness.h"
#include "HostFile.h"
#include "RunItems.h"
#include "helpers/platform/Platform.h"
#include "tool/dialog/Modes.h"
#include "tool/plan/ValueText.h"

namespace {

using Id = TControlId;

// A settings file with every setting valid: the dialog at 10, 20, text type No1, the defaults.
std::vector<std::string> ValidSettings() {
  return {"10", "20", "0", "0",  "1", "3", "2", "1", "",  "",  "0.5",
          "2",  "2",  "3", "15", "2", "0", "0", "0", "0", "0", "0"};
}

TEST(ArcRun, RefusesWhatItCannotMeasure) {
  struct Case {
    const char* name;
    std::vector<std::string> host;
    std::u16string message;  // empty: the arc is drawn
  };
  const std::u16string noArc = u"円弧が指示されていませんので作図出来ません";
  const std::u16string circle = u"指示されたのは円ですので作図出来ません";
  const std::u16string elliptical = u"指示されたのは楕円弧ですので作図出来ません";
  const std::u16string zero = u"寸法が「0」になりますので作図出来ません";
  const std::u16string noPoint = u"寸法線の位置が指示されていません";
  // The host's file without point 2.
  const auto withoutPoint = [](std::vector<std::string> file) {
    std::erase_if(file, [](const std::string& r) { return r.starts_with("hp2 "); });
    return file;
  };
  const Case cases[] = {
      {"a line instead of an arc", HostFile("0 0 1000 0", "500 800"), noArc},
      {"nothing picked", HostEnvironment(kAllAt100), noArc},
      {"a circle record", ArcHostFile("ci 0 0 1000", "0 1500"), circle},
      {"an arc without a sweep", ArcHostFile("ci 0 0 1000 45 45 1 0", "0 1500"), circle},
      {"within 1e-10 of a whole turn", ArcHostFile("ci 0 0 1000 0 359.99999999995 1 0", "0 1500"),
       circle},
      {"just short of a whole turn", ArcHostFile("ci 0 0 1000 0 359.9999999 1 0", "0 1500"), u""},
      {"an elliptical arc", ArcHostFile("ci 0 0 1000 0 90 0.5 0", "0 1500"), elliptical},
      {"an elliptical whole ellipse", ArcHostFile("ci 0 0 1000 0 0 2 0", "0 1500"), elliptical},
      {"point 2 at the centre", ArcHostFile("ci 0 0 1000 0 90 1 0", "0 0"), zero},
      {"point 2 within 1e-10 of the centre", ArcHostFile("ci 0 0 1000 0 90 1 0", "5e-11 0"), zero},
      {"point 2 just off the centre", ArcHostFile("ci 0 0 1000 0 90 1 0", "2e-10 0"), u""},
      {"an arc of radius 0", ArcHostFile("ci 5 5 0 0 90 1 0", "0 1500"), zero},
      {"a negative radius", ArcHostFile("ci 0 0 -1000 0 90 1 0", "0 1500"), zero},
      {"a radius that is not a number", ArcHostFile("ci 0 0 abc 0 90 1 0", "0 1500"), zero},
      {"no point 2", withoutPoint(ArcHostFile("ci 0 0 1000 0 90 1 0", "0 1500")), noPoint},
      {"no point 2 and a circle", withoutPoint(ArcHostFile("ci 0 0 1000", "0 1500")), circle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    h.Host(c.host);
    h.Settings(ValidSettings());
    const std::string host = h.dir.Bytes("JWC_TEMP.TXT");
    const THeadlessRun run = h.Headless(TSelection::Arc);
    EXPECT_EQ(h.dir.Lines("w283.dat").size(), 28u);
    if (c.message.empty()) {
      EXPECT_EQ(run.outcome, TRunOutcome::Written);
      EXPECT_TRUE(h.view.messages.empty());
      EXPECT_NE(h.dir.Bytes("JWC_TEMP.TXT"), host);
      continue;
    }
    EXPECT_EQ(run.outcome, TRunOutcome::NothingToDraw);
    ASSERT_EQ(h.view.messages.size(), 1u);
    EXPECT_EQ(EncodeUtf8(h.view.messages[0].text), EncodeUtf8(c.message));
    EXPECT_EQ(h.view.messages[0].kind, TMessageKind::Confirmation);
    EXPECT_EQ(h.dir.Bytes("JWC_TEMP.TXT"), host);
  }
}

// Lines 25 to 27 as after the single run: the first line's x1 and x2 when the data holds a line
// (0 and 0 when it does not), and point 2's x.
TEST(ArcRun, RecordsTheRunsContextAsTheSingleRun) {
  struct Case {
    const char* name;
    std::vector<std::string> before;
    std::u16string x1, x2;
  };
  const Case cases[] = {
      {"no line", {}, u"0", u"0"},
      {"a line as well", {"-300 10 700 20"}, u"-300", u"700"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    h.Host(ArcHostFile("ci 0 0 1000 0 90 1 0", "900 1200", c.before));
    h.Settings(ValidSettings());
    ASSERT_EQ(h.Headless(TSelection::Arc).outcome, TRunOutcome::Written);
    const std::vector<std::u16string> lines = h.dir.Lines("w283.dat");
    ASSERT_EQ(lines.size(), 28u);
    EXPECT_EQ(lines[25], c.x1);
    EXPECT_EQ(lines[26], c.x2);
    EXPECT_EQ(lines[27], u"900");
    // The arc was measured all the same.
    EXPECT_EQ(h.Output()[12], u"ci 0 0 1500 0 90 1 0");
  }
}

// The arc symbol stands right before the number: after the prefix, before the unit and suffix,
// and is never widened itself. 1570.7963267948966 is a quarter of radius 1000.
TEST(ArcRun, TheValueHasTheArcSymbolBeforeTheNumber) {
  struct Case {
    const char* name;
    void (*change)(TDimSettings& s);
    std::u16string value;
  };
  const Case cases[] = {
      {"defaults", [](TDimSettings&) {}, u"⌒1570.796"},
      {"prefix, metres with unit, suffix",
       [](TDimSettings& s) {
         s.Prefix = u"R ";
         s.ValueUnit = 1;
         s.AddUnit = true;
         s.Suffix = u"（参考）";
       },
       u"R ⌒1.571ｍ（参考）"},
      {"full width", [](TDimSettings& s) { s.FullWidth = true; }, u"⌒１５７０．７９６"},
      {"a blank prefix counts as empty", [](TDimSettings& s) { s.Prefix = u"　"; }, u"⌒1570.796"},
      {"commas, one decimal shown",
       [](TDimSettings& s) {
         s.Commas = true;
         s.Precision = 1;
         s.ZeroShow = 1;
       },
       u"⌒1,570.8"},
  };
  for (const Case& c : cases) {
    TDimSettings s;
    s.Precision = 3;
    s.RoundMode = 2;
    c.change(s);
    EXPECT_EQ(EncodeUtf8(ArcValueText(1570.7963267948966, s)), EncodeUtf8(c.value)) << c.name;
  }
}

// The run plan carries the measured arc at the current scale for the picture, also when the run
// refuses; an elliptical arc is not one it can draw.
TEST(ArcRun, ThePlanCarriesTheMeasuredArc) {
  struct Case {
    const char* curve;
    bool drawn;
    size_t measured;
  };
  const Case cases[] = {
      {"ci 100 50 500 0 90 1 0", true, 1},
      {"ci 100 50 500 30 30 1 0", false, 1},
      {"ci 100 50 500 0 90 0.5 0", false, 0},
      {"ci 100 50 500", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.curve);
    TJGdata g;
    TTextEncoding encoding;
    const std::u16string file = DecodeText(
        Utf8File(ArcHostFile(c.curve, "0 0", {"lg1"},
                             "100 50 100 100 100 100 100 100 100 100 100 100 100 100 100 100")),
        encoding);
    ForEachLine(file, [&g](std::u16string_view line) { g.ReadTempLine(line); });
    TDimSettings s;
    const TRunPlan plan = PlanRun(g, s, TSelection::Arc);
    const std::vector<TDimPlan> dimensions = DimensionsOf(plan);
    ASSERT_EQ(dimensions.size(), c.drawn ? 1u : 0u);
    if (c.drawn) {
      EXPECT_TRUE(dimensions[0].arc);
    }
    EXPECT_EQ(plan.message.empty(), c.drawn);
    ASSERT_EQ(plan.measured.size(), c.measured);
    if (c.measured == 0) continue;
    // Group 1 at 1:50 measured at 1:100: doubled.
    const TArcSpan& arc = std::get<TArcSpan>(plan.measured[0]);
    EXPECT_EQ(arc.centre.x, 200);
    EXPECT_EQ(arc.centre.y, 100);
    EXPECT_EQ(arc.r, 1000);
  }
}

}  // namespace
