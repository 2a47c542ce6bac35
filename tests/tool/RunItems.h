// What a planned run holds, by kind: its dimensions and its extension lines, in their order.
#pragma once

#include <vector>

#include "tool/plan/RunPlan.h"

inline std::vector<TDimPlan> DimensionsOf(const TRunPlan& run) {
  std::vector<TDimPlan> out;
  for (const TRunItem& item : run.items) {
    if (const TDimPlan* d = std::get_if<TDimPlan>(&item)) out.push_back(*d);
  }
  return out;
}

inline std::vector<TExtensionLine> ExtensionLinesOf(const TRunPlan& run) {
  std::vector<TExtensionLine> out;
  for (const TRunItem& item : run.items) {
    if (const TExtensionLine* e = std::get_if<TExtensionLine>(&item)) out.push_back(*e);
  }
  return out;
}
