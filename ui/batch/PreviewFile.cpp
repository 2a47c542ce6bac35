/*
 * Turns the run's model, plan and message into a picture, encodes it as SVG and saves the bytes.
 */
#include "PreviewFile.h"

#include "helpers/platform/Platform.h"
#include "svg/Svg.h"

bool SavePreview(const std::u16string& file, const THeadlessRun& run, const std::u16string& message,
                 std::u16string& reason) {
  return SaveFileBytes(TextToPath(file), PictureSvg(PictureOfRun(*run.model, run.plan, message)),
                       &reason);
}
