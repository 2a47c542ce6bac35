// The tool's own settings file, w317.ini beside the program: UTF-8 with byte-order mark, CR LF,
// one "name=value" per line. Today it holds whether the preview pane is open ("PreviewPane=1").
// Unknown names are ignored and kept; a missing or unreadable file gives the defaults. Only the
// dialogs write it, after OK, and only when what it holds has changed, so a run that never
// touches the pane leaves the folder as it was. w283.dat stays the 28 lines shared with the
// sibling tool.
#include "../helpers/platform/Platform.h"
#include "Unit1.h"

namespace {

constexpr std::u16string_view kPaneName = u"PreviewPane";

std::u16string_view Trimmed(std::u16string_view text) {
  const size_t first = text.find_first_not_of(u" \t");
  if (first == std::u16string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(u" \t") - first + 1);
}

// True when `line` sets `name`; its value then goes to `value`.
bool Sets(std::u16string_view line, std::u16string_view name, std::u16string_view& value) {
  const size_t eq = line.find(u'=');
  if (eq == std::u16string_view::npos || Trimmed(line.substr(0, eq)) != name) return false;
  value = Trimmed(line.substr(eq + 1));
  return true;
}

}  // namespace

void TForm1::OpenToolFile() {
  ToolFile = AppFolder + u"w317.ini";
  toolLines_.clear();
  paneOpenAtStart_ = false;
  TTextEncoding encoding;
  if (!FileExistsSafe(ToolFile) || !LoadTextLines(TextToPath(ToolFile), toolLines_, encoding)) {
    toolLines_.clear();
    return;
  }
  std::u16string_view value;
  for (const std::u16string& line : toolLines_) {
    if (Sets(line, kPaneName, value)) paneOpenAtStart_ = value == u"1";
  }
}

void TForm1::SaveToolFile() {
  if (paneOpen_ == paneOpenAtStart_) return;
  const std::u16string pane = std::u16string(kPaneName) + (paneOpen_ ? u"=1" : u"=0");
  std::vector<std::u16string> lines;
  bool written = false;
  std::u16string_view value;
  for (const std::u16string& line : toolLines_) {
    if (!Sets(line, kPaneName, value)) {
      lines.push_back(line);
    } else if (!written) {
      lines.push_back(pane);
      written = true;
    }
  }
  if (!written) lines.push_back(pane);
  // The save is atomic: when it fails, the previous file stays as it was.
  std::u16string reason;
  if (!SaveTextLines(TextToPath(ToolFile), lines.data(), lines.size(), true, &reason)) {
    ReportSaveFailure(
        u"表示の設定を保存できませんでした。プレビューの開閉は次回に引き継がれません。", ToolFile,
        reason);
  }
}
