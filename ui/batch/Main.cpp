// w317-batch [--folder DIR]: one run of the dimension tool as if OK had been pressed on the
// dialog as the settings file restores it. DIR (default: the program's folder) holds
// JWC_TEMP.TXT and w283.dat.
//
// Exit status: 0 the dimension was written; 1 nothing to draw (the zero-length message; the
// exchange file is untouched, the settings are saved); 2 a check of OK refused (its message
// printed, no file touched); 64 usage error.
#include <cstdio>

#include "Arguments.h"
#include "BatchView.h"
#include "tool/Unit1.h"

namespace {

constexpr int kWritten = 0, kNothingToDraw = 1, kRefused = 2, kUsage = 64;

const char kUsageText[] =
    "usage: w317-batch [--folder DIR]\n"
    "  Draws the line-length dimension of the picked line in DIR/JWC_TEMP.TXT with the\n"
    "  settings of DIR/w283.dat, as pressing OK in the w317 dialog would, and rewrites both.\n"
    "  DIR defaults to the program's folder.\n"
    "exit status: 0 written, 1 nothing to draw (zero length), 2 settings refused, 64 usage\n";

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::u16string> args = CommandLine(argc, argv);
  std::u16string folder;
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == u"--help") {
      std::fputs(kUsageText, stdout);
      return kWritten;
    }
    if (args[i] == u"--folder" && i + 1 < args.size() && folder.empty() && !args[i + 1].empty()) {
      folder = args[++i];
      continue;
    }
    std::fputs(kUsageText, stderr);
    return kUsage;
  }

  TBatchView view;
  TForm1 form(view, folder);
  form.FormShow();
  form.Button1Click();
  // A refusal leaves the dialog open; the headless run then ends as Cancel would.
  if (!view.Closed()) form.Button2Click();
  form.FormClose();
  if (!form.OKflag) return kRefused;
  return form.ZeroLength ? kNothingToDraw : kWritten;
}
