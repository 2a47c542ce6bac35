// One update is what a keystroke in the dialog costs while the preview pane is open: the form
// reads every setting, checks them as OK would, plans and writes the run into the preview's own
// exchange object, reads the records back and builds the picture. The window's painting is not
// part of it. The controls live in memory, as the headless run keeps them; each update follows a
// change of the prefix, so consecutive updates write different texts.
#include "PreviewUpdate.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "helpers/platform/Platform.h"
#include "tool/dialog/MemoryView.h"
#include "tool/form/Unit1.h"

namespace fs = std::filesystem;

namespace {

constexpr int kUpdates = 2000;
constexpr double kFrameMs = 16;

// Counts the pictures the form hands to the pane, so that every timed change is an update.
class TCountingView : public TMemoryView {
 public:
  void ShowMessage(const std::u16string&, TMessageKind) override {}
  void PaintPreview(const TPicture& p) override {
    TMemoryView::PaintPreview(p);
    ++painted;
  }
  int painted = 0;
};

void Row(const char* sample) {
  const fs::path dir = fs::temp_directory_path() / ("w317-bench-preview-" + std::string(sample));
  fs::remove_all(dir);
  fs::copy(fs::path(W317_SAMPLES) / sample, dir);
  TCountingView view;
  TForm1 form(view, PathToText(dir));
  form.FormShow();
  form.Press(TRole::Preview);
  const int opened = view.painted;
  std::vector<double> ms;
  for (int k = 0; k < kUpdates; ++k) {
    view.SetText(TControlId::Edit2, k % 2 ? u"L=" : u"");
    const auto start = std::chrono::steady_clock::now();
    form.ControlChanged();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
  }
  form.Button2Click();
  form.FormClose();
  fs::remove_all(dir);
  if (view.painted - opened != kUpdates || !view.picture.message.empty()) {
    std::printf("preview update, samples/%s: %d of %d changes updated the pane (%s)\n", sample,
                view.painted - opened, kUpdates, EncodeUtf8(view.picture.message).c_str());
    return;
  }
  std::sort(ms.begin(), ms.end());
  const double median = ms[ms.size() / 2], worst = ms.back();
  std::printf("%-40s %9.3f ms median, %7.3f ms worst of %d   target < %.0f ms: %s\n",
              ("preview update, samples/" + std::string(sample)).c_str(), median, worst, kUpdates,
              kFrameMs, worst < kFrameMs ? "met" : "MISSED");
}

}  // namespace

void PreviewUpdateRows() {
  for (const char* sample : {"demo", "mixed", "sjis"}) Row(sample);
}
