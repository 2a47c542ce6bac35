// w317-bench: how close reading and writing exchange files come to what the machine allows.
//
// Generates an exchange file of 1,000,000 entities of every kind (UTF-8 with byte-order mark and
// the same in code page 932), then measures in one run and prints one table:
// - the floor: loading, decoding and splitting the file into lines without looking at a record
//   (LoadTextFile + ForEachLine), the least any reader has to do;
// - OpenTempFile, the whole read into the model, with its throughput as a ratio to the floor;
// - S_EntAll + SaveTempFile of everything read (writing it all back);
// - read + re-emit + save in a fresh process, with that process's peak memory against the file;
// - a typical headless run: w317-batch on samples/demo, wall time of the whole process, in a
//   folder on disk (with the flushes that make the saves durable) and in memory (tmpfs);
// - TextToFloat and FloatToText per number.
//
//   w317-bench [--entities N]
//   w317-bench --reemit IN OUT   (the child of the peak-memory row)
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "Child.h"
#include "GenExchange.h"
#include "Measure.h"
#include "exchange/JwwGaibu.h"
#include "helpers/platform/Platform.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRuns = 5;
constexpr int kBatchRuns = 50;
constexpr int kNumbers = 1000000;

void Put(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

double Megabytes(const fs::path& path) {
  return static_cast<double>(fs::file_size(path)) / (1 << 20);
}

// Writes back every entity of the model with its own attributes.
bool Reemit(TJGdata& g, const fs::path& out) {
  g.S_Init();
  g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  return g.SaveTempFile(PathToText(out));
}

// Prints its own peak memory in kilobytes.
int ReemitChild(const char* in, const char* out) {
  bool saved = false;
  {
    TJGdata g;
    g.OpenTempFile(PathToText(in));
    saved = g.EntN > 0 && Reemit(g, out);
  }
  std::printf("%ld\n", PeakKb());
  return saved ? 0 : 1;
}

void Header() {
  std::printf("%-40s %9s %9s %9s %8s\n", "", "wall ms", "cpu ms", "MB/s cpu", "x floor");
}

// One row with its throughput over `megabytes`; the ratio compares processor-time throughputs,
// which the load of other processes disturbs least.
void Row(const char* what, const TTiming& t, double megabytes, const TTiming& floor) {
  std::printf("%-40s %9.1f %9.1f %9.1f %8.2f\n", what, t.wall * 1000, t.cpu * 1000,
              megabytes / t.cpu, floor.cpu / t.cpu);
}

TTiming Floor(const fs::path& file) {
  return Median(kRuns, [&] {
    std::u16string text;
    TTextEncoding encoding;
    LoadTextFile(file, text, encoding);
    size_t lines = 0;
    ForEachLine(text, [&lines](std::u16string_view) { ++lines; });
    if (lines == 0) std::abort();
  });
}

TTiming Open(const fs::path& file, int& entities) {
  return Median(kRuns, [&] {
    TJGdata g;
    g.OpenTempFile(PathToText(file));
    entities = g.EntN;
  });
}

// Read + re-emit + save in fresh processes: the median times and the largest peak memory.
void ReemitRows(const fs::path& file, const fs::path& out, double megabytes) {
  const fs::path report = out.parent_path() / "peak.txt";
  std::vector<double> wall, cpu;
  long peak = 0;
  for (int k = 0; k < kRuns; ++k) {
    const TChildRun r =
        RunChild({SelfPath(), "--reemit", file.string(), out.string()}, report.string());
    long kb = 0;
    if (!r.ok || !(std::ifstream(report) >> kb)) {
      std::printf("read + re-emit + save: the child failed\n");
      return;
    }
    wall.push_back(r.wall);
    cpu.push_back(r.cpu);
    peak = std::max(peak, kb);
  }
  std::sort(wall.begin(), wall.end());
  std::sort(cpu.begin(), cpu.end());
  const double w = wall[wall.size() / 2], c = cpu[cpu.size() / 2];
  std::printf("%-40s %9.1f %9.1f %9.1f %8s   target wall < 2000 ms: %s\n",
              "read + re-emit + save (own process)", w * 1000, c * 1000, megabytes / c, "",
              w < 2 ? "met" : "MISSED");
  const double peakMb = static_cast<double>(peak) / 1024;
  std::printf("%-40s %9.1f MB = %.2f x the file (%.1f MB)   target <= 4 x: %s\n",
              "peak memory of that process", peakMb, peakMb / megabytes, megabytes,
              peakMb <= 4 * megabytes ? "met" : "MISSED");
}

// w317-batch on a fresh copy of samples/demo in `dir` each time; only the process itself is
// timed. On a disk its wall time includes the four flushes that make both saves durable.
void BatchRow(const fs::path& dir, const char* what) {
  const fs::path batch = fs::path(SelfPath()).parent_path() / "w317-batch";
  const fs::path demo = fs::path(W317_SAMPLES) / "demo";
  const fs::path run = dir / "demo";
  std::vector<double> wall, cpu;
  for (int k = 0; k < kBatchRuns; ++k) {
    fs::remove_all(run);
    fs::copy(demo, run);
    const TChildRun r = RunChild({batch.string(), "--folder", run.string()});
    if (!r.ok) {
      std::printf("%s: exit status %d\n", what, r.status);
      return;
    }
    wall.push_back(r.wall);
    cpu.push_back(r.cpu);
  }
  fs::remove_all(run);
  std::sort(wall.begin(), wall.end());
  std::sort(cpu.begin(), cpu.end());
  const double w = wall[wall.size() / 2];
  std::printf("%-40s %9.2f %9.2f %9s %8s   target wall < 5 ms: %s (median of %d)\n", what, w * 1000,
              cpu[cpu.size() / 2] * 1000, "", "", w < 0.005 ? "met" : "MISSED", kBatchRuns);
}

// Coordinates as a host writes them and the reader returns them (15 significant digits), the
// numbers that re-emission writes back.
void NumberRows() {
  std::mt19937 rng(317);
  std::uniform_real_distribution<double> uniform(-50000, 50000);
  std::vector<double> values(kNumbers);
  std::vector<std::u16string> texts(kNumbers);
  for (int k = 0; k < kNumbers; ++k) {
    texts[k] = FloatToText(uniform(rng));
    values[k] = TextToFloat(texts[k]);
  }
  double sum = 0;
  const TTiming read = Median(kRuns, [&] {
    for (const std::u16string& t : texts) sum += TextToFloat(t);
  });
  size_t length = 0;
  const TTiming write = Median(kRuns, [&] {
    for (double v : values) length += FloatToText(v).size();
  });
  if (sum == 0 || length == 0) std::abort();
  std::printf("%-40s %9.1f ns per number (cpu %.1f)\n", "TextToFloat", read.wall * 1e9 / kNumbers,
              read.cpu * 1e9 / kNumbers);
  std::printf("%-40s %9.1f ns per number (cpu %.1f)\n", "FloatToText", write.wall * 1e9 / kNumbers,
              write.cpu * 1e9 / kNumbers);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--reemit") return ReemitChild(argv[2], argv[3]);
  size_t entities = 1000000;
  if (argc == 3 && std::string(argv[1]) == "--entities")
    entities = std::strtoul(argv[2], nullptr, 10);

  const fs::path dir = fs::temp_directory_path() / ("w317-bench-" + std::to_string(getpid()));
  fs::create_directories(dir / "utf8");
  fs::create_directories(dir / "sjis");
  const fs::path utf8 = dir / "utf8" / "JWC_TEMP.TXT";
  const fs::path sjis = dir / "sjis" / "JWC_TEMP.TXT";
  const fs::path out = dir / "OUT.TXT";
  {
    const std::string bytes = GenerateExchange(entities, 317);
    Put(utf8, bytes);
    Put(sjis, ToCodePage932(bytes));
  }
  const double mbUtf8 = Megabytes(utf8), mbSjis = Megabytes(sjis);

  const TTiming floorUtf8 = Floor(utf8);
  int read = 0;
  const TTiming openUtf8 = Open(utf8, read);
  const TTiming floorSjis = Floor(sjis);
  const TTiming openSjis = Open(sjis, read);
  TJGdata model;
  model.OpenTempFile(PathToText(utf8));
  const TTiming emit = Median(kRuns, [&] {
    model.StopJwwGaibu();
    Reemit(model, out);
  });

  std::printf("exchange file: %d entities, UTF-8 %.1f MB, code page 932 %.1f MB; median of %d\n",
              read, mbUtf8, mbSjis, kRuns);
  Header();
  Row("floor: LoadTextFile + ForEachLine, UTF-8", floorUtf8, mbUtf8, floorUtf8);
  Row("OpenTempFile, UTF-8", openUtf8, mbUtf8, floorUtf8);
  Row("floor, code page 932", floorSjis, mbSjis, floorSjis);
  Row("OpenTempFile, code page 932", openSjis, mbSjis, floorSjis);
  Row("S_EntAll + SaveTempFile, UTF-8", emit, mbUtf8, floorUtf8);
  std::printf("%-40s target: OpenTempFile >= 0.33 x floor: %s\n", "",
              floorUtf8.cpu / openUtf8.cpu >= 1.0 / 3 && floorSjis.cpu / openSjis.cpu >= 1.0 / 3
                  ? "met"
                  : "MISSED");
  ReemitRows(utf8, out, mbUtf8);
  BatchRow(dir, "w317-batch on samples/demo, disk folder");
  const fs::path memory = fs::path("/dev/shm") / dir.filename();
  if (fs::is_directory("/dev/shm") && fs::create_directories(memory)) {
    BatchRow(memory, "w317-batch on samples/demo, tmpfs folder");
    fs::remove_all(memory);
  }
  NumberRows();
  fs::remove_all(dir);
  return 0;
}
