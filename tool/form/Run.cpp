// RunGaibuProc: the run after OK. Every dimension is planned first; a run with nothing to draw
// shows its message and writes nothing. Otherwise the records go into JG's output buffer and the
// exchange file is rewritten.
#include "../dialog/Modes.h"
#include "../plan/WriteRun.h"
#include "Unit1.h"

void TForm1::RunGaibuProc() {
  RecordRoles.clear();
  const TDimSettings s = ReadSettings();
  RunPlan = PlanRun(*JG, s, Selection);
  const TRunPlan& plan = RunPlan;
  if (!plan.message.empty()) {
    NothingToDraw = true;
    view_.ShowMessage(plan.message, TMessageKind::Confirmation);
    return;
  }
  view_.SetStatus(u"処理中です");
  WriteRun(*JG, plan, s, &RecordRoles);
  view_.SetStatus(u"ファイル生成中です");
  const std::u16string file = AppFolder + u"JWC_TEMP.TXT";
  std::u16string reason;
  // The failed save has removed the file, so the host draws nothing rather than its own input.
  if (!JG->SaveTempFile(file, &reason)) {
    ReportSaveFailure(u"寸法を書き込めませんでした。作図は行われません。", file, reason);
  }
}
