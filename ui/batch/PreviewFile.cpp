#include "PreviewFile.h"

#include <fstream>

std::vector<std::u16string> ReadLines(const std::u16string& file) {
  std::vector<std::u16string> lines;  // a file that cannot be read leaves it empty
  TTextEncoding encoding;
  LoadTextLines(TextToPath(file), lines, encoding);
  return lines;
}

bool SavePreview(const std::u16string& file, const TPreviewRun& run) {
  const std::string svg = PreviewSvg(run);
  std::ofstream out(TextToPath(file), std::ios::binary);
  out.write(svg.data(), static_cast<std::streamsize>(svg.size()));
  out.close();
  return !out.fail();
}
