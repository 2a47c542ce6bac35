// Timing for the benchmarks: the median of several runs, in wall and processor time. On a
// shared machine the processor time shows the work itself, the wall time what a user waits.
#pragma once

#include <functional>

struct TTiming {
  double wall = 0, cpu = 0;  // seconds
};

TTiming Median(int runs, const std::function<void()>& run);
