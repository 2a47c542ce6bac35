// The settings file w283.dat: one value per line, 28 lines. Lines 0 to 21 are the dialog's
// position and settings and are read back; lines 22 to 27 record the context of the last run
// and are never read. The layout is shared with the sibling parallel-dimension tool.
#include <algorithm>
#include <iterator>

#include "Unit1.h"

namespace {

using Id = TControlId;

// The controls of lines 2 to 21, in line order.
constexpr Id kSettingLines[] = {
    Id::ComboBox1,   Id::ComboBox2, Id::ComboBox3, Id::ComboBox4, Id::ComboBox5,
    Id::Edit1,       Id::Edit2,     Id::Edit3,     Id::Edit4,     Id::Edit5,
    Id::Edit6,       Id::Edit7,     Id::Edit8,     Id::Edit9,     Id::RadioGroup1,
    Id::RadioGroup2, Id::CheckBox1, Id::CheckBox2, Id::CheckBox3, Id::CheckBox4,
};
constexpr size_t kFirstSettingLine = 2;
constexpr size_t kReadLines = kFirstSettingLine + std::size(kSettingLines);
constexpr size_t kFileLines = 28;

int ItemCount(Id id) {
  // The text-type items are built at start-up; every other list has its items in the layout.
  return id == Id::ComboBox3 ? kTextTypeItemCount : static_cast<int>(ControlOf(id).items.size());
}

// A stored index: negative means the first item; past the last item a drop-down list is left
// without a selection (OK then reports it) and a radio group takes its last choice.
void RestoreIndex(TView& view, Id id, const std::u16string& line) {
  int index = TextToInt(line);
  if (index < 0) index = 0;
  const int count = ItemCount(id);
  if (index >= count) index = ControlOf(id).kind == TControlKind::RadioGroup ? count - 1 : -1;
  view.SetIndex(id, index);
}

void RestoreControl(TView& view, Id id, const std::u16string& line) {
  switch (ControlOf(id).kind) {
    case TControlKind::Edit:
      view.SetText(id, line);  // as typed, even beyond the typing limit
      break;
    case TControlKind::CheckBox:
      view.SetChecked(id, TextToInt(line) != 0);
      break;
    default:
      RestoreIndex(view, id, line);
      break;
  }
}

std::u16string StoredControl(TView& view, Id id) {
  switch (ControlOf(id).kind) {
    case TControlKind::Edit:
      return view.GetText(id);
    case TControlKind::CheckBox:
      return BoolToText(view.GetChecked(id));
    default:
      return IntToText(view.GetIndex(id));
  }
}

}  // namespace

void TForm1::OpenDatFile() {
  Fmx = 50;
  Fmy = 50;
  if (!FileExistsSafe(DatFile)) return;
  std::vector<std::u16string> lines;
  TTextEncoding encoding;
  if (!LoadTextLines(TextToPath(DatFile), lines, encoding)) return;
  // A short file restores what it holds; the rest keeps its current value.
  const size_t count = std::min(lines.size(), kReadLines);
  if (count > 0) Fmx = TextToInt(lines[0]);
  if (count > 1) Fmy = TextToInt(lines[1]);
  for (size_t i = kFirstSettingLine; i < count; ++i) {
    RestoreControl(view_, kSettingLines[i - kFirstSettingLine], lines[i]);
  }
}

void TForm1::SaveDatFile() {
  std::vector<std::u16string> lines;
  lines.reserve(kFileLines);
  lines.push_back(IntToText(Fmx));
  lines.push_back(IntToText(Fmy));
  for (Id id : kSettingLines) lines.push_back(StoredControl(view_, id));
  lines.push_back(IntToText(JG->CurLGrp));
  lines.push_back(FloatToText(JG->LGrpScale[JG->CurLGrp]));
  lines.push_back(FloatToText(JG->Jikukaku));
  // Without a line entity there is no measured line to record.
  const bool hasLine = JG->EntLineN > 0;
  lines.push_back(FloatToText(hasLine ? JG->EntLine[0].x1 : 0));
  lines.push_back(FloatToText(hasLine ? JG->EntLine[0].x2 : 0));
  lines.push_back(FloatToText(JG->IPoints[2].x));
  // The save is atomic: when it fails, the previous settings file stays as it was.
  std::u16string reason;
  if (!SaveTextLines(TextToPath(DatFile), lines.data(), lines.size(), true, &reason)) {
    ReportSaveFailure(u"設定を保存できませんでした。今回の設定は次回に引き継がれません。", DatFile,
                      reason);
  }
}
