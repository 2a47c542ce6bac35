// The switches the programs start with: the quick start, and the mode (tool/dialog/Modes.h). Each
// switch has its Windows form ("/q", also upper case "/Q") and its Linux form ("--quick"); the
// program's own name is not an argument, and every other argument is ignored.
#include <algorithm>

#include "../dialog/Modes.h"
#include "Unit1.h"

namespace {

// `arg` is the Windows switch `windows` in lower or upper case ("/m", "/M").
bool IsWindowsSwitch(std::u16string_view arg, std::u16string_view windows) {
  return std::ranges::equal(arg, windows, [](char16_t a, char16_t w) {
    return a == w || (w >= u'a' && w <= u'z' && a == w - u'a' + u'A');
  });
}

// One of the switch's forms is among the arguments.
bool Given(const std::vector<std::u16string>& args, std::u16string_view windows,
           std::u16string_view option) {
  for (size_t i = 1; i < args.size(); ++i) {
    if (IsWindowsSwitch(args[i], windows) || args[i] == option) return true;
  }
  return false;
}

// The mode is asked for; the run without a switch never is.
bool Given(const std::vector<std::u16string>& args, const TMode& mode) {
  return !mode.windowsSwitch.empty() && Given(args, mode.windowsSwitch, mode.linuxOption);
}

}  // namespace

bool IsQuickStart(const std::vector<std::u16string>& args) {
  return Given(args, u"/q", u"--quick");
}

TSelection SelectionOf(const std::vector<std::u16string>& args) {
  for (const TMode& mode : Modes()) {
    if (Given(args, mode)) return mode.id;
  }
  return Modes().front().id;
}

std::u16string SelectionConflict(const std::vector<std::u16string>& args) {
  std::u16string named;
  int given = 0;
  for (const TMode& mode : Modes()) {
    if (!Given(args, mode)) continue;
    if (given++ > 0) named += u"と";
    named.append(mode.name).append(u"（").append(mode.windowsSwitch).append(u", ");
    named.append(mode.linuxOption).append(u"）");
  }
  return given < 2 ? std::u16string() : named + u"は同時に指定出来ません";
}
