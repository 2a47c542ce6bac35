// Child processes of the benchmark: a program run to its end, with its wall time and processor
// time (wait4 reports them for that child alone). Its standard output can go to a file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Measure.h"

struct TChildRun {
  bool ok = false;  // started and exited with status 0
  int status = -1;  // exit status, -1 when it did not exit normally
  double wall = 0;  // seconds
  double cpu = 0;   // seconds, user + system
  // Peak memory in kilobytes as wait4 reports it; it also counts the memory of the process the
  // child was started from (see PeakKb), so it is the child's own only when that one is small.
  long maxKb = 0;
};

TChildRun RunChild(const std::vector<std::string>& argv, const std::string& output = "/dev/null");

// Runs `argv` `runs` times in fresh processes, `prepare` before each, and gives the median wall
// and processor times of the processes themselves; false (with the exit status in `status`) when
// one of them failed.
bool MedianOfChildren(int runs, const std::vector<std::string>& argv,
                      const std::function<void()>& prepare, TTiming& median, int& status);

// The running program's own path, to start a copy of it.
std::string SelfPath();

// The peak resident memory of this process in kilobytes (VmHWM). A spawned child must report
// its own: the maximum that wait4 gives for it also counts the parent's memory it was started
// from.
long PeakKb();
