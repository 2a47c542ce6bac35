// A host exchange file for a 1:100 drawing: text type No1 is 3 × 3 with spacing 0 and colour 2,
// the host's current text type is No3, and the picked line (or arc) and indicated point 2 are
// given.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* kAllAt100 =
    "100 100 100 100 100 100 "
    "100 100 100 100 100 100 "
    "100 100 100 100";

// The environment and the current attributes, before the indicated points.
inline std::vector<std::string> HostEnvironment(const std::string& scales) {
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
  };
}

inline std::vector<std::string> HostFile(const std::string& line, const std::string& point,
                                         const std::string& scales = kAllAt100) {
  std::vector<std::string> file = HostEnvironment(scales);
  file.push_back("hp1 " + line.substr(0, line.find(' ', line.find(' ') + 1)));
  file.push_back("hp2 " + point);
  file.push_back(line);
  return file;
}

// As the host writes a picked circle or arc (#1ci): point 1 where it was picked, point 2, then
// `before` (attribute records of the curve) and the record after its "hhp1ci".
inline std::vector<std::string> ArcHostFile(const std::string& curve, const std::string& point,
                                            const std::vector<std::string>& before = {},
                                            const std::string& scales = kAllAt100) {
  std::vector<std::string> file = HostEnvironment(scales);
  file.push_back("hp1ci 0 0");
  file.push_back("hp2 " + point);
  file.insert(file.end(), before.begin(), before.end());
  file.push_back("hhp1ci");
  file.push_back(curve);
  return file;
}
