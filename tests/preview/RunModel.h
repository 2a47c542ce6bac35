// A run's exchange object made from lines: the host's file as read, then the records written.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "preview/Preview.h"

struct TestRun {
  std::vector<std::u16string> input;   // the host's exchange file, line by line
  std::vector<std::u16string> output;  // the records the run wrote, in order
  std::u16string message;              // the message the run ended with, if any
};

inline std::string PreviewOf(const TestRun& run) {
  TJGdata g;
  for (const std::u16string& line : run.input) g.ReadTempLine(line);
  g.S_Init();
  for (const std::u16string& line : run.output) g.SendMem(line);
  return PreviewSvg(g, run.message);
}
