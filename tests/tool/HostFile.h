// A host exchange file for a 1:100 drawing: text type No1 is 3 × 3 with spacing 0 and colour 2,
// the host's current text type is No3, and the picked line and indicated point 2 are given.
#pragma once

#include <string>
#include <vector>

inline std::vector<std::string> HostFile(const std::string& line, const std::string& point,
                                         const std::string& scales =
                                             "100 100 100 100 100 100 "
                                             "100 100 100 100 100 100 "
                                             "100 100 100 100") {
  return {
      "file=C:\\jww\\sample.jww",
      "hk 0",
      "hs " + scales,
      "hzs 841 594",
      "hcw 3 2 2.5 3 4 5 6 7 8 10",
      "hch 3 2 2.5 3 4 5 6 7 8 10",
      "hcd 0 0 0.5 0 0 0 0 0 0 0",
      "hcc 2 1 2 3 4 5 6 7 8 9",
      "lg0",
      "ly0",
      "lc1",
      "lt1",
      "lw1",
      "cn\"$ＭＳ ゴシック",
      "cn3",
      "hp1 " + line.substr(0, line.find(' ', line.find(' ') + 1)),
      "hp2 " + point,
      line,
  };
}
