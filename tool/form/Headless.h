// The run without a window: the sequence w317-batch performs, as if OK had been pressed on the
// dialog that the settings file restores. The tests and the fuzz target drive the same sequence.
#pragma once

#include <memory>
#include <string>

#include "Unit1.h"

enum class TRunOutcome {
  Written,        // the dimension was written and the settings saved
  NothingToDraw,  // the zero-length message (or an arc run's refusal of what was picked): the
                  // exchange file untouched, the settings saved
  Refused,        // a check of OK refused (its message shown): no file touched
  NotSaved,       // the exchange file or the settings file could not be saved (the message shown)
};

struct THeadlessRun {
  TRunOutcome outcome = TRunOutcome::Refused;
  // The exchange object after the run: the host's file as it was read, and in its output buffer
  // the records the run wrote for the host (none when it drew nothing).
  std::unique_ptr<TJGdata> model;
  // What the records draw, as the generator wrote them (TForm1::RecordRoles).
  TRecordRoles roles;
  // What the run planned (TForm1::RunPlan): what it measured, for the picture.
  TRunPlan plan;
  // The lines of the settings file the run saved (none after a refusal).
  std::vector<std::u16string> settings;
};

// The quick start on the files in `folder` (the program's folder when empty), dimensioning
// `selection`; a refusing check ends the run as Cancel would. Messages go to `view`.
THeadlessRun RunHeadless(TView& view, const std::u16string& folder,
                         TSelection selection = TSelection::Line);
