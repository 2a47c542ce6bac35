// Child processes of the benchmark: a program run to its end with its own wall time, processor
// time and peak resident memory (wait4 reports them for that child alone).
#pragma once

#include <string>
#include <vector>

struct TChildRun {
  bool ok = false;  // started and exited with status 0
  int status = -1;  // exit status, -1 when it did not exit normally
  double wall = 0;  // seconds
  double cpu = 0;   // seconds, user + system
  long peakKb = 0;  // maximum resident set size
};

TChildRun RunChild(const std::vector<std::string>& argv);

// The running program's own path, to start a copy of it.
std::string SelfPath();
