// The test seam of saving: the chosen step fails in every save, or only in the chosen one of the
// saves that follow, until the seam is reset to None.
#include "PlatformInternal.h"

namespace {
TSaveFault g_saveFault = TSaveFault::None;
unsigned g_onlySave = 0;
unsigned g_savesSince = 0;
}  // namespace

void SetSaveFault(TSaveFault fault, unsigned onlySave) {
  g_saveFault = fault;
  g_onlySave = onlySave;
  g_savesSince = 0;
}

TSaveFault SaveFaultOfThisSave() {
  ++g_savesSince;
  return g_onlySave == 0 || g_onlySave == g_savesSince ? g_saveFault : TSaveFault::None;
}
