// One run of the dialog's logic in a temporary exchange folder: write the host's exchange file
// and a settings file, show, press OK or Cancel, and read back what was written.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "FakeView.h"
#include "helpers/platform/Platform.h"
#include "tool/form/Headless.h"

class RunFolder {
 public:
  RunFolder() {
    static std::atomic<int> serial{0};
    path_ =
        std::filesystem::temp_directory_path() /
        ("w317-tool-" + std::to_string(std::random_device{}()) + "-" + std::to_string(serial++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~RunFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

  std::u16string Folder() const { return PathToText(path_); }
  std::filesystem::path File(const char* name) const { return path_ / name; }
  bool Exists(const char* name) const { return std::filesystem::exists(File(name)); }

  void Write(const char* name, const std::string& bytes) const {
    std::ofstream(File(name), std::ios::binary) << bytes;
  }
  std::string Bytes(const char* name) const {
    std::ifstream in(File(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::vector<std::u16string> Lines(const char* name) const {
    TTextEncoding encoding;
    const std::u16string text = DecodeText(Bytes(name), encoding);
    std::vector<std::u16string> lines;
    ForEachLine(text, [&](std::u16string_view line) { lines.emplace_back(line); });
    return lines;
  }

 private:
  std::filesystem::path path_;
};

// UTF-8 with byte-order mark, CR LF after every line.
inline std::string Utf8File(const std::vector<std::string>& lines) {
  std::string bytes = "\xEF\xBB\xBF";
  for (const std::string& l : lines) bytes += l + "\r\n";
  return bytes;
}

class Harness {
 public:
  // A run of the dialog of `selection`'s mode.
  explicit Harness(TSelection selection = TSelection::Line) : form(view, dir.Folder(), selection) {}

  void Host(const std::vector<std::string>& records) {
    dir.Write("JWC_TEMP.TXT", Utf8File(records));
  }
  void Settings(const std::vector<std::string>& lines) { dir.Write("w283.dat", Utf8File(lines)); }
  void Show() { form.FormShow(); }
  // OK as the front ends press it: when the dialog closed, the close handler follows.
  void Ok() {
    form.Button1Click();
    if (view.closeCount > 0) form.FormClose();
  }
  void Cancel() {
    form.Button2Click();
    form.FormClose();
  }
  // The whole run of w317-batch on this folder, with its own form on this view.
  THeadlessRun Headless(TSelection selection = TSelection::Line) {
    return RunHeadless(view, dir.Folder(), selection);
  }
  std::vector<std::u16string> Output() const { return dir.Lines("JWC_TEMP.TXT"); }

  RunFolder dir;
  FakeView view;
  TForm1 form;
};
