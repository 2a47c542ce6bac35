// Re-emission of the whole selection: dispatch by kind, polylines written loose or grouped, "bz"
// first, the closing layer records, and the Esc checks with their abort.
#include <gtest/gtest.h>

#include <functional>

#include "write_Records.h"

namespace {

using Recs = std::vector<std::u16string>;

// An Esc key that is pressed from its n-th poll on; counts every poll.
int gPolls = 0;
int gPressedFrom = 0;  // 0: never pressed
bool CountingPoll() {
  ++gPolls;
  return gPressedFrom > 0 && gPolls >= gPressedFrom;
}

void UseCountingPoll(TJGdata& g, int pressedFrom) {
  gPolls = 0;
  gPressedFrom = pressedFrom;
  g.EscPoll = CountingPoll;
}

using Op = std::function<void(TJGdata&)>;
const Op kAll = [](TJGdata& g) { g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0); };
const Op kAllp = [](TJGdata& g) { g.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0); };

// Runs op on the model that build made, right after S_Init, with the Esc key never pressed.
Recs Emit(const std::function<void(TJGdata&)>& build, const Op& op) {
  TJGdata g;
  build(g);
  g.S_Init();
  UseCountingPoll(g, 0);
  op(g);
  return Records(g);
}

TEST(ReemitAll, LayerOverridesKeepOrReplace) {
  auto build = [](TJGdata& g) {
    g.A_LGrp(2);
    g.A_Lay(3);
    g.A_Line(0, 0, 1, 0);
    g.A_LGrp(5);
    g.A_Lay(6);
    g.A_Circle(0, 0, 1);
  };
  EXPECT_EQ(Emit(build, [](TJGdata& g) { g.S_EntAll(-1, 16, -1, -1, -1, -1, -1, 0); }),
            (Recs{u"lg2", u"ly3", u"lc1", u"lt1", u"0 0 1 0", u"lg5", u"ly6", u"ci 0 0 1", u"lg0",
                  u"ly0"}));
  EXPECT_EQ(
      Emit(build, [](TJGdata& g) { g.S_EntAll(3, -1, -1, -1, -1, -1, -1, 0); }),
      (Recs{u"lg3", u"ly3", u"lc1", u"lt1", u"0 0 1 0", u"ly6", u"ci 0 0 1", u"lg0", u"ly0"}));
}

TEST(ReemitAll, SolidColourOverride) {
  // a3 = 10 gives solids the value a8 and lines the plain colour 10; kept, a solid of colour 10
  // brings its own value.
  auto build = [](TJGdata& g) {
    g.A_Line(0, 0, 1, 0);
    g.A_Col(10, 0);
    g.A_SCol(65280);
    g.A_Solid2(0, 0, 1, 0);
    g.A_Col(3, 0);
    g.A_Solid2(0, 0, 2, 0);
  };
  EXPECT_EQ(Emit(build, [](TJGdata& g) { g.S_EntAll(-1, -1, 10, -1, -1, -1, -1, 255); }),
            (Recs{u"lg0", u"ly0", u"lc10", u"lt1", u"0 0 1 0", u"lc10 255", u"sl 0 0 1 0",
                  u"sl 0 0 2 0"}));
  EXPECT_EQ(Emit(build, kAll), (Recs{u"lg0", u"ly0", u"lc1", u"lt1", u"0 0 1 0", u"lc10 65280",
                                     u"sl 0 0 1 0", u"lc3", u"sl 0 0 2 0"}));
}

TEST(ReemitAll, TextsAndDimensionsTakeTheTextOverrides) {
  auto build = [](TJGdata& g) {
    g.A_Mjs(0, 2, 2, 0, 7, 0);
    g.A_Font(u"<f>");
    g.A_Text(0, 0, 0, 1, 0, u"t");
    g.A_Dim(0, 0, 3, 4, 0, 0, 1, 0, u"");
  };
  EXPECT_EQ(Emit(build, [](TJGdata& g) { g.S_EntAll(-1, -1, 5, 6, -1, 3, 4, 0); }),
            (Recs{u"lg0", u"ly0", u"cn0 2 2 0 3", u"cc4", u"cn\"$<f>", u"ch 0 0 1 0 \"t", u"lc5",
                  u"lt6", u"msg", u"0 0 3 4", u"cs 0 0 1 0 \"5"}));
}

// Index: segment 1, circle, segment 2, segment 3 of polyline 1.
void InterleavedPolyline(TJGdata& g) {
  g.A_Line(0, 0, 1, 0);
  g.A_Circle(0, 0, 1);
  g.A_Line(1, 0, 2, 0);
  g.A_Line(2, 0, 3, 0);
  for (int i = 0; i < 3; ++i) g.EntLine[static_cast<size_t>(i)].CrvNo = 1;
}

TEST(ReemitAll, PolylinesLooseOrGrouped) {
  EXPECT_EQ(Emit(InterleavedPolyline, kAll), (Recs{u"lg0", u"ly0", u"lc1", u"lt1", u"0 0 1 0",
                                                   u"ci 0 0 1", u"1 0 2 0", u"2 0 3 0"}));
  EXPECT_EQ(Emit(InterleavedPolyline, kAllp),
            (Recs{u"lg0", u"ly0", u"lc1", u"lt1", u"ci 0 0 1", u"pl", u"0 0 1 0", u"1 0 2 0",
                  u"2 0 3 0", u"#"}));

  auto oneSegment = [](TJGdata& g) {
    g.A_Line(0, 0, 1, 0);
    g.A_Line(5, 5, 6, 6);
    g.EntLine[1].CrvNo = 4;
  };
  EXPECT_EQ(Emit(oneSegment, kAllp),
            (Recs{u"lg0", u"ly0", u"lc1", u"lt1", u"0 0 1 0", u"pl", u"5 5 6 6", u"#"}));
}

TEST(ReemitAll, PolylinesInNumberOrderWhateverTheirPositions) {
  // Polyline 3 comes first in the index, then a free line, then polyline 1.
  auto build = [](TJGdata& g) {
    g.A_Line(0, 0, 1, 0);
    g.A_Line(1, 0, 2, 0);
    g.A_Line(9, 9, 8, 8);
    g.A_Line(5, 0, 6, 0);
    g.A_Line(6, 0, 7, 0);
    g.EntLine[0].CrvNo = g.EntLine[1].CrvNo = 3;
    g.EntLine[3].CrvNo = g.EntLine[4].CrvNo = 1;
  };
  TJGdata g;
  build(g);
  g.S_Init();
  UseCountingPoll(g, 0);
  kAllp(g);
  EXPECT_EQ(Records(g), (Recs{u"lg0", u"ly0", u"lc1", u"lt1", u"9 9 8 8", u"pl", u"5 0 6 0",
                              u"6 0 7 0", u"#", u"pl", u"0 0 1 0", u"1 0 2 0", u"#"}));
  // One poll at position 0, then one per polyline number 1, 2 and 3.
  EXPECT_EQ(gPolls, 4);
}

TEST(ReemitAll, BlockInsertionsAndUnknownKindsWriteNothing) {
  auto build = [](TJGdata& g) {
    g.A_Line(0, 0, 1, 0);
    g.ReadTempLine(u"BL 1 2 block");
    EXPECT_EQ(g.EntBlkN, 1);
    g.SetEntNo(99, 0);
    g.A_Circle(0, 0, 1);
  };
  const Recs want = {u"lg0", u"ly0", u"lc1", u"lt1", u"0 0 1 0", u"ci 0 0 1"};
  EXPECT_EQ(Emit(build, kAll), want);
  EXPECT_EQ(Emit(build, kAllp), want);
}

TEST(ReemitAll, DrawingFlagFirst) {
  auto build = [](TJGdata& g) {
    g.Zusun = true;
    g.A_LGrp(1);
    g.A_Line(0, 0, 1, 0);
  };
  for (const Op& op : {kAll, kAllp}) {
    const Recs r = Emit(build, op);
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r[0], u"bz");
    EXPECT_EQ(r[1], u"lg1");
  }
}

TEST(ReemitAll, EscAtTheFirstCheckLeavesOnlyTheLayerRecords) {
  for (const Op& op : {kAll, kAllp}) {
    TJGdata g;
    g.Zusun = true;
    g.A_LGrp(2);
    g.A_Line(0, 0, 1, 0);
    g.CurLGrp = 4;
    g.S_Init();
    UseCountingPoll(g, 1);
    op(g);
    EXPECT_EQ(Records(g), (Recs{u"lg4", u"ly0"}));
    EXPECT_EQ(gPolls, 1);
  }
}

// n free lines on layer group 0 and layer 0, the host's current ones, so that nothing is left
// to write after an abort.
void FreeLines(TJGdata& g, int n) {
  for (int i = 0; i < n; ++i) g.A_Line(0, 0, i + 1, 0);
}

TEST(ReemitAll, EscPolledAtEveryHundredthPosition) {
  struct Case {
    int entities, polls;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{100, 1}, Case{101, 2}, Case{250, 3}}) {
    for (const Op& op : {kAll, kAllp}) {
      TJGdata g;
      FreeLines(g, c.entities);
      g.S_Init();
      UseCountingPoll(g, 0);
      op(g);
      EXPECT_EQ(gPolls, c.polls) << c.entities << " entities";
    }
  }
}

TEST(ReemitAll, EscAtPosition100DiscardsWhatWasWritten) {
  for (const Op& op : {kAll, kAllp}) {
    TJGdata g;
    FreeLines(g, 150);
    g.S_Init();
    UseCountingPoll(g, 2);
    op(g);
    EXPECT_EQ(gPolls, 2);
    EXPECT_EQ(g.t_MemN, 0);
  }
}

TEST(ReemitAll, EscInThePolylinePass) {
  // Polled at position 0, then at polyline 1, where the key is down.
  TJGdata g;
  InterleavedPolyline(g);
  g.S_Init();
  UseCountingPoll(g, 2);
  kAllp(g);
  EXPECT_EQ(gPolls, 2);
  EXPECT_EQ(g.t_MemN, 0);
}

}  // namespace
