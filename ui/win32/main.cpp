// w317.exe: the line-length dimension tool's dialog. The host starts it with the exchange file
// beside it. "/q" asks for the quick start and a mode's switch ("/m", "/a": the table of modes,
// tool/dialog/Modes.h) for that mode, whose dialog may show rows of its own; every other argument
// is ignored.
#include <windows.h>
// Declared on top of windows.h.
#include <commctrl.h>

#include "Win32View.h"
#include "helpers/platform/Platform.h"
#include "tool/form/Unit1.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);

  // The window's caption is the application's title: it is the only window. The mode decides
  // which controls it has.
  const std::vector<std::u16string> args = CommandLine(0, nullptr);
  const TSelection selection = SelectionOf(args);
  Win32View view;
  if (!view.Create(instance, selection)) return 1;
  // A combination of switches that no run defines: its message, and nothing written.
  if (const std::u16string conflict = SelectionConflict(args); !conflict.empty()) {
    view.ShowMessage(conflict, TMessageKind::Plain);
    return 64;
  }
  TForm1 form(view, std::u16string(), selection);
  view.Attach(form);
  form.Start(IsQuickStart(args));

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    // Alt+F4 closes the window wherever the focus is: a focused combo box would swallow it.
    if (msg.message == WM_SYSKEYDOWN && msg.wParam == VK_F4 && view.Window()) {
      SendMessageW(view.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
      continue;
    }
    // The dialog manager gives the window Tab, Enter, Esc and the Alt mnemonics.
    if (view.Window() && IsDialogMessageW(view.Window(), &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
