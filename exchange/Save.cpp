// Writing the output buffer to the exchange file.
//
// The host reads the file back after the tool has ended and draws whatever it finds. The file is
// therefore replaced atomically (SaveTextLines), so the host never sees half of it, and when the
// replacement fails the old file is removed: left in place it would be the host's own input,
// which the host would then draw a second time.
#include <algorithm>

#include "../helpers/platform/Platform.h"
#include "JwwGaibu.h"

bool TJGdata::SaveTempFile(const std::u16string& fn, std::u16string* reason) {
  // "hq" alone tells the host that there is nothing to draw.
  static const std::u16string kNothing = u"hq";
  const size_t n = std::min(static_cast<size_t>(std::max(t_MemN, 0)), t_Mem.size());
  const std::u16string* lines = n == 0 ? &kNothing : t_Mem.data();
  const size_t count = n == 0 ? 1 : n;
  if (SaveTextLines(TextToPath(fn), lines, count, MojiCode, reason)) return true;
  if (FileExistsSafe(fn)) DeleteFileSafe(fn);
  return false;
}
