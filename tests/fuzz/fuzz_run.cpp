// Fuzz target: one whole headless run on an arbitrary exchange file and an arbitrary settings
// file. The input is the exchange file's bytes, optionally followed by the separator and the
// settings file's bytes (no separator: no settings file). Both go into a private folder, then the
// run goes through the headless run of w317-batch, once for each mode of the table of modes (the
// picked line, the picked arc with --arc, every line of the file with --all, ...).
//
// What the user may rely on, whatever the bytes:
// - a refused OK touches neither file;
// - the zero-length message keeps the exchange file and saves the settings;
// - otherwise the exchange file is rewritten whole (with the byte-order mark exactly when the
//   input had the UTF-8 one) and the settings file has its 28 lines;
// - no temporary file stays behind, and the logic never selects an item a list does not have.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "helpers/platform/Platform.h"
#include "tool/FakeView.h"
#include "tool/dialog/Modes.h"
#include "tool/form/Headless.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSeparator = "\n@@w283.dat@@\n";
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// One folder per fuzzing process, removed when the process ends; in memory where the system
// offers it, since every run writes and syncs two files.
struct TRunFolder {
  TRunFolder() {
    const fs::path base =
        fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    path = base / ("w317-fuzz-run-" + std::to_string(getpid()));
  }
  ~TRunFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

const fs::path& Folder() {
  static const TRunFolder folder;
  return folder.path;
}

void Put(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The file's bytes; `exists` tells whether the file could be opened.
std::string Get(const fs::path& path, bool& exists) {
  std::ifstream in(path, std::ios::binary);
  exists = static_cast<bool>(in);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Check(bool condition) {
  if (!condition) std::abort();
}

size_t LineCount(std::string_view bytes) {
  TTextEncoding encoding;
  size_t n = 0;
  ForEachLine(DecodeText(bytes, encoding), [&n](std::u16string_view) { ++n; });
  return n;
}

// One headless run dimensioning `selection`, on fresh files.
void RunOnce(std::string_view exchange, bool hasSettings, std::string_view settings,
             TSelection selection) {
  const fs::path temp = Folder() / "JWC_TEMP.TXT";
  const fs::path dat = Folder() / "w283.dat";
  fs::remove_all(Folder());
  fs::create_directories(Folder());
  Put(temp, exchange);
  if (hasSettings) Put(dat, settings);

  FakeView view;
  const THeadlessRun run = RunHeadless(view, PathToText(Folder()), selection);
  Check(view.badIndexes.empty());
  const bool refused = run.outcome == TRunOutcome::Refused;

  bool tempExists = false, datExists = false;
  const std::string tempAfter = Get(temp, tempExists);
  const std::string datAfter = Get(dat, datExists);
  if (refused || run.outcome == TRunOutcome::NothingToDraw) {
    Check(tempExists && tempAfter == exchange);
  } else {
    Check(tempExists && tempAfter.size() >= 4 && tempAfter.ends_with("\r\n"));
    Check(tempAfter.starts_with(kBom) == exchange.starts_with(kBom));
  }
  if (refused) {
    Check(datExists == hasSettings);
    Check(!hasSettings || datAfter == settings);
  } else {
    Check(datExists && datAfter.starts_with(kBom) && LineCount(datAfter) == 28);
  }
  const auto entries = std::distance(fs::directory_iterator(Folder()), fs::directory_iterator());
  Check(entries == (datExists ? 2 : 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t cut = input.find(kSeparator);
  const std::string_view exchange = input.substr(0, cut);
  const bool hasSettings = cut != std::string_view::npos;
  const std::string_view settings = hasSettings ? input.substr(cut + kSeparator.size()) : "";
  // The same files, dimensioned as each mode does.
  for (const TMode& mode : Modes()) RunOnce(exchange, hasSettings, settings, mode.id);
  return 0;
}
