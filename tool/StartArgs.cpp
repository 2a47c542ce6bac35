// The switches the programs start with: the quick start, and what a run dimensions. Each switch
// has its Windows form ("/q", "/Q") and its Linux form ("--quick"); the program's own name is not
// an argument, and every other argument is ignored.
#include <initializer_list>

#include "Unit1.h"

const char16_t kSelectionConflictMessage[] =
    u"円弧の長さ（/a, --arc）と範囲選択の全ての線（/m, --all）は同時に指定出来ません";

namespace {

// One of `switches` is among the arguments.
bool Given(const std::vector<std::u16string>& args,
           std::initializer_list<std::u16string_view> switches) {
  for (size_t i = 1; i < args.size(); ++i) {
    for (const std::u16string_view s : switches) {
      if (args[i] == s) return true;
    }
  }
  return false;
}

bool ArcAsked(const std::vector<std::u16string>& args) {
  return Given(args, {u"/a", u"/A", u"--arc"});
}

bool AllLinesAsked(const std::vector<std::u16string>& args) {
  return Given(args, {u"/m", u"/M", u"--all"});
}

}  // namespace

bool IsQuickStart(const std::vector<std::u16string>& args) {
  return Given(args, {u"/q", u"/Q", u"--quick"});
}

TSelection SelectionOf(const std::vector<std::u16string>& args) {
  if (ArcAsked(args)) return TSelection::Arc;
  return AllLinesAsked(args) ? TSelection::AllLines : TSelection::Line;
}

bool SelectionsConflict(const std::vector<std::u16string>& args) {
  return ArcAsked(args) && AllLinesAsked(args);
}
