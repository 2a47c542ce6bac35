// Whether the markers fit: for each marker kind at both ends, a dimension just longer than twice
// its room keeps the markers outside, one just shorter turns them inwards (and then the
// dimension line runs 2 mm × 100 past each of them).
#include <gtest/gtest.h>

#include <algorithm>

#include "Harness.h"
#include "HostFile.h"

namespace {

// Room along the dimension line in paper mm at marker scale 1; the line arrow's is 3 × cos 15°.
const double kRoom[12] = {
    2.8977774788672046, 7.5, 1.25, 1.25, 1.25, 1.25, 7.5, 1.25, 1.7677669529663689, 7.5,
    1.7677669529663689, 7.5};

int LineRecords(int kind, double length) {
  Harness h;
  h.Host(HostFile("0 0 " + std::to_string(length) + " 0", "0 800"));
  h.Show();
  h.view.SetIndex(TControlId::ComboBox3, 1);
  h.view.SetIndex(TControlId::ComboBox1, kind);
  h.view.SetIndex(TControlId::ComboBox2, kind);
  h.Ok();
  const std::vector<std::u16string> out = h.Output();
  return static_cast<int>(std::count_if(out.begin(), out.end(), [](const std::u16string& r) {
    return !r.empty() && r[0] >= u'0' && r[0] <= u'9';
  }));
}

TEST(MarkerRoom, DecidesTheReversalForEveryKind) {
  for (int kind = 0; kind < 12; ++kind) {
    SCOPED_TRACE(kind);
    const double both = 2 * kRoom[kind] * 100;
    // Two extension lines and the dimension line, plus two wings per arrow.
    const int fitting = 3 + (kind == 0 ? 4 : 0);
    EXPECT_EQ(LineRecords(kind, both + 0.5), fitting);
    EXPECT_EQ(LineRecords(kind, both - 0.5), fitting + 2);
  }
}

}  // namespace
