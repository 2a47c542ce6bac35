// w317-batch [--folder DIR] [--svg FILE]: one run of the dimension tool as if OK had been pressed
// on the dialog as the settings file restores it. DIR (default: the program's folder) holds
// JWC_TEMP.TXT and w283.dat. FILE receives an SVG picture of the run. --help prints the usage,
// --version the version.
//
// Exit status: 0 the dimension was written; 1 nothing to draw (the zero-length message; the
// exchange file is untouched, the settings are saved); 2 a check of OK refused (its message
// printed, no file touched); 3 a file could not be saved (the exchange file, the settings file or
// the picture; the message names it and the system's reason); 64 usage error.
#include <cstdio>
#include <filesystem>

#include "BatchView.h"
#include "PreviewFile.h"
#include "Version.h"
#include "tool/Unit1.h"

namespace {

constexpr int kWritten = 0, kNothingToDraw = 1, kRefused = 2, kNotSaved = 3, kUsage = 64;

const char kUsageText[] =
    "usage: w317-batch [--folder DIR] [--svg FILE] | --help | --version\n"
    "  Draws the line-length dimension of the picked line in DIR/JWC_TEMP.TXT with the\n"
    "  settings of DIR/w283.dat, as pressing OK in the w317 dialog would, and rewrites both.\n"
    "  DIR defaults to the program's folder. --svg also writes a picture of the run to FILE.\n"
    "exit status: 0 written, 1 nothing to draw (zero length), 2 settings refused,\n"
    "  3 a file could not be saved (the message names it), 64 usage\n";

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::u16string> args = CommandLine(argc, argv);
  std::u16string folder, svg;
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
  TForm1 form(view, folder);
  form.FormShow();
  TPreviewRun preview;
  // The host's file as the run read it, before the run replaces it.
  if (!svg.empty()) preview.input = ReadLines(AppFolder + u"JWC_TEMP.TXT");
  form.Button1Click();
  // A refusal leaves the dialog open; the headless run then ends as Cancel would.
  if (!view.Closed()) form.Button2Click();
  form.FormClose();
  int status = !form.OKflag      ? kRefused
               : form.SaveFailed ? kNotSaved
               : form.ZeroLength ? kNothingToDraw
                                 : kWritten;
  if (!svg.empty()) {
    // A run that stopped with a message wrote nothing; its picture shows the message instead.
    preview.message = view.LastMessage();
    if (status == kWritten) preview.output = ReadLines(AppFolder + u"JWC_TEMP.TXT");
    std::u16string reason;
    if (!SavePreview(svg, preview, reason)) {
      const std::string line =
          "w317-batch: cannot write " + EncodeUtf8(svg) + ": " + EncodeUtf8(reason) + "\n";
      std::fwrite(line.data(), 1, line.size(), stderr);
      status = kNotSaved;
    }
  }
  return status;
}
