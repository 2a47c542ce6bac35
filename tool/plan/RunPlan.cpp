// The plan of a run: its list of what it draws, and the messages of why a run draws nothing.
#include "RunPlan.h"

const char16_t kZeroLengthMessage[] = u"寸法が「0」になりますので作図出来ません";
const char16_t kNoArcMessage[] = u"円弧が指示されていませんので作図出来ません";
const char16_t kFullCircleMessage[] = u"指示されたのは円ですので作図出来ません";
const char16_t kEllipticalArcMessage[] = u"指示されたのは楕円弧ですので作図出来ません";
const char16_t kNoPointMessage[] = u"寸法線の位置が指示されていません";

void AddDimension(TRunPlan& run, const TDimPlan& plan, const TExtensionPair& ext) {
  if (ext.drawn) {
    run.items.emplace_back(std::in_place_type<TExtensionLine>,
                           TExtensionLine{ext.start, "the extension line at the start"});
    run.items.emplace_back(std::in_place_type<TExtensionLine>,
                           TExtensionLine{ext.end, "the extension line at the end"});
  }
  run.items.emplace_back(std::in_place_type<TDimPlan>, plan);
}
