// The dialog as one Win32 top-level window. It renders the layout table (Win32Render.cpp),
// answers the view operations (Win32View.cpp), routes the window's messages to TForm1
// (Win32Window.cpp) and paints the preview pane (Win32Pane.cpp); it decides nothing itself.
//
// Ground rules the three files rely on:
// - Controls are created in tab order, so the dialog manager (IsDialogMessageW in the message
//   loop) walks them in that order; every control starts a WS_GROUP except a radio group's
//   second button, so each radio group is one tab stop whose buttons the arrow keys move between.
// - The table's pixels are for 96 dpi. The window scales every position, size and font by its
//   own dpi and re-places everything when Windows moves it to a screen of another dpi.
// - OK is IDOK and Cancel IDCANCEL, which the dialog manager sends for Enter and Esc.
// - The preview pane is a child window right of the layout, shown while it is open; it paints
//   into a memory bitmap first, so a repaint never flickers.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "tool/dialog/Layout.h"
#include "tool/dialog/View.h"
#include "tool/picture/Picture.h"

class TForm1;

class Win32View : public TView {
 public:
  Win32View() = default;
  Win32View(const Win32View&) = delete;
  Win32View& operator=(const Win32View&) = delete;
  ~Win32View() override;

  // Creates the hidden window with the controls of the layout table that the dialog of `mode`
  // shows.
  bool Create(HINSTANCE instance, TSelection mode);
  // The form whose handlers the window's buttons and closing call.
  void Attach(TForm1& form) { form_ = &form; }
  HWND Window() const { return window_; }

  int GetIndex(TControlId id) override;
  void SetIndex(TControlId id, int index) override;
  std::u16string GetText(TControlId id) override;
  void SetText(TControlId id, const std::u16string& text) override;
  bool GetChecked(TControlId id) override;
  void SetChecked(TControlId id, bool checked) override;
  void SetItems(TControlId id, const std::vector<std::u16string>& items) override;
  void GetPosition(int& left, int& top) override;
  void SetPosition(int left, int top) override;
  void SetStatus(const std::u16string& text) override;
  void ShowMessage(const std::u16string& text, TMessageKind kind) override;
  void FocusControl(TControlId id) override;
  void Show() override;
  void Close() override;
  void ShowPreviewPane(bool open) override;
  void PaintPreview(const TPicture& picture) override;
  void StartPreviewTimer(int ms) override;
  void StopPreviewTimer() override;

 private:
  // One row of the layout table and its windows: a radio group has a group box and two buttons,
  // every other control one window; each label beside it one more.
  struct Rendered {
    const TControlDesc* desc;
    HWND hwnd = nullptr;
    HWND radio[2] = {nullptr, nullptr};
    std::vector<HWND> labels = {};
  };

  // Win32Render.cpp
  void CreateControls();
  // The font at the window's dpi, made when it is first asked for.
  HFONT Font(const TFontDesc& font);
  void DeleteFonts();
  // The control ID of a row: IDOK and IDCANCEL for OK and Cancel, which the dialog manager
  // sends for Enter and Esc.
  static int ControlIdOf(const TControlDesc& d, size_t index);
  void Place();
  void PlaceWindow();
  // A rectangle of the layout, `bandTop` pixels down, at the window's dpi.
  RECT Scaled(const TRect& rect, int bandTop) const;
  int Scale(int pixels) const;
  UINT CurrentDpi() const;

  // Win32Window.cpp
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  LRESULT Handle(UINT msg, WPARAM wp, LPARAM lp);
  void OnCommand(WORD id, WORD code, HWND from);
  LRESULT ControlColour(HDC dc, HWND control);
  void OnClose();

  // Win32Pane.cpp
  bool CreatePane(HINSTANCE instance);
  static LRESULT CALLBACK PaneProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  void PaintPane();
  void DrawPicture(HDC dc, const RECT& area);
  // The message in place of the picture, line by line, centred.
  void DrawPaneMessage(HDC dc, const RECT& area);
  // The face a text of the picture is drawn in (the answer for each drawing font is kept).
  const std::u16string& FaceOf(const std::u16string& drawingFont);

  const Rendered& Find(TControlId id) const;
  void MoveRadioTabStop(const Rendered& r);

  HWND window_ = nullptr;
  TSelection mode_ = TSelection::Line;
  TForm1* form_ = nullptr;
  std::vector<Rendered> rendered_;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  struct MadeFont {
    TFontDesc desc;
    HFONT font;
  };
  std::vector<MadeFont> fonts_;
  HBRUSH background_ = nullptr;
  HBRUSH memoBackground_ = nullptr;
  HWND lastFocus_ = nullptr;  // restored when the window is activated again

  HWND pane_ = nullptr;
  bool paneOpen_ = false;
  TPicture picture_;
  std::map<std::u16string, std::u16string> faces_;
};
