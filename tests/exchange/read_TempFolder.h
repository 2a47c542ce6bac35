// A fresh folder under the system's temporary folder for one reader test, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "helpers/platform/Platform.h"

class ReadTempFolder {
 public:
  ReadTempFolder() {
    const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           (std::string("w317_read_") + t->test_suite_name() + "_" + t->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~ReadTempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  ReadTempFolder(const ReadTempFolder&) = delete;
  ReadTempFolder& operator=(const ReadTempFolder&) = delete;

  // Writes `bytes` to a file of the folder and returns its name as the reader takes it.
  std::u16string Write(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path p = dir_ / name;
    std::ofstream(p, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return PathToText(p);
  }
  std::u16string Name(const std::string& name) const { return PathToText(dir_ / name); }

 private:
  std::filesystem::path dir_;
};
