// The write step: a planned run into the output commands of an exchange object, in the order the
// host draws them.
#pragma once

#include <vector>

#include "../../exchange/JwwGaibu.h"
#include "DimSettings.h"
#include "RunPlan.h"

// What the records of an output buffer draw: each entry holds from its first record up to the
// next entry's.
struct TRecordRole {
  int first;
  const char* role;
};
using TRecordRoles = std::vector<TRecordRole>;

// One dimension's records: the dimension line (or arc), the line carried on under a value moved
// beside its end, and its value, or one dimension entity and that carried line; then the start
// and the end marker, each after the dimension's continuation past it. Each part is named in
// `roles` when given.
void WriteDimension(TJGdata& out, const TDimPlan& plan, const TDimSettings& s, TRecordRoles* roles);

// Writes a planned run into `g`'s output buffer: the notice, the host's current attributes once,
// every item of the run in its order, then the host's own text type again.
void WriteRun(TJGdata& g, const TRunPlan& plan, const TDimSettings& s, TRecordRoles* roles);
