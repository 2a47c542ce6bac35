// The rows of the table of modes. The launchers' texts are what the host shows the user: the
// title in its file dialog, the prompts of the directives in its status bar (by the host's
// convention a point's prompt ends with "(L)free (R)Read").
#include "Modes.h"

#include "../plan/PickedPlan.h"
#include "../selection/AllLinesPlan.h"
#include "../selection/ChainPlan.h"

namespace {

// Point 2 of the runs that dimension through it.
constexpr std::u16string_view kPositionPrompt = u"#2寸法線の位置を指示して下さい (L)free (R)Read";

}  // namespace

const std::vector<TMode>& Modes() {
  static const std::vector<TMode> kModes = {
      {TSelection::Line,
       u"",
       u"",
       u"線の長さ",
       u"the picked line",
       {{u"w317.bat",
         u"w317 線長寸法線の作図",
         {u"#h0", u"#1ln計測する線を指示して下さい", kPositionPrompt},
         u""},
        // The quick start with the last settings, asking for the next line at once (#hr).
        {u"w317q.bat",
         u"w317 線長寸法線の作図（前回の設定で連続）",
         {u"#h0", u"#1ln計測する線を指示して下さい", kPositionPrompt, u"#hr"},
         u"/q"}},
       PlanPickedLine},
      {TSelection::Arc,
       u"/a",
       u"--arc",
       u"円弧の長さ",
       u"the picked arc's length; nothing to draw also without\n"
       u"an arc, with a circle or an elliptical arc, without point 2",
       {{u"w317a.bat",
         u"w317 線長寸法線の作図（円弧の長さ）",
         {u"#h0", u"#1ci計測する円弧を指示して下さい", kPositionPrompt},
         u"/a"}},
       PlanPickedArc},
      {TSelection::AllLines,
       u"/m",
       u"--all",
       u"範囲選択の全ての線",
       u"every line of a range selection at the distance of\n"
       u"point 2; nothing to draw also without point 2",
       {{u"w317m.bat",
         u"w317 線長寸法線の作図（範囲選択で一括）",
         {u"#h1", u"#hc寸法を記入する線を範囲選択して下さい",
          u"#2寸法線の位置を指示して下さい（一番近い線の寸法線） (L)free (R)Read"},
         u"/m"}},
       PlanAllLines},
      {TSelection::Chain,
       u"/c",
       u"--chain",
       u"外周の直列寸法",
       u"the chains and the overall on every side of a range-\n"
       u"selected plan, the first row at point 2; nothing to draw\n"
       u"also without point 2, with point 2 within the plan's\n"
       u"rectangle or with no side chosen",
       {{u"w317c.bat",
         u"w317 線長寸法線の作図（外周の直列寸法と全体寸法）",
         {u"#h1", u"#hc寸法を記入する図形を範囲選択して下さい",
          u"#2１段目の寸法線の位置を指示して下さい (L)free (R)Read"},
         u"/c"}},
       PlanChains,
       // Which sides are drawn (上, 下, 左, 右) and whether the overall row is (全体寸法).
       {TControlId::CheckBox5, TControlId::CheckBox6, TControlId::CheckBox7, TControlId::CheckBox8,
        TControlId::CheckBox9}},
  };
  return kModes;
}

const TMode& ModeOf(TSelection id) {
  for (const TMode& mode : Modes()) {
    if (mode.id == id) return mode;
  }
  // Unreachable while every enumerator has its row (the tests select each row by its id).
  return Modes().front();
}

TRunPlan PlanRun(const TJGdata& g, const TDimSettings& s, TSelection selection) {
  return ModeOf(selection).planner(g, s);
}
