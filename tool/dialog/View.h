// The view interface: the only way the dialog's logic reaches a window. Each front end (Win32,
// FLTK, the headless batch run, the tests' recording fake) implements exactly these operations
// and decides nothing; every rule lives in TForm1. The other way round, a front end reports a
// pressed button (TForm1::Press), a changed control (TForm1::ControlChanged), the preview's timer
// (TForm1::PreviewTimer) and closing (TForm1::FormClose).
#pragma once

#include <string>
#include <vector>

struct TPicture;

// Every control and label of the dialog, named as the form names them.
enum class TControlId {
  ComboBox1,
  ComboBox2,
  ComboBox3,
  ComboBox4,
  ComboBox5,
  Edit1,
  Edit2,
  Edit3,
  Edit4,
  Edit5,
  Edit6,
  Edit7,
  Edit8,
  Edit9,
  RadioGroup1,
  RadioGroup2,
  CheckBox1,
  CheckBox2,
  CheckBox3,
  CheckBox4,
  // The chain mode's own rows (TMode::dialogRows): the sides 上, 下, 左, 右 and 全体寸法.
  CheckBox5,
  CheckBox6,
  CheckBox7,
  CheckBox8,
  CheckBox9,
  Memo1,
  LabelM,
  Button1,
  Button2,
  Button3,
};

// Plain: a refused OK; Confirmation: nothing to draw; Error: a file could not be saved.
enum class TMessageKind { Plain, Confirmation, Error };

class TView {
 public:
  virtual ~TView() = default;
  // Selected index of a drop-down list or radio group; -1 is "no selection".
  virtual int GetIndex(TControlId id) = 0;
  // Selects item `index` (always a valid item) or clears the selection with -1.
  virtual void SetIndex(TControlId id, int index) = 0;
  virtual std::u16string GetText(TControlId id) = 0;
  virtual void SetText(TControlId id, const std::u16string& text) = 0;
  virtual bool GetChecked(TControlId id) = 0;
  virtual void SetChecked(TControlId id, bool checked) = 0;
  // Replaces the items of a drop-down list; afterwards nothing is selected.
  virtual void SetItems(TControlId id, const std::vector<std::u16string>& items) = 0;
  virtual void GetPosition(int& left, int& top) = 0;
  virtual void SetPosition(int left, int top) = 0;
  // Sets the status line and repaints it at once (the message loop is not running then).
  virtual void SetStatus(const std::u16string& text) = 0;
  // A modal message with one OK button.
  virtual void ShowMessage(const std::u16string& text, TMessageKind kind) = 0;
  virtual void FocusControl(TControlId id) = 0;
  // Shows the window where SetPosition put it, the focus on the first control of the tab order.
  virtual void Show() = 0;
  // Closes the dialog; the front end then calls TForm1::FormClose.
  virtual void Close() = 0;

  // ---- The preview pane ----
  // Opens or closes the pane: the window widens or narrows by it (FrontEnd.h), the dialog's own
  // layout staying where it is.
  virtual void ShowPreviewPane(bool open) = 0;
  // The pane shows `picture` (drawing units; the pane paints Fitted() of it to its size) with
  // its caption, or its message in place of the picture.
  virtual void PaintPreview(const TPicture& picture) = 0;
  // Calls TForm1::PreviewTimer once, `ms` milliseconds from now, unless stopped before.
  virtual void StartPreviewTimer(int ms) = 0;
  virtual void StopPreviewTimer() = 0;
};
