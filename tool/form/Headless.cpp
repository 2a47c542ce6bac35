#include "Headless.h"

THeadlessRun RunHeadless(TView& view, const std::u16string& folder, TSelection selection) {
  TForm1 form(view, folder, selection);
  form.KeepJG = true;
  form.Start(true);
  // A refusal leaves the dialog open: without a window, the run ends as Cancel would.
  if (!form.OKflag) form.Button2Click();
  form.FormClose();
  THeadlessRun run;
  run.outcome = !form.OKflag         ? TRunOutcome::Refused
                : form.SaveFailed    ? TRunOutcome::NotSaved
                : form.NothingToDraw ? TRunOutcome::NothingToDraw
                                     : TRunOutcome::Written;
  run.model = std::move(form.KeptJG);
  run.roles = form.RecordRoles;
  run.plan = form.RunPlan;
  run.settings = form.SavedSettings;
  return run;
}
