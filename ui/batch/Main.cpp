// w317-batch [--folder DIR] [--all | --arc] [--svg FILE] [--explain]: one run of the dimension
// tool as if OK had been pressed on the dialog as the settings file restores it. DIR (default: the
// program's folder) holds JWC_TEMP.TXT and w283.dat. --all dimensions every line of a range
// selection, as w317m.bat does; --arc the picked arc's length instead of the picked line. FILE
// receives an SVG picture of the run; --explain prints what each written record and settings line
// means. --help prints the usage, --version the version.
//
// Exit status: 0 the dimension was written; 1 nothing to draw (the zero-length message, with
// --all the message that point 2 is missing, with --arc no arc, a circle or an elliptical arc;
// the exchange file is untouched, the settings are saved); 2 a check of OK refused (its message
// printed, no file touched); 3 a file could not be saved (the exchange file, the settings file or
// the picture; the message names it and the system's reason); 64 usage error.
#include <cstdio>
#include <filesystem>

#include "BatchView.h"
#include "Explain.h"
#include "PreviewFile.h"
#include "Version.h"
#include "helpers/platform/Platform.h"
#include "tool/Headless.h"

namespace {

constexpr int kWritten = 0, kNothingToDraw = 1, kRefused = 2, kNotSaved = 3, kUsage = 64;

const char kUsageText[] =
    "usage: w317-batch [--folder DIR] [--all | --arc] [--svg FILE] [--explain] | --help |\n"
    "       --version\n"
    "  Draws the line-length dimension of the picked line in DIR/JWC_TEMP.TXT with the\n"
    "  settings of DIR/w283.dat, as pressing OK in the w317 dialog would, and rewrites both.\n"
    "  DIR defaults to the program's folder. --all dimensions every line of a range\n"
    "  selection at the distance of point 2, as w317m.bat does; --arc draws the picked arc's\n"
    "  length instead. --svg also writes a picture of the run to FILE; --explain prints each\n"
    "  record written and each settings line saved with its meaning.\n"
    "exit status: 0 written, 1 nothing to draw (zero length; with --all also no point 2;\n"
    "  with --arc also no arc, a circle, an elliptical arc), 2 settings refused, 3 a file\n"
    "  could not be saved (the message names it), 64 usage\n";

int ExitStatus(TRunOutcome outcome) {
  switch (outcome) {
    case TRunOutcome::Written:
      return kWritten;
    case TRunOutcome::NothingToDraw:
      return kNothingToDraw;
    case TRunOutcome::Refused:
      return kRefused;
    case TRunOutcome::NotSaved:
      break;
  }
  return kNotSaved;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::u16string> args = CommandLine(argc, argv);
  std::u16string folder, svg;
  bool explain = false;
  TSelection selection = TSelection::Line;
  // A combination of switches that no run defines.
  if (const std::u16string conflict = SelectionConflict(args); !conflict.empty()) {
    const std::string line = "w317-batch: " + EncodeUtf8(conflict) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputs(kUsageText, stderr);
    return kUsage;
  }
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == u"--help") {
      std::fputs(kUsageText, stdout);
      return kWritten;
    }
    if (args[i] == u"--version") {
      std::fputs("w317-batch " W317_VERSION "\n", stdout);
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
    if ((args[i] == u"--all" || args[i] == u"--arc") && selection == TSelection::Line) {
      selection = args[i] == u"--all" ? TSelection::AllLines : TSelection::Arc;
      continue;
    }
    std::fputs(kUsageText, stderr);
    return kUsage;
  }
  // A mistyped folder is the caller's error, not a run without settings.
  std::error_code error;
  if (!folder.empty() && !std::filesystem::is_directory(TextToPath(folder), error)) {
    const std::string line = "w317-batch: no such folder: " + EncodeUtf8(folder) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputs(kUsageText, stderr);
    return kUsage;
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
