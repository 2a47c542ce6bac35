// How an arc record reads: counter-clockwise from sa to ea, both turned by the tilt, the span in
// (0, 360]; and the arc at the current layer group's scale.
#include <gtest/gtest.h>

#include "tool/plan/Measured.h"

namespace {

TEST(ArcSpan, ReadsCounterClockwiseFromStartToEnd) {
  struct Case {
    const char* name;
    double sa, ea, ka;
    double start, sweep;
  };
  const Case cases[] = {
      {"a quarter", 0, 90, 0, 0, 90},
      {"across 0 degrees", 350, 10, 0, 350, 20},
      {"the end before the start", 90, 0, 0, 90, 270},
      {"turned by the tilt", 0, 90, 30, 30, 90},
      {"no span is the whole turn", 45, 45, 0, 45, 360},
      {"a whole turn", 0, 360, 0, 0, 360},
      {"more than a turn", 0, 450, 0, 0, 90},
  };
  for (const Case& c : cases) {
    TJwwEntArc arc;
    arc.cx = 1;
    arc.cy = 2;
    arc.cr = 3;
    arc.sa = c.sa;
    arc.ea = c.ea;
    arc.ka = c.ka;
    arc.he = 1;
    const TArcSpan span = ArcSpanOf(arc);
    EXPECT_EQ(span.start, c.start) << c.name;
    EXPECT_EQ(span.sweep, c.sweep) << c.name;
    EXPECT_EQ(span.centre.x, 1) << c.name;
    EXPECT_EQ(span.centre.y, 2) << c.name;
    EXPECT_EQ(span.r, 3) << c.name;
  }
}

TEST(ArcSpan, AtTheCurrentScale) {
  TJGdata g;
  g.LGrpScale[0] = 100;
  g.LGrpScale[1] = 50;
  TJwwEntArc arc;
  arc.att.LGrp = 1;
  arc.cx = 10;
  arc.cy = -20;
  arc.cr = 500;
  arc.sa = 0;
  arc.ea = 90;
  arc.he = 1;
  const TArcSpan span = ArcAtCurrentScale(g, arc);
  EXPECT_EQ(span.centre.x, 20);
  EXPECT_EQ(span.centre.y, -40);
  EXPECT_EQ(span.r, 1000);
  EXPECT_EQ(span.sweep, 90);
}

}  // namespace
