// w317 on Linux: the dialog on FLTK. The exchange and settings files are those in the program's
// own folder. "--quick" asks for the quick start and a mode's option ("--all", "--arc": the table
// of modes, tool/dialog/Modes.h) for that mode, as "/q", "/m" and "/a" do for the Windows program;
// a mode's dialog may show rows of its own. Every other argument is ignored.
#include <FL/Fl.H>

#include "Dialog.h"
#include "FltkView.h"
#include "Fonts.h"
#include "helpers/platform/Platform.h"
#include "tool/form/Unit1.h"

int main(int argc, char** argv) {
  InstallFonts(WindowLayout().font.name);
  const std::vector<std::u16string> args = CommandLine(argc, argv);
  // The mode decides which controls the window has.
  const TSelection selection = SelectionOf(args);
  TDialog dialog(selection);
  const std::unique_ptr<TView> view = MakeFltkView(dialog);
  // A combination of switches that no run defines: its message, and nothing written.
  if (const std::u16string conflict = SelectionConflict(args); !conflict.empty()) {
    view->ShowMessage(conflict, TMessageKind::Plain);
    return 64;
  }
  TForm1 form(*view, std::u16string(), selection);
  dialog.onPress = [&form](TRole role) { form.Press(role); };
  dialog.onChange = [&form] { form.ControlChanged(); };
  dialog.onTimer = [&form] { form.PreviewTimer(); };

  // The start-up steps fill and place the window before it appears; a quick start that passes
  // every check has closed before any window shows.
  form.Start(IsQuickStart(args));
  while (!form.CloseAsked() && Fl::first_window()) Fl::wait();
  // The closing steps run while the window is still shown, so that the status line can report
  // the generator's progress; the window goes when main returns.
  form.FormClose();
  return 0;
}
