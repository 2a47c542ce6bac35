// One run of a mode that plans many dimensions from a range selection (every line, the chains of
// a plan), measured as a user meets it and as the planner costs it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "Measure.h"
#include "tool/plan/RunPlan.h"

struct TRangeRun {
  bool ok = false;  // every w317-batch run exited with status 0
  int status = 0;   // else the exit status of the one that failed
  TTiming process;  // the whole headless run: w317-batch with the mode's option
  TTiming core;     // planning and writing the records (PlanRun + WriteRun) in this process
  size_t dimensions = 0;
  std::string notice;  // the run's notice, UTF-8
};

// The dialog's defaults with text type No1, as w283.dat.
extern const char kRangeSettings[];

// Measures the run of `mode` on the exchange file `input` (UTF-8 with byte-order mark, ASCII
// records), medians of `runs`; w317-batch runs in a fresh folder under `dir` each time.
TRangeRun MeasureRange(const std::string& input, TSelection mode, int runs,
                       const std::filesystem::path& dir);
