// The test seam of saving: the chosen step of every save fails until it is reset to None.
#include "PlatformInternal.h"

namespace {
TSaveFault g_saveFault = TSaveFault::None;
}  // namespace

void SetSaveFault(TSaveFault fault) {
  g_saveFault = fault;
}

bool SaveFaultAt(TSaveFault step) {
  return g_saveFault != TSaveFault::None && g_saveFault == step;
}
