// A run's exchange object made from lines: the host's file as read, then the records written.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "svg/Svg.h"
#include "tool/plan/Measured.h"

struct TestRun {
  std::vector<std::u16string> input;   // the host's exchange file, line by line
  std::vector<std::u16string> output;  // the records the run wrote, in order
  std::u16string message;              // the message the run ended with, if any
};

// The run measured the first line of the host's file, at the current layer group's scale.
inline TPicture PictureOf(const TestRun& run) {
  TJGdata g;
  for (const std::u16string& line : run.input) g.ReadTempLine(line);
  g.S_Init();
  for (const std::u16string& line : run.output) g.SendMem(line);
  TRunPlan plan;
  if (const std::optional<TSegment> line = MeasuredLine(g)) plan.measured.push_back(*line);
  return PictureOfRun(g, plan, run.message);
}

inline std::string PreviewOf(const TestRun& run) {
  return PictureSvg(PictureOf(run));
}
