#include "PreviewFile.h"

#include "helpers/platform/Platform.h"
#include "preview/Preview.h"

bool SavePreview(const std::u16string& file, const TJGdata& run, const std::u16string& message,
                 std::u16string& reason) {
  return SaveFileBytes(TextToPath(file), PreviewSvg(run, message), &reason);
}
