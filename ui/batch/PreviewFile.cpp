#include "PreviewFile.h"

std::vector<std::u16string> ReadLines(const std::u16string& file) {
  std::vector<std::u16string> lines;  // a file that cannot be read leaves it empty
  TTextEncoding encoding;
  LoadTextLines(TextToPath(file), lines, encoding);
  return lines;
}

bool SavePreview(const std::u16string& file, const TPreviewRun& run, std::u16string& reason) {
  return SaveFileBytes(TextToPath(file), PreviewSvg(run), &reason);
}
