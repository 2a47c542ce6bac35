/*
 * Composes the usage and the launcher list from the table of modes, so a mode added there appears
 * in both. UsageText goes through the modes twice, first for the widest option and then for the
 * lines aligned to it; the texts are built in UTF-16 and encoded at the end.
 */
#include "ModeTexts.h"

#include <algorithm>

#include "helpers/platform/Platform.h"
#include "tool/dialog/Modes.h"

namespace {

// What the usage shows in the option column of the run without an option.
constexpr std::u16string_view kNoOption = u"(none)";

std::u16string_view OptionColumn(const TMode& mode) {
  return mode.linuxOption.empty() ? kNoOption : mode.linuxOption;
}

// The mode's lines of the usage: its option, then what it dimensions, continued lines indented
// under the first, and the launchers that run it.
std::u16string ModeUsage(const TMode& mode, size_t width) {
  std::u16string lines = u"    ";
  // The width must be at least this column's length, or the unsigned subtraction wraps; UsageText
  // passes the largest of all modes. With a width of 7, a 5-character option gets 4 blanks.
  lines.append(OptionColumn(mode)).append(width + 2 - OptionColumn(mode).size(), u' ');
  // The four leading blanks, the column and the two blanks after it: 13 for a width of 7.
  const std::u16string indent(4 + width + 2, u' ');
  for (const char16_t c : mode.usage) {
    lines += c;
    if (c == u'\n') lines += indent;
  }
  for (size_t i = 0; i < mode.launchers.size(); ++i) {
    lines.append(i == 0 ? u" (" : u", ").append(mode.launchers[i].file);
  }
  // The parenthesis is closed only if the loop above opened one.
  return lines + (mode.launchers.empty() ? u"\n" : u")\n");
}

}  // namespace

std::string UsageText() {
  std::u16string options, modes;
  size_t width = 0;
  for (const TMode& mode : Modes()) width = std::max(width, OptionColumn(mode).size());
  for (const TMode& mode : Modes()) {
    if (!mode.linuxOption.empty()) {
      // Only modes with an option enter the synopsis, as in "[--arc | --all] "; the bracket opens
      // with the first.
      options.append(options.empty() ? u"[" : u" | ").append(mode.linuxOption);
    }
    modes += ModeUsage(mode, width);
  }
  // Without any option no bracket was opened, so none is closed.
  if (!options.empty()) options += u"] ";
  return "usage: w317-batch [--folder DIR] " + EncodeUtf8(options) +
         "[--svg FILE] [--explain]\n"
         "       w317-batch --help | --version | --launchers\n"
         "  Draws the length dimension of what DIR/JWC_TEMP.TXT holds with the settings of\n"
         "  DIR/w283.dat, as pressing OK in the w317 dialog would, and rewrites both. DIR\n"
         "  defaults to the program's folder. What it dimensions, by option (launchers):\n" +
         EncodeUtf8(modes) +
         "  --svg also writes a picture of the run to FILE; --explain prints each record\n"
         "  written and each settings line saved with its meaning. --launchers prints the\n"
         "  launchers of the Windows package, one a line: file|title|directives separated\n"
         "  by ;|arguments of w317.exe.\n"
         "exit status: 0 written, 1 nothing to draw (zero length, or the mode's reason above),\n"
         "  2 settings refused, 3 a file could not be saved (the message names it), 64 usage\n";
}

std::string LauncherLines() {
  std::u16string lines;
  for (const TMode& mode : Modes()) {
    for (const TLauncher& launcher : mode.launchers) {
      lines.append(launcher.file).append(u"|").append(launcher.title).append(u"|");
      for (size_t i = 0; i < launcher.directives.size(); ++i) {
        // The separator goes between directives only; a launcher with none leaves the field empty,
        // and the line keeps its four fields.
        lines.append(i == 0 ? u"" : u";").append(launcher.directives[i]);
      }
      lines.append(u"|").append(launcher.arguments).append(u"\n");
    }
  }
  return EncodeUtf8(lines);
}
