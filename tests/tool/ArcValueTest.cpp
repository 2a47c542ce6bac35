// The arc's value stands clear of its dimension arc wherever the arc's middle lies: with a gap of
// 0 or more on the side away from the centre, its near edge the gap from the arc; with a negative
// gap on the centre side, that far inside the chord under it. Checked on the written records: the
// value's place, and the distance of the dimension arc from the value's box.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Harness.h"
#include "HostFile.h"

namespace {

using Id = TControlId;

std::vector<double> Numbers(std::u16string_view record, size_t first) {
  std::vector<double> out;
  size_t at = first;
  while (at < record.size() && record[at] != u'"') {
    const size_t end = std::min(record.find(u' ', at), record.size());
    out.push_back(TextToFloat(record.substr(at, end - at)));
    at = end + 1;
  }
  return out;
}

TEST(ArcValue, StandsClearOfTheDimensionArc) {
  struct Case {
    const char* name;
    std::string arc, point, gap;
    double x, y;  // where the value's text starts
  };
  // Text type No1 (W 3, H 3) at 1:100: "⌒2617.994" measures 15 mm, so every value starts 750
  // before the middle along its reading direction and stands 300 tall. The gap 0.5 is 50; -1 is
  // 100 inside the chord under the value, whose sagitta is 3000 - √(3000² - 750²) = 95.2549.
  const double sagitta = 3000 - std::sqrt(3000.0 * 3000 - 750.0 * 750);
  const Case cases[] = {
      {"the middle at the bottom", "ci 0 0 2500 240 300 1 0", "0 -3000", "0.5", -750, -3350},
      {"the middle at 0 degrees", "ci 0 0 2500 330 30 1 0", "3000 0", "0.5", 3350, -750},
      {"the middle at the top, as always", "ci 0 0 2500 60 120 1 0", "0 3000", "0.5", -750, 3050},
      {"inside at the top", "ci 0 0 2500 60 120 1 0", "0 3000", "-1", -750,
       3000 - sagitta - 100 - 300},
      {"inside at the bottom", "ci 0 0 2500 240 300 1 0", "0 -3000", "-1", -750,
       -3000 + sagitta + 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h(TSelection::Arc);
    h.Host(ArcHostFile(c.arc, c.point));
    h.Show();
    h.view.SetIndex(Id::ComboBox3, 1);
    h.view.SetText(Id::Edit4, std::u16string(c.gap.begin(), c.gap.end()));
    h.Ok();
    ASSERT_TRUE(h.view.messages.empty());
    std::u16string value, arc;
    for (const std::u16string& r : h.Output()) {
      if (r.starts_with(u"cs ")) value = r;
      if (r.starts_with(u"ci ") && arc.empty()) arc = r;
    }
    const std::vector<double> t = Numbers(value, 3), a = Numbers(arc, 3);
    ASSERT_EQ(t.size(), 4u);
    ASSERT_EQ(a.size(), 7u);
    EXPECT_NEAR(t[0], c.x, 1e-6);
    EXPECT_NEAR(t[1], c.y, 1e-6);

    // The dimension arc never cuts the value's box; outside it keeps at least the gap from it.
    const double ux = t[2] / 10, uy = t[3] / 10, vx = -uy, vy = ux;
    const double gap = std::fabs(TextToFloat(std::u16string(c.gap.begin(), c.gap.end())) * 100);
    double nearest = 1e300;
    for (int k = 0; k <= 2000; ++k) {
      const double deg = a[3] + std::fmod(a[4] - a[3] + 360, 360) * k / 2000;
      const double px = a[0] + a[2] * std::cos(deg * std::numbers::pi / 180) - t[0];
      const double py = a[1] + a[2] * std::sin(deg * std::numbers::pi / 180) - t[1];
      const double u = px * ux + py * uy, v = px * vx + py * vy;
      const double du = std::max({0.0, -u, u - 1500}), dv = std::max({0.0, -v, v - 300});
      nearest = std::min(nearest, std::hypot(du, dv));
    }
    EXPECT_GT(nearest, 0);
    if (c.gap[0] != '-') {
      EXPECT_GE(nearest, gap - 1e-6);
    }
  }
}

}  // namespace
