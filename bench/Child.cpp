/*
 * Starts programs with posix_spawn, waits for them and reports their times, memory and exit
 * status. MedianOfChildren repeats RunChild one run after another, so no two timed children
 * overlap. PeakKb and SelfPath instead ask /proc about the calling process.
 */
#include "Child.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <fstream>

extern char** environ;

TChildRun RunChild(const std::vector<std::string>& argv, const std::string& output) {
  TChildRun result;
  std::vector<char*> args;
  // The pointers borrow the strings of `argv`, which must outlive the spawn; the closing null
  // marks the end of the list.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's own messages would only disturb the table.
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid;
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return result;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return result;
  result.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Whole seconds and microseconds are summed apart: 1 s 250000 us user with 0 s 500000 us system
  // gives 1 + 0.75 = 1.75.
  result.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  result.maxKb = usage.ru_maxrss;
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.ok = result.status == 0;
  return result;
}

std::string SelfPath() {
  char buf[PATH_MAX];
  // readlink adds no terminating zero, so the string is built from the returned length.
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

long PeakKb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long kb = 0;
  while (status >> key) {
    if (key == "VmHWM:" && status >> kb) return kb;
  }
  return 0;
}

// Stops at the first failed run and leaves `median` untouched. Wall and processor times are sorted
// separately, so the two medians may come from different runs.
bool MedianOfChildren(int runs, const std::vector<std::string>& argv,
                      const std::function<void()>& prepare, TTiming& median, int& status) {
  std::vector<double> wall, cpu;
  for (int k = 0; k < runs; ++k) {
    prepare();
    const TChildRun r = RunChild(argv);
    status = r.status;
    if (!r.ok) return false;
    wall.push_back(r.wall);
    cpu.push_back(r.cpu);
  }
  std::sort(wall.begin(), wall.end());
  std::sort(cpu.begin(), cpu.end());
  median = {wall[wall.size() / 2], cpu[cpu.size() / 2]};
  return true;
}
