// The top-level window: its class, creation, and the messages it answers. Button presses and
// closing go to TForm1; colours, dpi changes and the dialog manager's questions are answered here.
#include <algorithm>

#include "WideText.h"
#include "Win32View.h"
#include "tool/dialog/FrontEnd.h"
#include "tool/form/Unit1.h"

namespace {

constexpr wchar_t kClassName[] = L"w317";
// Fixed border: no sizing frame and no maximise box.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

COLORREF ColourOf(const TRgb& c) {
  return RGB(c.r, c.g, c.b);
}

}  // namespace

bool Win32View::Create(HINSTANCE instance, TSelection mode) {
  mode_ = mode;
  const TWindowDesc& w = WindowLayout();
  background_ = CreateSolidBrush(ColourOf(w.background));
  memoBackground_ = CreateSolidBrush(ColourOf(w.memoBackground));

  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  wc.hbrBackground = background_;
  wc.lpszClassName = kClassName;
  if (!RegisterClassExW(&wc)) return false;

  // The caption is also the application's title on the task bar.
  CreateWindowExW(WS_EX_APPWINDOW | WS_EX_CONTROLPARENT, kClassName, Wide(w.caption), kStyle,
                  CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, nullptr, instance, this);
  if (!window_) return false;
  dpi_ = CurrentDpi();
  CreateControls();
  if (!CreatePane(instance)) return false;
  PlaceWindow();
  Place();
  return true;
}

void Win32View::Show() {
  // The first control of the tab order takes the focus whenever the window is activated first,
  // which may come later than showing it.
  lastFocus_ = rendered_.front().hwnd;
  ShowWindow(window_, SW_SHOW);
  SetFocus(lastFocus_);
  UpdateWindow(window_);
}

LRESULT CALLBACK Win32View::WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    auto* view = static_cast<Win32View*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
    view->window_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
  }
  auto* view = reinterpret_cast<Win32View*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!view) return DefWindowProcW(hwnd, msg, wp, lp);
  if (msg == WM_NCDESTROY) {
    view->window_ = nullptr;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    return DefWindowProcW(hwnd, msg, wp, lp);
  }
  return view->Handle(msg, wp, lp);
}

LRESULT Win32View::Handle(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_COMMAND:
      if (form_) OnCommand(LOWORD(wp), HIWORD(wp), reinterpret_cast<HWND>(lp));
      return 0;
    case WM_TIMER:
      // The preview's timer fires once.
      KillTimer(window_, wp);
      if (form_) form_->PreviewTimer();
      return 0;
    case DM_GETDEFID: {
      // Enter presses the focused push button, and OK everywhere else.
      const HWND focus = GetFocus();
      for (size_t i = 0; i < rendered_.size(); ++i) {
        const Rendered& r = rendered_[i];
        if (r.hwnd == focus && r.desc->kind == TControlKind::Button) {
          return MAKELRESULT(ControlIdOf(*r.desc, i), DC_HASDEFID);
        }
      }
      return MAKELRESULT(IDOK, DC_HASDEFID);
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return ControlColour(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp));
    case WM_ACTIVATE:
      // A plain window forgets its focused control when it is deactivated; keep it.
      if (LOWORD(wp) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(window_, focus)) lastFocus_ = focus;
      } else if (lastFocus_ && IsWindow(lastFocus_)) {
        SetFocus(lastFocus_);
      }
      return 0;
    case WM_DPICHANGED: {
      dpi_ = HIWORD(wp);
      DeleteFonts();
      const RECT* suggested = reinterpret_cast<const RECT*>(lp);
      SetWindowPos(window_, nullptr, suggested->left, suggested->top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      PlaceWindow();
      Place();
      InvalidateRect(window_, nullptr, TRUE);
      return 0;
    }
    case WM_CLOSE:
      OnClose();
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window_, msg, wp, lp);
  }
}

void Win32View::OnCommand(WORD id, WORD code, HWND from) {
  for (size_t i = 0; i < rendered_.size(); ++i) {
    const Rendered& r = rendered_[i];
    if (code == BN_CLICKED && r.desc->kind == TControlKind::Button &&
        ControlIdOf(*r.desc, i) == id) {
      form_->Press(r.desc->role);
      return;
    }
    if (!from || (from != r.hwnd && from != r.radio[0] && from != r.radio[1])) continue;
    // What tells that a control's value changed: every keystroke in an edit, a list's new
    // selection (also the one Esc restores in an open list), a click on a check box or radio
    // button.
    bool changed = false;
    switch (r.desc->kind) {
      case TControlKind::Edit:
        changed = code == EN_CHANGE;
        break;
      case TControlKind::DropDown:
        changed = code == CBN_SELCHANGE || code == CBN_SELENDCANCEL;
        break;
      case TControlKind::RadioGroup:
        if (code == BN_CLICKED) MoveRadioTabStop(r);
        changed = code == BN_CLICKED;
        break;
      case TControlKind::CheckBox:
        changed = code == BN_CLICKED;
        break;
      default:
        break;
    }
    if (changed) form_->ControlChanged();
    return;
  }
}

LRESULT Win32View::ControlColour(HDC dc, HWND control) {
  // The memo has a colour of its own; a mode whose rows cover it has no memo.
  const bool memo = std::ranges::any_of(rendered_, [control](const Rendered& r) {
    return r.hwnd == control && r.desc->kind == TControlKind::Memo;
  });
  const TWindowDesc& w = WindowLayout();
  SetBkColor(dc, ColourOf(memo ? w.memoBackground : w.background));
  return reinterpret_cast<LRESULT>(memo ? memoBackground_ : background_);
}

void Win32View::OnClose() {
  // OK, Cancel, Esc, Alt+F4 and the close box all end here; only OK has set the form's flag,
  // so the close box acts as Cancel.
  if (form_->FormClose()) DestroyWindow(window_);
}
