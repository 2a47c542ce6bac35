// The settings file w283.dat: one value per line, 28 lines. Lines 0 to 21 are the dialog's
// position and settings and are read back; lines 22 to 27 record the context of the last run
// and are never read. The layout is shared with the sibling parallel-dimension tool.
#include <algorithm>
#include <iterator>

#include "../../helpers/platform/Platform.h"
#include "StoredValue.h"
#include "Unit1.h"

namespace {

// Lines 0 and 1 hold the position, 2 to 21 the controls the layout table stores there, and 22
// to 27 the context of the run, named here.
constexpr size_t kFileLines = 28;
constexpr size_t kFirstContextLine = 22;
const char* const kContextNames[] = {"CurLGrp",       "LGrpScale[CurLGrp]", "Jikukaku",
                                     "EntLine[0].x1", "EntLine[0].x2",      "IPoints[2].x"};

}  // namespace

void TForm1::OpenDatFile() {
  Fmx = 50;
  Fmy = 50;
  if (!FileExistsSafe(DatFile)) return;
  std::vector<std::u16string> lines;
  TTextEncoding encoding;
  if (!LoadTextLines(TextToPath(DatFile), lines, encoding)) return;
  // A short file restores what it holds, in line order; the rest keeps its current value.
  if (lines.size() > 0) Fmx = TextToInt(lines[0]);
  if (lines.size() > 1) Fmy = TextToInt(lines[1]);
  for (const TControlDesc* c : StoredControls()) {
    const size_t line = static_cast<size_t>(c->datLine);
    if (line >= lines.size()) break;
    RestoreValue(view_, c->id, lines[line]);
  }
}

std::vector<std::u16string> TForm1::SettingsLines() {
  std::vector<std::u16string> lines(kFileLines);
  lines[0] = IntToText(Fmx);
  lines[1] = IntToText(Fmy);
  for (const TControlDesc* c : StoredControls()) {
    lines[static_cast<size_t>(c->datLine)] = StoredValue(view_, c->id);
  }
  // Without a line entity there is no measured line to record.
  const bool hasLine = JG->EntLineN > 0;
  const std::u16string context[] = {
      IntToText(JG->CurLGrp),
      FloatToText(JG->LGrpScale[JG->CurLGrp]),
      FloatToText(JG->Jikukaku),
      FloatToText(hasLine ? JG->EntLine[0].x1 : 0),
      FloatToText(hasLine ? JG->EntLine[0].x2 : 0),
      FloatToText(JG->IPoints[2].x),
  };
  std::copy(std::begin(context), std::end(context), lines.begin() + kFirstContextLine);
  return lines;
}

std::vector<std::string> SettingsLineNames() {
  std::vector<std::string> names(kFileLines);
  names[0] = "Fmx";
  names[1] = "Fmy";
  for (const TControlDesc* c : StoredControls()) {
    names[static_cast<size_t>(c->datLine)] = std::string(c->name) + " " + c->field.name;
  }
  std::copy(std::begin(kContextNames), std::end(kContextNames), names.begin() + kFirstContextLine);
  return names;
}

void TForm1::SaveDatFile() {
  SavedSettings = SettingsLines();
  // The save is atomic: when it fails, the previous settings file stays as it was.
  std::u16string reason;
  if (!SaveTextLines(TextToPath(DatFile), SavedSettings.data(), SavedSettings.size(), true,
                     &reason)) {
    ReportSaveFailure(u"設定を保存できませんでした。今回の設定は次回に引き継がれません。", DatFile,
                      reason);
  }
}
