// The preview pane: while it is open, it shows what OK would write at that moment, following
// every change of a control.
//
// General principles:
// - The preview plans and writes exactly as the run does (PlanRun, WriteRun), into an exchange
//   object of its own that reads the host's file once, when the pane first opens; its writer is
//   set up as S_Init does before each update. JG is never touched: running the generator in JG
//   would clear its attribute cache, and OK would then leave out the attribute records. So OK
//   writes the same bytes with the pane open or closed, and the preview writes no file.
// - Every update reads all settings again; a check of OK that refuses them shows its message in
//   place of the picture, without a message box or a focus move.
// - Nothing is computed while the pane is closed, before FormShow has ended, or once the dialog
//   closes. An update that took long (thousands of dimensions) makes the following changes wait
//   for a timer, which takes them together; OK, Cancel and closing stop that timer.
#include <chrono>

#include "../dialog/Modes.h"
#include "../picture/Picture.h"
#include "Unit1.h"

namespace {

// An update as long as this holds up typing; the ones after it are taken together.
constexpr double kSlowUpdateMs = 8;
// How long changes wait, after a slow update, to be taken together.
constexpr int kCoalesceMs = 60;

}  // namespace

double SteadyMilliseconds() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

bool TForm1::PreviewLive() const {
  return paneOpen_ && showDone_ && !closeAsked_ && !closing_;
}

void TForm1::StopPreviewTimer() {
  if (!timerPending_) return;
  timerPending_ = false;
  view_.StopPreviewTimer();
}

void TForm1::TogglePreview() {
  if (!showDone_ || closeAsked_ || closing_) return;
  paneOpen_ = !paneOpen_;
  view_.ShowPreviewPane(paneOpen_);
  if (!paneOpen_) {
    StopPreviewTimer();
    return;
  }
  if (!previewJG_) {
    previewJG_ = std::make_unique<TJGdata>();
    previewJG_->OpenTempFile(AppFolder + u"JWC_TEMP.TXT");
  }
  UpdatePreview();
}

void TForm1::ControlChanged() {
  if (!PreviewLive()) return;
  if (lastUpdateMs_ < kSlowUpdateMs) {
    UpdatePreview();
  } else if (!timerPending_) {
    timerPending_ = true;
    view_.StartPreviewTimer(kCoalesceMs);
  }
}

void TForm1::PreviewTimer() {
  timerPending_ = false;
  if (PreviewLive()) UpdatePreview();
}

void TForm1::UpdatePreview() {
  const double began = PreviewClock();
  TPicture picture;
  if (const TControlDesc* refusing = FirstRefusingCheck()) {
    picture.message = refusing->check.message;
  } else {
    TJGdata& g = *previewJG_;
    g.StopJwwGaibu();
    g.S_Init();
    const TDimSettings s = ReadSettings();
    const TRunPlan plan = PlanRun(g, s, Selection);
    if (plan.message.empty()) WriteRun(g, plan, s, nullptr);
    picture = PictureOfRun(g, plan, plan.message);
  }
  view_.PaintPreview(picture);
  lastUpdateMs_ = PreviewClock() - began;
}
