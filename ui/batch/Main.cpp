// w317-batch [--folder DIR] [--arc | --all | --chain] [--svg FILE] [--explain]: one run of the
// dimension tool as if OK had been pressed on the dialog as the settings file restores it. DIR
// (default: the program's folder) holds JWC_TEMP.TXT and w283.dat. A mode's option (the table of
// modes, tool/dialog/Modes.h) dimensions what that mode does: --arc the picked arc's length, --all
// every line of a range selection, --chain the chains of a plan, as their launchers do; without
// one, the picked line. FILE receives an SVG picture of the run; --explain prints what each written
// record and settings line means.
// --help prints the usage, --version the version, --launchers the launchers of the Windows
// package.
//
// Exit status: 0 the dimension was written; 1 nothing to draw (the zero-length message, or the
// mode's own reason, as its usage line lists them; the exchange file is untouched, the settings
// are saved); 2 a check of OK refused (its message printed, no file touched); 3 a file could not
// be saved (the exchange file, the settings file or the picture; the message names it and the
// system's reason); 64 usage error.
#include <cstdio>
#include <filesystem>
#include <iterator>

#include "BatchView.h"
#include "Explain.h"
#include "ModeTexts.h"
#include "PreviewFile.h"
#include "Version.h"
#include "helpers/platform/Platform.h"
#include "tool/dialog/Modes.h"
#include "tool/form/Headless.h"

namespace {

constexpr int kWritten = 0, kNothingToDraw = 1, kRefused = 2, kNotSaved = 3, kUsage = 64;

// The mode whose option `arg` is; null when it is none.
const TMode* ModeOfOption(std::u16string_view arg) {
  for (const TMode& mode : Modes()) {
    if (!mode.linuxOption.empty() && arg == mode.linuxOption) return &mode;
  }
  return nullptr;
}

// Prints the usage after a usage error.
int UsageError() {
  std::fputs(UsageText().c_str(), stderr);
  return kUsage;
}

// The exit status of each outcome, in the order TRunOutcome lists them.
constexpr int kStatusOf[] = {kWritten, kNothingToDraw, kRefused, kNotSaved};
static_assert(std::size(kStatusOf) == static_cast<size_t>(TRunOutcome::NotSaved) + 1);

int ExitStatus(TRunOutcome outcome) {
  return kStatusOf[static_cast<size_t>(outcome)];
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::u16string> args = CommandLine(argc, argv);
  std::u16string folder, svg;
  bool explain = false;
  // The run without an option, until a mode's option is given (once).
  TSelection selection = Modes().front().id;
  bool modeGiven = false;
  // A combination of switches that no run defines.
  if (const std::u16string conflict = SelectionConflict(args); !conflict.empty()) {
    const std::string line = "w317-batch: " + EncodeUtf8(conflict) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    return UsageError();
  }
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == u"--help") {
      std::fputs(UsageText().c_str(), stdout);
      return kWritten;
    }
    if (args[i] == u"--version") {
      std::fputs("w317-batch " W317_VERSION "\n", stdout);
      return kWritten;
    }
    if (args[i] == u"--launchers") {
      std::fputs(LauncherLines().c_str(), stdout);
      return kWritten;
    }
    if (args[i] == u"--folder" && i + 1 < args.size() && folder.empty() && !args[i + 1].empty()) {
      folder = args[++i];
      continue;
    }
    if (args[i] == u"--svg" && i + 1 < args.size() && svg.empty() && !args[i + 1].empty()) {
      svg = args[++i];
      continue;
    }
    if (args[i] == u"--explain" && !explain) {
      explain = true;
      continue;
    }
    if (const TMode* mode = ModeOfOption(args[i]); mode && !modeGiven) {
      selection = mode->id;
      modeGiven = true;
      continue;
    }
    return UsageError();
  }
  // A mistyped folder is the caller's error, not a run without settings.
  std::error_code error;
  if (!folder.empty() && !std::filesystem::is_directory(TextToPath(folder), error)) {
    const std::string line = "w317-batch: no such folder: " + EncodeUtf8(folder) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    return UsageError();
  }

  TBatchView view;
  const THeadlessRun run = RunHeadless(view, folder, selection);
  int status = ExitStatus(run.outcome);
  if (explain) std::fputs(Explanation(run).c_str(), stdout);
  if (!svg.empty()) {
    // A run that stopped with a message shows the message instead of the drawing.
    std::u16string reason;
    if (!SavePreview(svg, run, view.LastMessage(), reason)) {
      const std::string line =
          "w317-batch: cannot write " + EncodeUtf8(svg) + ": " + EncodeUtf8(reason) + "\n";
      std::fwrite(line.data(), 1, line.size(), stderr);
      status = kNotSaved;
    }
  }
  return status;
}
