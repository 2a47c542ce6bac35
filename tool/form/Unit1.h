// Unit1: the dimension tool's logic. TForm1 is the dialog without its window: the run sequence
// (FormShow, Button1Click, Button2Click, FormClose), the validation of OK, the settings file, the
// generator RunGaibuProc, and the preview pane that shows what OK would write. It reaches the
// window only through TView.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../../exchange/JwwGaibu.h"
#include "../dialog/Layout.h"
#include "../dialog/View.h"
#include "../plan/DimSettings.h"
#include "../plan/RunPlan.h"
#include "../plan/WriteRun.h"

// The folder of the exchange and settings files, with a trailing delimiter. Set by FormShow.
extern std::u16string AppFolder;

// The text-type list holds the host's current text type and its ten numbered ones.
constexpr int kTextTypeItemCount = 11;

// The quick start is asked for: an argument "/q" (or "/Q", the Windows program's switch) or
// "--quick" (the Linux program's). Every other argument is ignored.
bool IsQuickStart(const std::vector<std::u16string>& args);
// What the run dimensions: the mode (tool/dialog/Modes.h) whose switch is given, in its Windows
// form ("/a", also "/A") or its Linux form ("--arc"), otherwise the run without a switch.
TSelection SelectionOf(const std::vector<std::u16string>& args);
// Two or more modes are asked for: no run is defined for that. The message that names them, in
// table order ("円弧の長さ（/a, --arc）と…は同時に指定出来ません"), which the programs show
// before they end without writing anything; empty when at most one mode is asked for.
std::u16string SelectionConflict(const std::vector<std::u16string>& args);

// What each line of the settings file holds: "Fmx", "Fmy", the control and its TDimSettings field
// ("ComboBox1 StartMark"), then the run's context ("CurLGrp", ...).
std::vector<std::string> SettingsLineNames();

// Milliseconds of a steady clock, which times the preview's updates.
double SteadyMilliseconds();

class TForm1 {
 public:
  // `folder` replaces the program folder as AppFolder when not empty (the headless run's
  // --folder, tests). `selection` is what the run dimensions: its mode decides which controls
  // the dialog has (tool/dialog/Layout.h), so the view holds those of that mode.
  explicit TForm1(TView& view, std::u16string folder = std::u16string(),
                  TSelection selection = TSelection::Line);
  ~TForm1();

  // Starts the run: the start-up steps, then the window. With `quick`, restored settings that pass
  // every check of OK are drawn at once, without a window, keeping the stored position; settings
  // that a check refuses open the window with that check's message and focus.
  void Start(bool quick);

  void FormShow();
  void Button1Click();
  void Button2Click();
  // The closing steps, once: a close that arrives while they run (the run's message boxes pump
  // messages) or after them finds nothing left to do. True when this call ran them; the front end
  // then ends the window.
  bool FormClose();

  // A button of the layout was pressed: its role says what it does.
  void Press(TRole role);
  // A control's value changed (a list's selection, a check box, a radio button, a keystroke in an
  // edit): the open preview pane follows it. Changes before FormShow has ended are not the user's.
  void ControlChanged();
  // The preview's coalescing timer has fired.
  void PreviewTimer();
  bool PreviewOpen() const { return paneOpen_; }
  // OK or Cancel has asked the view to close; FormClose follows.
  bool CloseAsked() const { return closeAsked_; }

  void RunGaibuProc();
  void OpenDatFile();
  void SaveDatFile();

  // The control state as the generator reads it.
  TDimSettings ReadSettings();
  // The control whose check of OK refuses first, or null when all pass.
  const TControlDesc* FirstRefusingCheck();

  // What the run dimensions.
  const TSelection Selection;

  std::unique_ptr<TJGdata> JG;
  std::u16string DatFile;
  // The tool's own settings file, w317.ini beside the program: whether the preview pane is open,
  // and the settings of the mode's own rows.
  std::u16string ToolFile;
  bool OKflag = false;
  int Fmx = 50, Fmy = 50;

  // What the run ended with, for the headless front end: the run drew nothing and its message
  // said why (the zero-length message, also when there was no line to measure or a computed value
  // was not finite; a range selection without point 2; an arc run's refusal of what was picked).
  bool NothingToDraw = false;
  // The exchange file or the settings file could not be saved; the message naming it was shown.
  bool SaveFailed = false;
  // What the records of the output buffer draw (the last run of the generator; empty when it
  // wrote nothing).
  TRecordRoles RecordRoles;
  // What the last run of the generator planned (what it measured, the picture draws in grey).
  TRunPlan RunPlan;
  // The lines the last SaveDatFile wrote (also when the file could not be saved).
  std::vector<std::u16string> SavedSettings;
  // Closing hands JG over to KeptJG instead of freeing it: the headless run reports what was read
  // and written.
  bool KeepJG = false;
  std::unique_ptr<TJGdata> KeptJG;
  // The clock the preview times its updates with; tests replace it.
  double (*PreviewClock)() = SteadyMilliseconds;

 private:
  void FillTextTypeList();
  // Asks the view to close the dialog.
  void AskClose();
  // The 28 lines of the settings file for the dialog's state and the run's context.
  std::vector<std::u16string> SettingsLines();
  // Tells the user that `file` could not be saved: what is lost, the file and the system's reason.
  void ReportSaveFailure(const std::u16string& consequence, const std::u16string& file,
                         const std::u16string& reason);

  // The preview pane (PreviewPane.cpp).
  void TogglePreview();
  // The pane shows what OK would write now, or why OK would write nothing.
  void UpdatePreview();
  // The pane is open and follows the controls: FormShow has ended and the dialog is not closing.
  bool PreviewLive() const;
  // No update runs from now on until the pane asks for one again.
  void StopPreviewTimer();

  // The tool's own settings file (ToolFile.cpp): read by FormShow, written after OK when the
  // pane's state or a control it keeps has changed.
  void OpenToolFile();
  void SaveToolFile();
  // The lines of w317.ini with the pane's state and the controls it keeps as they are now; empty
  // when none of them changed since FormShow.
  std::vector<std::u16string> ChangedToolLines();

  TView& view_;
  std::u16string folder_;
  // The quick start drew without showing the window: there is no new position to keep.
  bool windowless_ = false;
  bool closeAsked_ = false;
  bool closing_ = false;

  bool showDone_ = false;
  bool paneOpen_ = false;
  // As w317.ini had it when the dialog was shown.
  bool paneOpenAtStart_ = false;
  // What the controls kept in w317.ini held when the dialog was shown, as their lines store them.
  std::vector<std::u16string> toolValuesAtStart_;
  // The lines w317.ini held, kept when it is written again.
  std::vector<std::u16string> toolLines_;
  // The preview's own exchange object, read when the pane first opens: the preview plans and
  // writes into it, never into JG.
  std::unique_ptr<TJGdata> previewJG_;
  bool timerPending_ = false;
  double lastUpdateMs_ = 0;
};
