// Rendering the layout table: one child window per control and per label, the controls created
// in tab order, placed and given fonts at the window's dpi.
#include <windows.h>
// Declared on top of windows.h.
#include <commctrl.h>
#include <imm.h>

#include "WideText.h"
#include "Win32View.h"
#include "tool/dialog/FrontEnd.h"

namespace {

// The longest list, the twelve markers, opens without a scroll bar.
constexpr int kDropDownRows = 12;

const wchar_t* ClassOf(TControlKind kind) {
  switch (kind) {
    case TControlKind::Edit:
    case TControlKind::Memo:
      return WC_EDITW;
    case TControlKind::DropDown:
      return WC_COMBOBOXW;
    case TControlKind::RadioGroup:
    case TControlKind::CheckBox:
    case TControlKind::Button:
      return WC_BUTTONW;
    case TControlKind::StatusLine:
      break;
  }
  return WC_STATICW;
}

DWORD StyleOf(const TControlDesc& d) {
  const DWORD tab = d.tabOrder >= 0 ? WS_TABSTOP : 0;
  switch (d.kind) {
    case TControlKind::Edit:
      return tab | ES_AUTOHSCROLL;
    case TControlKind::Memo:
      // Without ES_AUTOHSCROLL a multi-line edit wraps its lines.
      return ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL | WS_VSCROLL;
    case TControlKind::DropDown:
      return tab | CBS_DROPDOWNLIST | WS_VSCROLL;
    case TControlKind::RadioGroup:
      return BS_GROUPBOX | WS_CLIPSIBLINGS;
    case TControlKind::CheckBox:
      return tab | BS_AUTOCHECKBOX;
    case TControlKind::Button:
      return tab | (d.role == TRole::Ok ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    case TControlKind::StatusLine:
      return SS_CENTER | SS_NOPREFIX;
  }
  return 0;
}

DWORD ExStyleOf(TControlKind kind) {
  return kind == TControlKind::Edit || kind == TControlKind::Memo ? WS_EX_CLIENTEDGE : 0;
}

}  // namespace

int Win32View::ControlIdOf(const TControlDesc& d, size_t index) {
  if (d.role == TRole::Ok) return IDOK;
  if (d.role == TRole::Cancel) return IDCANCEL;
  return 100 + static_cast<int>(index);
}

namespace {

HWND MakeChild(HWND parent, const wchar_t* cls, const std::u16string& text, DWORD style,
               DWORD exStyle, int id) {
  return CreateWindowExW(exStyle, cls, Wide(text), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                         parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

int Win32View::Scale(int pixels) const {
  return MulDiv(pixels, static_cast<int>(dpi_), USER_DEFAULT_SCREEN_DPI);
}

UINT Win32View::CurrentDpi() const {
  // GetDpiForWindow exists from Windows 10 1607 on; before that the screen's dpi applies.
  using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
  static const auto getDpi = reinterpret_cast<GetDpiForWindowFn>(reinterpret_cast<void (*)()>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  if (getDpi) return getDpi(window_);
  HDC dc = GetDC(window_);
  const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(window_, dc);
  return static_cast<UINT>(dpi);
}

HFONT Win32View::Font(const TFontDesc& font) {
  for (const MadeFont& made : fonts_) {
    if (made.desc.name == font.name && made.desc.pixels == font.pixels) return made.font;
  }
  HFONT made = CreateFontW(-Scale(font.pixels), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, Wide(font.name));
  fonts_.push_back({font, made});
  return made;
}

void Win32View::DeleteFonts() {
  for (const MadeFont& made : fonts_) DeleteObject(made.font);
  fonts_.clear();
}

void Win32View::CreateControls() {
  // Tab stops first, in their order: the dialog manager tabs in creation order.
  for (const TControlDesc* d : ControlsInTabOrder(mode_)) rendered_.push_back(Rendered{d});

  for (size_t i = 0; i < rendered_.size(); ++i) {
    Rendered& r = rendered_[i];
    const TControlDesc& d = *r.desc;
    const int id = ControlIdOf(d, i);
    if (d.kind == TControlKind::RadioGroup) {
      // The first button opens the group and is its one tab stop; the arrow keys move between
      // the two. The group box follows below, after every tab stop.
      for (int k = 0; k < 2; ++k) {
        const DWORD style = BS_AUTORADIOBUTTON | (k == 0 ? WS_GROUP | WS_TABSTOP : 0);
        r.radio[k] = MakeChild(window_, WC_BUTTONW, d.items[static_cast<size_t>(k)], style, 0,
                               1000 + 2 * static_cast<int>(i) + k);
      }
      continue;
    }
    const std::u16string text =
        d.kind == TControlKind::Memo ? JoinedLines(d.items, u"\r\n") : d.text;
    r.hwnd =
        MakeChild(window_, ClassOf(d.kind), text, StyleOf(d) | WS_GROUP, ExStyleOf(d.kind), id);
    if (d.limit > 0) SendMessageW(r.hwnd, EM_LIMITTEXT, static_cast<WPARAM>(d.limit), 0);
    if (d.kind == TControlKind::DropDown) {
      for (const std::u16string& item : d.items) {
        SendMessageW(r.hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item)));
      }
    }
    // Without an input context the IME cannot start in this control.
    if (d.imeOff) ImmAssociateContextEx(r.hwnd, nullptr, 0);
  }
  // The labels, which no key reaches.
  for (Rendered& r : rendered_) {
    for (const TLabel& label : r.desc->labels) {
      r.labels.push_back(MakeChild(window_, WC_STATICW, label.text, SS_LEFT | SS_NOPREFIX, 0, -1));
    }
  }
  // Group boxes lie beneath their buttons in the z-order, so they never paint over them.
  for (size_t i = 0; i < rendered_.size(); ++i) {
    Rendered& r = rendered_[i];
    if (r.desc->kind != TControlKind::RadioGroup) continue;
    r.hwnd = MakeChild(window_, WC_BUTTONW, r.desc->text, StyleOf(*r.desc) | WS_GROUP, 0,
                       ControlIdOf(*r.desc, i));
    if (r.desc->imeOff) ImmAssociateContextEx(r.hwnd, nullptr, 0);
  }
}

void Win32View::PlaceWindow() {
  const TWindowDesc& w = WindowLayout();
  RECT rc{0, 0, Scale(ClientWidth(paneOpen_)), Scale(w.clientHeight)};
  const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE));
  const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE));
  using AdjustFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
  static const auto adjustForDpi = reinterpret_cast<AdjustFn>(reinterpret_cast<void (*)()>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
  if (adjustForDpi) {
    adjustForDpi(&rc, style, FALSE, exStyle, dpi_);
  } else {
    AdjustWindowRectEx(&rc, style, FALSE, exStyle);
  }
  SetWindowPos(window_, nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT Win32View::Scaled(const TRect& rect, int bandTop) const {
  // Scaling both edges keeps neighbouring controls flush at any dpi.
  const int top = rect.top + bandTop;
  return RECT{Scale(rect.left), Scale(top), Scale(rect.left + rect.width),
              Scale(top + rect.height)};
}

void Win32View::Place() {
  HFONT windowFont = Font(WindowLayout().font);
  HDC dc = GetDC(window_);
  for (Rendered& r : rendered_) {
    const TControlDesc& d = *r.desc;
    const int bandTop = BandTop(d.band);
    for (size_t k = 0; k < r.labels.size(); ++k) {
      // A label is as large as its text.
      const TLabel& label = d.labels[k];
      HFONT font = Font(LabelFont(label));
      HGDIOBJ old = SelectObject(dc, font);
      SIZE extent;
      GetTextExtentPoint32W(dc, Wide(label.text), static_cast<int>(label.text.size()), &extent);
      SelectObject(dc, old);
      SendMessageW(r.labels[k], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
      MoveWindow(r.labels[k], Scale(label.left), Scale(label.top + bandTop), extent.cx, extent.cy,
                 TRUE);
    }
    for (HWND child : {r.hwnd, r.radio[0], r.radio[1]}) {
      if (child) SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(windowFont), FALSE);
    }
    const RECT box = Scaled(d.rect, bandTop);
    MoveWindow(r.hwnd, box.left, box.top, box.right - box.left, box.bottom - box.top, TRUE);
    if (d.kind == TControlKind::RadioGroup) {
      for (size_t k = 0; k < 2; ++k) {
        const RECT item = Scaled(RadioItemRect(d, k), bandTop);
        MoveWindow(r.radio[k], item.left, item.top, item.right - item.left, item.bottom - item.top,
                   TRUE);
      }
    }
    if (d.kind == TControlKind::DropDown) {
      // The closed list takes the table's height: the selection field's item height absorbs
      // whatever border the combo box adds. The window's own height is the opened list's.
      RECT closed;
      GetWindowRect(r.hwnd, &closed);
      const LRESULT item = SendMessageW(r.hwnd, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
      const LRESULT wanted = item + (box.bottom - box.top) - (closed.bottom - closed.top);
      SendMessageW(r.hwnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), wanted);
      const LRESULT row = SendMessageW(r.hwnd, CB_GETITEMHEIGHT, 0, 0);
      MoveWindow(r.hwnd, box.left, box.top, box.right - box.left,
                 box.bottom - box.top + static_cast<int>(row) * kDropDownRows + Scale(2), TRUE);
    }
  }
  ReleaseDC(window_, dc);
  const RECT pane = Scaled(PreviewPaneRect(), 0);
  MoveWindow(pane_, pane.left, pane.top, pane.right - pane.left, pane.bottom - pane.top, TRUE);
}
