// The view operations on the rendered window: control state, position, status line, messages,
// focus and closing.
#include "Win32View.h"

#include <algorithm>

#include "WideText.h"
#include "tool/dialog/FrontEnd.h"

Win32View::~Win32View() {
  if (window_) DestroyWindow(window_);
  DeleteFonts();
  if (background_) DeleteObject(background_);
  if (memoBackground_) DeleteObject(memoBackground_);
}

const Win32View::Rendered& Win32View::Find(TControlId id) const {
  return *std::find_if(rendered_.begin(), rendered_.end(),
                       [id](const Rendered& r) { return r.desc->id == id; });
}

int Win32View::GetIndex(TControlId id) {
  const Rendered& r = Find(id);
  if (r.desc->kind == TControlKind::RadioGroup) {
    for (int k = 0; k < 2; ++k) {
      if (SendMessageW(r.radio[k], BM_GETCHECK, 0, 0) == BST_CHECKED) return k;
    }
    return -1;
  }
  return static_cast<int>(SendMessageW(r.hwnd, CB_GETCURSEL, 0, 0));  // CB_ERR is -1
}

void Win32View::SetIndex(TControlId id, int index) {
  const Rendered& r = Find(id);
  if (r.desc->kind == TControlKind::RadioGroup) {
    for (int k = 0; k < 2; ++k) {
      SendMessageW(r.radio[k], BM_SETCHECK, k == index ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    MoveRadioTabStop(r);
    return;
  }
  SendMessageW(r.hwnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void Win32View::MoveRadioTabStop(const Rendered& r) {
  // Tab enters a radio group at its checked button, as the arrow keys leave the focus there.
  const int stop = std::max(GetIndex(r.desc->id), 0);
  for (int k = 0; k < 2; ++k) {
    const LONG_PTR style = GetWindowLongPtrW(r.radio[k], GWL_STYLE);
    SetWindowLongPtrW(r.radio[k], GWL_STYLE, k == stop ? style | WS_TABSTOP : style & ~WS_TABSTOP);
  }
}

std::u16string Win32View::GetText(TControlId id) {
  HWND hwnd = Find(id).hwnd;
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  const int length = GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()));
  return FromWide(text.data(), static_cast<size_t>(length));
}

void Win32View::SetText(TControlId id, const std::u16string& text) {
  SetWindowTextW(Find(id).hwnd, Wide(text));
}

bool Win32View::GetChecked(TControlId id) {
  return SendMessageW(Find(id).hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32View::SetChecked(TControlId id, bool checked) {
  SendMessageW(Find(id).hwnd, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Win32View::SetItems(TControlId id, const std::vector<std::u16string>& items) {
  HWND hwnd = Find(id).hwnd;
  SendMessageW(hwnd, CB_RESETCONTENT, 0, 0);
  for (const std::u16string& item : items) {
    SendMessageW(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item)));
  }
}

void Win32View::GetPosition(int& left, int& top) {
  RECT r;
  GetWindowRect(window_, &r);
  left = r.left;
  top = r.top;
}

void Win32View::SetPosition(int left, int top) {
  RECT r;
  GetWindowRect(window_, &r);
  OffsetRect(&r, left - r.left, top - r.top);
  // A position stored on a screen that is gone would hide the dialog: bring it onto the
  // nearest screen's work area instead.
  if (!MonitorFromRect(&r, MONITOR_DEFAULTTONULL)) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &info);
    const RECT& work = info.rcWork;
    const TRect pulled =
        PulledOnScreen({r.left, r.top, r.right - r.left, r.bottom - r.top},
                       {work.left, work.top, work.right - work.left, work.bottom - work.top});
    left = pulled.left;
    top = pulled.top;
  }
  SetWindowPos(window_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32View::SetStatus(const std::u16string& text) {
  HWND hwnd = Find(ControlWithRole(TRole::StatusLine).id).hwnd;
  SetWindowTextW(hwnd, Wide(text));
  // The generator runs outside the message loop, so paint now rather than on WM_PAINT.
  UpdateWindow(hwnd);
}

void Win32View::ShowMessage(const std::u16string& text, TMessageKind kind) {
  const TMessageIcon shape = IconOf(kind);
  const UINT icon = shape == TMessageIcon::Warning ? MB_ICONWARNING
                    : shape == TMessageIcon::Error ? MB_ICONERROR
                                                   : MB_ICONINFORMATION;
  // The quick start draws without showing the window: a message then stands on its own and comes
  // to the front, rather than hiding behind the host with an invisible owner.
  const bool shown = IsWindowVisible(window_);
  MessageBoxW(shown ? window_ : nullptr, Wide(text), Wide(WindowLayout().caption),
              MB_OK | icon | (shown ? 0 : MB_SETFOREGROUND));
}

void Win32View::FocusControl(TControlId id) {
  const Rendered& r = Find(id);
  HWND target = r.hwnd;
  if (r.desc->kind == TControlKind::RadioGroup) {
    const int index = GetIndex(id);
    target = r.radio[index < 0 ? 0 : index];
  }
  SetFocus(target);
  // Activating the window later gives the focus back to this control.
  lastFocus_ = target;
  // As when tabbing in: the whole text is selected, so typing replaces it.
  if (r.desc->kind == TControlKind::Edit) SendMessageW(target, EM_SETSEL, 0, -1);
}

void Win32View::Close() {
  // Closing goes through the message loop, so the handler that asked for it returns first.
  PostMessageW(window_, WM_CLOSE, 0, 0);
}
