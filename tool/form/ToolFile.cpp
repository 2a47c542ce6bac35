// The tool's own settings file, w317.ini beside the program: UTF-8 with byte-order mark, CR LF,
// one "name=value" per line. It holds whether the preview pane is open ("PreviewPane=1") and the
// controls of the mode's own rows that the layout table keeps there, named by their field and
// stored as w283.dat stores a control ("ChainLeft=0"). Unknown names are ignored and kept; where
// a name stands on several lines the last counts; a missing or unreadable file gives the
// defaults. Only the dialogs write it, after OK, and only when something it holds has changed
// since the dialog was shown: a changed value takes the first line of its name (later lines of
// that name go) or a new last line, and every other line stays as it was. So a run that changes
// none of them leaves the folder as it was, and the headless run and the quick start without a
// window only read it. w283.dat stays the 28 lines shared with the sibling tool.
#include <cstring>

#include "../../helpers/platform/Platform.h"
#include "StoredValue.h"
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

// The name a control is kept under: its field's (ASCII) name.
std::u16string NameOf(const TControlDesc& c) {
  return std::u16string(c.field.name, c.field.name + std::strlen(c.field.name));
}

struct TEntry {
  std::u16string name, value;
};

// `lines` with each entry's line in place of the first line naming it, the later ones left out,
// and the entries that no line names after them.
std::vector<std::u16string> WithEntries(const std::vector<std::u16string>& lines,
                                        const std::vector<TEntry>& entries) {
  std::vector<std::u16string> out;
  std::vector<bool> written(entries.size(), false);
  std::u16string_view value;
  for (const std::u16string& line : lines) {
    size_t k = 0;
    while (k < entries.size() && !Sets(line, entries[k].name, value)) ++k;
    if (k == entries.size()) {
      out.push_back(line);
    } else if (!written[k]) {
      out.push_back(entries[k].name + u"=" + entries[k].value);
      written[k] = true;
    }
  }
  for (size_t k = 0; k < entries.size(); ++k) {
    if (!written[k]) out.push_back(entries[k].name + u"=" + entries[k].value);
  }
  return out;
}

// What a failed save loses: the pane's state, and the settings of the mode's own rows by their
// texts ("上・下・左・右・全体寸法").
std::u16string LostOnFailure(const std::vector<const TControlDesc*>& kept) {
  if (kept.empty()) {
    return u"表示の設定を保存できませんでした。プレビューの開閉は次回に引き継がれません。";
  }
  std::u16string texts;
  for (const TControlDesc* c : kept) {
    if (!texts.empty()) texts += u"・";
    texts += c->text.empty() && !c->labels.empty() ? c->labels.front().text : c->text;
  }
  return u"表示と作図の設定を保存できませんでした。プレビューの開閉と" + texts +
         u"の選択は次回に引き継がれません。";
}

}  // namespace

void TForm1::OpenToolFile() {
  ToolFile = AppFolder + u"w317.ini";
  toolLines_.clear();
  paneOpenAtStart_ = false;
  toolValuesAtStart_.clear();
  TTextEncoding encoding;
  if (!FileExistsSafe(ToolFile) || !LoadTextLines(TextToPath(ToolFile), toolLines_, encoding)) {
    toolLines_.clear();
  }
  const std::vector<const TControlDesc*> kept = ToolFileControls(Selection);
  std::u16string_view value;
  for (const std::u16string& line : toolLines_) {
    if (Sets(line, kPaneName, value)) paneOpenAtStart_ = value == u"1";
    for (const TControlDesc* c : kept) {
      if (Sets(line, NameOf(*c), value)) RestoreValue(view_, c->id, std::u16string(value));
    }
  }
  for (const TControlDesc* c : kept) toolValuesAtStart_.push_back(StoredValue(view_, c->id));
}

std::vector<std::u16string> TForm1::ChangedToolLines() {
  std::vector<TEntry> changed;
  if (paneOpen_ != paneOpenAtStart_) {
    changed.push_back({std::u16string(kPaneName), paneOpen_ ? u"1" : u"0"});
  }
  const std::vector<const TControlDesc*> kept = ToolFileControls(Selection);
  for (size_t i = 0; i < kept.size() && i < toolValuesAtStart_.size(); ++i) {
    std::u16string now = StoredValue(view_, kept[i]->id);
    if (now != toolValuesAtStart_[i]) changed.push_back({NameOf(*kept[i]), std::move(now)});
  }
  return changed.empty() ? std::vector<std::u16string>() : WithEntries(toolLines_, changed);
}

void TForm1::SaveToolFile() {
  const std::vector<std::u16string> lines = ChangedToolLines();
  if (lines.empty()) return;
  // The save is atomic: when it fails, the previous file stays as it was.
  std::u16string reason;
  if (!SaveTextLines(TextToPath(ToolFile), lines.data(), lines.size(), true, &reason)) {
    ReportSaveFailure(LostOnFailure(ToolFileControls(Selection)), ToolFile, reason);
  }
}
