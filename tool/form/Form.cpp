// The run sequence of the dialog: start-up (FormShow), OK, Cancel and closing. The window is
// reached only through TView, so the same sequence drives every front end and the tests.
#include <utility>

#include "../../helpers/platform/Platform.h"
#include "Unit1.h"

std::u16string AppFolder;

TForm1::TForm1(TView& view, std::u16string folder, TSelection selection)
    : Selection(selection), view_(view), folder_(std::move(folder)) {
  // The form is created with its controls at their design defaults.
  ApplyDesignDefaults(view_, Selection);
}

TForm1::~TForm1() = default;

void TForm1::Start(bool quick) {
  FormShow();
  if (quick && !FirstRefusingCheck()) {
    windowless_ = true;
    Button1Click();  // passes, and closes
    return;
  }
  // The pane opens as the last OK left it, before the window shows.
  if (paneOpenAtStart_) TogglePreview();
  view_.Show();
  // The refusing check shows its message over the window and moves the focus to its control.
  if (quick) Button1Click();
}

void TForm1::FormShow() {
  AppFolder = folder_.empty() ? ProgramFolder() : WithTrailingDelimiter(folder_);
  DatFile = AppFolder + u"w283.dat";
  view_.SetStatus(u"");
  OKflag = false;
  closeAsked_ = closing_ = showDone_ = false;
  paneOpen_ = timerPending_ = false;
  previewJG_.reset();
  NothingToDraw = false;
  SaveFailed = false;
  JG = std::make_unique<TJGdata>();
  // A missing or unreadable exchange file leaves the initial model; the dialog shows all the same.
  JG->OpenTempFile(AppFolder + u"JWC_TEMP.TXT");
  JG->S_Init();
  FillTextTypeList();
  OpenDatFile();
  OpenToolFile();
  view_.SetPosition(Fmx, Fmy);
  // From here on a changed control is the user's.
  showDone_ = true;
}

void TForm1::Button1Click() {
  if (const TControlDesc* refusing = FirstRefusingCheck()) {
    view_.ShowMessage(refusing->check.message, TMessageKind::Plain);
    view_.FocusControl(refusing->id);
    return;
  }
  OKflag = true;
  AskClose();
}

void TForm1::Button2Click() {
  OKflag = false;
  AskClose();
}

void TForm1::AskClose() {
  closeAsked_ = true;
  StopPreviewTimer();
  view_.Close();
}

void TForm1::Press(TRole role) {
  switch (role) {
    case TRole::Ok:
      Button1Click();
      break;
    case TRole::Cancel:
      Button2Click();
      break;
    case TRole::Preview:
      TogglePreview();
      break;
    default:
      break;
  }
}

bool TForm1::FormClose() {
  // Set on entry: a second close may arrive from a message box of the run itself.
  if (closing_) return false;
  closing_ = true;
  // The run's message boxes pump messages: no update of the preview runs from here on.
  StopPreviewTimer();
  if (OKflag && JG) {
    RunGaibuProc();
    if (!windowless_) view_.GetPosition(Fmx, Fmy);
    // Saved even when the generator stopped at its zero-length message.
    SaveDatFile();
    // Only the dialog has a pane to remember.
    if (!windowless_) SaveToolFile();
  }
  if (KeepJG && JG) KeptJG = std::move(JG);
  JG.reset();
  previewJG_.reset();
  return true;
}

void TForm1::ReportSaveFailure(const std::u16string& consequence, const std::u16string& file,
                               const std::u16string& reason) {
  SaveFailed = true;
  view_.ShowMessage(consequence + u"\n" + file + u"\n" + reason, TMessageKind::Error);
}

void TForm1::FillTextTypeList() {
  std::vector<std::u16string> items;
  items.reserve(kTextTypeItemCount);
  items.push_back(JG->CurMjs != 0 ? u"現在の文字種(No" + IntToText(JG->CurMjs) + u")"
                                  : std::u16string(u"現在の文字種(Free)"));
  for (int i = 1; i < kTextTypeItemCount; ++i) {
    const TJwwMojisyu& m = JG->Mojisyu[i];
    items.push_back(u"No" + IntToText(i) + u": W" + FloatToText(m.mw) + u" H" + FloatToText(m.mh) +
                    u" D" + FloatToText(m.md));
  }
  view_.SetItems(TControlId::ComboBox3, items);
}

TDimSettings TForm1::ReadSettings() {
  return ReadDimSettings(view_, Selection);
}
