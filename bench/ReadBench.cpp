// w317-bench: how fast the exchange-file reader reads a large, realistic file.
//
// Generates a ~50 MB exchange file in a temporary folder, then times loading and decoding alone
// (LoadTextFile), applying every line of the decoded text (ReadTempLine) and the whole read
// (OpenTempFile), each as the median of several runs, and prints the throughput in MB/s of file
// bytes.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "GenExchange.h"
#include "exchange/JwwGaibu.h"

namespace {

struct TTiming {
  double wall, cpu;  // seconds
};

// Median wall time and median processor time of several runs; on a shared machine the processor
// time shows the work itself, the wall time what a user would wait.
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
  return {wall[wall.size() / 2], cpu[cpu.size() / 2]};
}

void Report(const char* what, const TTiming& t, double megabytes) {
  std::printf("%-30s %8.1f ms %7.1f MB/s   cpu %8.1f ms %7.1f MB/s\n", what, t.wall * 1000,
              megabytes / t.wall, t.cpu * 1000, megabytes / t.cpu);
}

}  // namespace

int main() {
  constexpr size_t kBytes = 50u << 20;
  constexpr int kRuns = 5;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "w317_bench_read";
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "JWC_TEMP.TXT";
  const std::string bytes = GenerateExchange(kBytes, 317);
  std::ofstream(file, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  const double megabytes = static_cast<double>(bytes.size()) / (1 << 20);

  std::u16string text;
  TTextEncoding encoding;
  const TTiming load = Median(kRuns, [&] { LoadTextFile(file, text, encoding); });
  int entities = 0;
  const TTiming records = Median(kRuns, [&] {
    TJGdata g;
    ForEachLine(text, [&g](std::u16string_view line) { g.ReadTempLine(line); });
    entities = g.EntN;
  });
  const TTiming whole = Median(kRuns, [&] {
    TJGdata g;
    g.OpenTempFile(PathToText(file));
  });

  std::printf("exchange file: %.1f MB, %d entities, median of %d runs\n", megabytes, entities,
              kRuns);
  Report("LoadTextFile (load + decode)", load, megabytes);
  Report("ReadTempLine over every line", records, megabytes);
  Report("OpenTempFile (the whole read)", whole, megabytes);
  std::filesystem::remove_all(dir);
  return 0;
}
