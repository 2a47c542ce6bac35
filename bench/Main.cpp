// w317-bench: how close reading and writing exchange files come to what the machine allows.
//
// Generates an exchange file of 1,000,000 entities of every kind (UTF-8 with byte-order mark and
// the same in code page 932), then measures in one run and prints one table:
// - the floor: loading, decoding and splitting the whole file into lines without looking at a
//   record (LoadTextFile + ForEachLine), and the same streamed block by block (ReadTextLines);
// - OpenTempFile, the whole read into the model, with its throughput as a ratio to each floor;
// - S_EntAll + SaveTempFile of everything read (writing it all back);
// - read + re-emit + save in a fresh process, with that process's peak memory against the file;
// - a headless run (w317-batch) on the large file, with its peak memory against the file;
// - a typical headless run: w317-batch on samples/demo, wall time of the whole process, in a
//   folder on disk (with the flushes that make the saves durable) and in memory (tmpfs);
// - TextToFloat and FloatToText per number;
// - the run of a whole range selection (w317-batch --all) on outlines of 1,000 to 100,000 lines;
// - the run of the chains of a plan (w317-batch --chain) on building plans of about 1,000 to
//   100,000 lines;
// - one update of the dialog's preview pane on each sample drawing, median and worst.
//
//   w317-bench [--entities N]
//   w317-bench --selection            (only the range-selection rows)
//   w317-bench --chain                (only the rows of the chains)
//   w317-bench --plan ROWS COLUMNS DIR  (writes the chains' plan of ROWS x COLUMNS rooms into DIR)
//   w317-bench --preview              (only the preview pane's updates)
//   w317-bench --reemit IN OUT        (the child of the read + re-emit + save rows)
//   w317-bench --peak PROGRAM ARG...  (runs PROGRAM and prints its peak memory in kilobytes)
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Chains.h"
#include "Child.h"
#include "GenExchange.h"
#include "Measure.h"
#include "PreviewUpdate.h"
#include "Selection.h"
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

TTiming StreamedFloor(const fs::path& file) {
  return Median(kRuns, [&] {
    TTextEncoding encoding;
    size_t lines = 0;
    ReadTextLines(file, encoding, [&lines](std::u16string_view) { ++lines; });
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

// Runs `argv` kRuns times in fresh processes that print their peak memory in kilobytes to
// `report`; `prepare` runs before each. Prints the median times and the largest peak against the
// file's size.
void PeakRows(const char* what, const std::vector<std::string>& argv, const fs::path& report,
              double megabytes, const std::function<void()>& prepare, bool cpuTarget) {
  std::vector<double> wall, cpu;
  long peak = 0;
  for (int k = 0; k < kRuns; ++k) {
    prepare();
    const TChildRun r = RunChild(argv, report.string());
    long kb = 0;
    if (!r.ok || !(std::ifstream(report) >> kb)) {
      std::printf("%s: the child failed (exit status %d)\n", what, r.status);
      return;
    }
    wall.push_back(r.wall);
    cpu.push_back(r.cpu);
    peak = std::max(peak, kb);
  }
  std::sort(wall.begin(), wall.end());
  std::sort(cpu.begin(), cpu.end());
  const double w = wall[wall.size() / 2], c = cpu[cpu.size() / 2];
  std::printf("%-40s %9.1f %9.1f %9.1f %8s", what, w * 1000, c * 1000, megabytes / c, "");
  if (cpuTarget) std::printf("   target cpu < 1500 ms: %s", c < 1.5 ? "met" : "MISSED");
  const double peakMb = static_cast<double>(peak) / 1024;
  std::printf("\n%-40s %9.1f MB = %.2f x the file (%.1f MB)   target <= 2 x: %s\n",
              "  peak memory of that process", peakMb, peakMb / megabytes, megabytes,
              peakMb <= 2 * megabytes ? "met" : "MISSED");
}

// Read + re-emit + save of `file` in fresh processes (the bench itself, which reports its own
// peak).
void ReemitRows(const char* what, const fs::path& file, const fs::path& out, double megabytes,
                bool cpuTarget) {
  PeakRows(
      what, {SelfPath(), "--reemit", file.string(), out.string()}, out.parent_path() / "peak.txt",
      megabytes, [] {}, cpuTarget);
}

// The headless run on a fresh copy of `file` in `run`, with the settings of samples/demo:
// w317-batch reads it, generates the dimension and saves both files. A small copy of the bench
// starts it and reports its peak.
void HeadlessRows(const char* what, const fs::path& file, const fs::path& run, double megabytes) {
  const fs::path batch = fs::path(SelfPath()).parent_path() / "w317-batch";
  PeakRows(
      what, {SelfPath(), "--peak", batch.string(), "--folder", run.string()},
      run.parent_path() / "peak.txt", megabytes,
      [&] {
        fs::remove_all(run);
        fs::create_directories(run);
        fs::copy_file(file, run / "JWC_TEMP.TXT");
        fs::copy_file(fs::path(W317_SAMPLES) / "demo" / "w283.dat", run / "w283.dat");
      },
      false);
  fs::remove_all(run);
}

// Runs a program and prints its peak memory: started from this small process, the maximum that
// wait4 reports is the program's own.
int PeakChild(char** argv) {
  std::vector<std::string> args;
  for (; *argv != nullptr; ++argv) args.emplace_back(*argv);
  const TChildRun r = RunChild(args);
  std::printf("%ld\n", r.maxKb);
  return r.ok ? 0 : 1;
}

// w317-batch on a fresh copy of samples/demo in `dir` each time; only the process itself is
// timed. On a disk its wall time includes the four flushes that make both saves durable.
void BatchRow(const fs::path& dir, const char* what) {
  const fs::path batch = fs::path(SelfPath()).parent_path() / "w317-batch";
  const fs::path demo = fs::path(W317_SAMPLES) / "demo";
  const fs::path run = dir / "demo";
  TTiming t;
  int status = 0;
  const bool ok = MedianOfChildren(
      kBatchRuns, {batch.string(), "--folder", run.string()},
      [&] {
        fs::remove_all(run);
        fs::copy(demo, run);
      },
      t, status);
  fs::remove_all(run);
  if (!ok) {
    std::printf("%s: exit status %d\n", what, status);
    return;
  }
  std::printf("%-40s %9.2f %9.2f %9s %8s   target wall < 5 ms: %s (median of %d)\n", what,
              t.wall * 1000, t.cpu * 1000, "", "", t.wall < 0.005 ? "met" : "MISSED", kBatchRuns);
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
  if (argc >= 3 && std::string(argv[1]) == "--peak") return PeakChild(argv + 2);
  if (argc == 2 && std::string(argv[1]) == "--preview") {
    PreviewUpdateRows();
    return 0;
  }
  if (argc == 5 && std::string(argv[1]) == "--plan") {
    if (WritePlan(std::atoi(argv[2]), std::atoi(argv[3]), argv[4])) return 0;
    std::fprintf(stderr, "w317-bench --plan: at least 1 row and 2 columns, into a folder\n");
    return 1;
  }
  size_t entities = 1000000;
  if (argc == 3 && std::string(argv[1]) == "--entities")
    entities = std::strtoul(argv[2], nullptr, 10);

  const fs::path dir = fs::temp_directory_path() / ("w317-bench-" + std::to_string(getpid()));
  if (argc == 2 && std::string(argv[1]) == "--selection") {
    fs::create_directories(dir);
    SelectionRows(dir);
    fs::remove_all(dir);
    return 0;
  }
  if (argc == 2 && std::string(argv[1]) == "--chain") {
    fs::create_directories(dir);
    ChainRows(dir);
    fs::remove_all(dir);
    return 0;
  }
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
  const TTiming streamedUtf8 = StreamedFloor(utf8);
  int read = 0;
  const TTiming openUtf8 = Open(utf8, read);
  const TTiming floorSjis = Floor(sjis);
  const TTiming streamedSjis = StreamedFloor(sjis);
  const TTiming openSjis = Open(sjis, read);
  TTiming emit;
  {
    TJGdata model;
    model.OpenTempFile(PathToText(utf8));
    emit = Median(kRuns, [&] {
      model.StopJwwGaibu();
      Reemit(model, out);
    });
  }

  std::printf("exchange file: %d entities, UTF-8 %.1f MB, code page 932 %.1f MB; median of %d\n",
              read, mbUtf8, mbSjis, kRuns);
  Header();
  Row("floor: LoadTextFile + ForEachLine, UTF-8", floorUtf8, mbUtf8, floorUtf8);
  Row("streamed floor: ReadTextLines, UTF-8", streamedUtf8, mbUtf8, floorUtf8);
  Row("OpenTempFile, UTF-8", openUtf8, mbUtf8, floorUtf8);
  std::printf("%-40s %38.2f\n", "  OpenTempFile x streamed floor", streamedUtf8.cpu / openUtf8.cpu);
  Row("floor, code page 932", floorSjis, mbSjis, floorSjis);
  Row("streamed floor, code page 932", streamedSjis, mbSjis, floorSjis);
  Row("OpenTempFile, code page 932", openSjis, mbSjis, floorSjis);
  std::printf("%-40s %38.2f\n", "  OpenTempFile x streamed floor", streamedSjis.cpu / openSjis.cpu);
  Row("S_EntAll + SaveTempFile, UTF-8", emit, mbUtf8, floorUtf8);
  std::printf("%-40s target: OpenTempFile >= 0.5 x floor, UTF-8: %s\n", "",
              floorUtf8.cpu / openUtf8.cpu >= 0.5 ? "met" : "MISSED");
  ReemitRows("read + re-emit + save, UTF-8", utf8, out, mbUtf8, true);
  ReemitRows("read + re-emit + save, code page 932", sjis, out, mbSjis, false);
  HeadlessRows("w317-batch on the file, UTF-8", utf8, dir / "run", mbUtf8);
  HeadlessRows("w317-batch on the file, code page 932", sjis, dir / "run", mbSjis);
  BatchRow(dir, "w317-batch on samples/demo, disk folder");
  const fs::path memory = fs::path("/dev/shm") / dir.filename();
  if (fs::is_directory("/dev/shm") && fs::create_directories(memory)) {
    BatchRow(memory, "w317-batch on samples/demo, tmpfs folder");
    fs::remove_all(memory);
  }
  NumberRows();
  SelectionRows(dir);
  ChainRows(dir);
  PreviewUpdateRows();
  fs::remove_all(dir);
  return 0;
}
