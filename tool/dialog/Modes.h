// The table of modes: what a run dimensions, one row per mode. Everything that names a mode is
// derived from its row: the switches the programs read (tool/form/StartArgs.cpp) and the message
// for two modes at once, w317-batch's options and usage, the launcher batch files of the Windows
// package (w317-batch --launchers, which scripts/package writes into the zip), the planner that
// PlanRun calls, and the tests that run every mode.
//
// Adding a mode is one row here (Modes.cpp), its enumerator in TSelection and its planner; a
// mode that asks for settings of its own also names its rows of the layout table
// (tool/dialog/Layout.cpp).
//
// The quick start ("/q", "--quick") is no mode: it combines with every mode, and a launcher of a
// mode may pass it.
#pragma once

#include <string_view>
#include <vector>

#include "../plan/RunPlan.h"
#include "View.h"

// A launcher batch file of the package: the host reads its directives, asks the user for what
// they declare, writes the exchange file and starts w317.exe with the arguments.
struct TLauncher {
  std::u16string_view file;  // the batch file's name, "w317m.bat"
  // Line 1, the title that the host's file dialog shows.
  std::u16string_view title;
  // The directives between "#zw" and "#e", each with its "#" ("#h0", "#1ln<prompt>", ...).
  std::vector<std::u16string_view> directives;
  // The arguments of w317.exe, separated by blanks; empty for none.
  std::u16string_view arguments;
};

// What a run of a mode draws, planned on the model with the settings.
using TPlanner = TRunPlan (*)(const TJGdata& g, const TDimSettings& s);

struct TMode {
  TSelection id;
  // The switch of w317.exe, "/m" (its upper case "/M" too), and the option of w317 and
  // w317-batch, "--all". Both empty for the run without a switch: the first row, and only it.
  std::u16string_view windowsSwitch;
  std::u16string_view linuxOption;
  // What the mode dimensions, in words, for the messages that name it.
  std::u16string_view name;
  // What w317-batch's usage says of the mode; a line break continues it on the next line.
  std::u16string_view usage;
  std::vector<TLauncher> launchers;
  TPlanner planner;
  // The rows of the layout table that only this mode's dialog shows. They stand where the
  // dialog of every other mode has room for them, and what they cover there is not shown in this
  // mode (tool/dialog/Controls.cpp).
  std::vector<TControlId> dialogRows = {};
};

// Every mode in table order, the order the messages name them in and the usage lists them in;
// the first is the run without a switch.
const std::vector<TMode>& Modes();
// The row of `id`. Every enumerator of TSelection has one.
const TMode& ModeOf(TSelection id);

// Plans the run on the model `g`: the dimensions of `selection`, by the planner of its mode.
TRunPlan PlanRun(const TJGdata& g, const TDimSettings& s, TSelection selection);
