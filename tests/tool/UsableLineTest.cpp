// Whether a line of a range selection gives a dimension is decided on its geometry, without its
// value's text; it must decide exactly as planning the whole dimension through the line's own
// start does, the values that overflow included: huge coordinates, scales, text sizes, gaps and
// prefixes, on random lines of sane and absurd sizes.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "HostFile.h"
#include "tool/plan/LinePlan.h"

namespace {

// Widens byte by byte, which is right only for ASCII, as in the records built here.
std::u16string Wide(const std::string& s) {
  return std::u16string(s.begin(), s.end());
}

// Held as text so that values such as "1e307" reach the record reader exactly as a file would give
// them.
struct TModel {
  std::string scales, width, height, spacing, group;
};

std::unique_ptr<TJGdata> Model(const TModel& m) {
  auto g = std::make_unique<TJGdata>();
  std::vector<std::string> records = HostEnvironment(m.scales);
  // Only the first of the ten widths varies; it is the one text type 1 uses.
  records.push_back("hcw " + m.width + " 2 2.5 3 4 5 6 7 8 10");
  records.push_back("hch 3 2 2.5 3 4 5 6 7 8 10");
  records.push_back("hcd " + m.spacing + " 0 0.5 0 0 0 0 0 0 0");
  records.push_back(m.group);
  for (const std::string& r : records) g->ReadTempLine(Wide(r));
  return g;
}

// The reference answer: the complete plan is made and thrown away, and only whether it found a
// reason for no dimension is kept.
bool Probe(const TJGdata& g, const TSegment& line, const TDimSettings& s) {
  TDimPlan plan;
  TExtensionPair ext;
  return PlanDimension(g, line, line.p1, s, plan, ext) == TNoDimension::None;
}

// Fixes the settings that do not vary between cases; the gap, the prefix and the text type are
// left to the caller.
TDimSettings Settings(double textGap, std::u16string prefix, int textType = 1) {
  TDimSettings s;
  s.ArrowLen = 3;
  s.ArrowAngle = 15;
  s.MarkScale = 1;
  s.TextType = textType;
  s.Precision = 3;
  s.RoundMode = 2;
  s.TextGap = textGap;
  s.ExtGap = s.ExtOver = s.RevOver = 2;
  s.Prefix = std::move(prefix);
  return s;
}

TEST(UsableLine, DecidesAsThePlannedDimension) {
  const std::string at100 = kAllAt100;
  struct Case {
    const char* name;
    TModel model;
    TSegment line;
    TDimSettings settings;
    // Written by hand, so an error shared by both functions shows up too.
    bool usable;
  };
  // At width 1e303 two million characters come to about 1e309 even at half width, beyond the
  // largest double of about 1.8e308, although one alone fits. At width 3 the same prefix stays
  // small.
  const std::u16string longPrefix(2'000'000, u'L');
  // The scale takes part in the overflow: a gap of 1e307 is a valid double, but times 100 it is
  // 1e309. A length of 2e308 does not fit a double either, yet that alone must not reject the
  // line.
  const Case cases[] = {
      {"an ordinary line",
       {at100, "3", "0", "0", "lg0"},
       {{0, 0}, {1000, 0}},
       Settings(0.5, u""),
       true},
      {"length 0", {at100, "3", "0", "0", "lg0"}, {{5, 5}, {5, 5}}, Settings(0.5, u""), false},
      {"shorter than the tolerance",
       {at100, "3", "0", "0", "lg0"},
       {{0, 0}, {1e-11, 0}},
       Settings(0.5, u""),
       false},
      {"a length beyond a double",
       {at100, "3", "0", "0", "lg0"},
       {{-1e308, 0}, {1e308, 0}},
       Settings(0.5, u""),
       true},
      {"ends beyond a double",
       {at100, "3", "0", "0", "lg0"},
       {{1e308, 0}, {1.7e308, 1e308}},
       Settings(0.5, u""),
       false},
      {"a text width that overflows the value",
       {at100, "1e307", "0", "0", "lg0"},
       {{0, 0}, {1000, 0}},
       Settings(0.5, u""),
       false},
      {"a wide text whose value still fits",
       {at100, "1e250", "0", "0", "lg0"},
       {{0, 0}, {1000, 0}},
       Settings(0.5, u""),
       true},
      {"a gap beyond a double",
       {at100, "3", "0", "0", "lg0"},
       {{0, 0}, {1000, 0}},
       Settings(1e307, u""),
       false},
      {"a long prefix of ordinary characters",
       {at100, "3", "0", "0", "lg0"},
       {{0, 0}, {1000, 0}},
       Settings(0.5, longPrefix),
       true},
      {"a long prefix of huge characters",
       {at100, "1e303", "0", "0", "lg0"},
       {{0, 0}, {1000, 0}},
       Settings(0.5, longPrefix),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto g = Model(c.model);
    // Checking the full plan first shows whether a failure lies in the expectation or only in the
    // shortcut.
    EXPECT_EQ(Probe(*g, c.line, c.settings), c.usable);
    EXPECT_EQ(GivesDimension(*g, c.line, c.settings), c.usable);
  }
}

TEST(UsableLine, DecidesAsThePlannedDimensionOnRandomLines) {
  // A fixed seed repeats the run, but the standard leaves the distributions' algorithms open, so
  // another library may draw other lines.
  std::mt19937 random(31);
  const auto pick = [&random](const std::vector<std::string>& values) {
    return values[std::uniform_int_distribution<size_t>(0, values.size() - 1)(random)];
  };
  const std::vector<std::string> scales = {"100", "1", "1e-300", "1e300", "1e150", "0", "-100"};
  const std::vector<std::string> sizes = {"3", "0", "-2", "1e100", "1e150", "1e306", "1e308"};
  const std::vector<double> coordinates = {0,      1,     -1000,  1e-11, 3e5,     1e100,
                                           -1e200, 1e300, -1e307, 1e308, -1.7e308};
  const std::vector<double> gaps = {0.5, -1, 0, 1e100, 1e200, 1e306};
  int usable = 0;
  for (int k = 0; k < 20000; ++k) {
    // Sixteen scales, of which the first two vary; lg0 or lg1 then chooses which of these two
    // applies.
    const TModel m = {pick(scales) + " " + pick(scales) +
                          " 100 100 100 100 100 100 100 100 100 "
                          "100 100 100 100 100",
                      pick(sizes), "3", pick(sizes),
                      std::uniform_int_distribution<int>(0, 1)(random) ? "lg0" : "lg1"};
    const auto g = Model(m);
    // The factor spreads the magnitudes but leaves 0 exact, so level, upright and zero-length
    // lines occur. With -1.7e308 a factor above about 1.06 gives minus infinity, so ends that are
    // not finite are tried as well.
    const auto coordinate = [&] {
      return coordinates[std::uniform_int_distribution<size_t>(0, coordinates.size() - 1)(random)] *
             std::uniform_real_distribution<double>(0.5, 1.5)(random);
    };
    const TSegment line = {{coordinate(), coordinate()}, {coordinate(), coordinate()}};
    // The compiler chooses the order in which these arguments draw, so iteration k may be a
    // different case under another one.
    const TDimSettings s =
        Settings(gaps[std::uniform_int_distribution<size_t>(0, gaps.size() - 1)(random)],
                 std::u16string(std::uniform_int_distribution<size_t>(0, 3)(random), u'x'),
                 std::uniform_int_distribution<int>(0, 1)(random));
    const bool expected = Probe(*g, line, s);
    usable += expected;
    // Stops at the first difference and prints the numbers behind it.
    ASSERT_EQ(GivesDimension(*g, line, s), expected)
        << k << ": " << m.scales << " W " << m.width << " D " << m.spacing << " " << m.group << " ("
        << line.p1.x << ", " << line.p1.y << ") (" << line.p2.x << ", " << line.p2.y << ") gap "
        << s.TextGap;
  }
  // Both answers occur often enough to matter.
  EXPECT_GT(usable, 2000);
  // The two bounds ask for 10 to 90 per cent of the 20000 lines, so a function that gave one
  // constant answer could not pass.
  EXPECT_LT(usable, 18000);
}

}  // namespace
