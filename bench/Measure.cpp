/*
 * Calls a callback repeatedly, samples both clocks around each call and sorts the two lists
 * separately, so the two medians can come from different runs.
 */
#include "Measure.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

TTiming Median(int runs, const std::function<void()>& run) {
  std::vector<double> wall, cpu;
  for (int k = 0; k < runs; ++k) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    run();
    cpu.push_back(static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC);
    wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(wall.begin(), wall.end());
  std::sort(cpu.begin(), cpu.end());
  // For an even count this takes the upper middle value: 4 runs give the third smallest.
  return {wall[wall.size() / 2], cpu[cpu.size() / 2]};
}
