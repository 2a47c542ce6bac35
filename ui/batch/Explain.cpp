/*
 * Builds the explanation as one UTF-8 text of two sections, the records and then the settings
 * lines, leaving out a section that has nothing to list.
 */
#include "Explain.h"

#include <algorithm>

#include "exchange/RecordMeaning.h"
#include "helpers/MyFunc.h"
#include "helpers/platform/Platform.h"

namespace {

// `text` padded with blanks to `width` characters (a wide character counts as two).
std::string Padded(std::u16string_view text, size_t width) {
  size_t shown = 0;
  for (const char16_t c : text) shown += IsHalfWidthUnit(c) ? 1 : 2;
  // A text that fills or exceeds the width still gets one blank, so the next column never touches
  // it.
  return EncodeUtf8(text) + std::string(shown < width ? width - shown : 1, ' ');
}

}  // namespace

std::string Explanation(const THeadlessRun& run) {
  std::string out;
  const TJGdata& g = *run.model;
  // The count is held to the list's size, so the loop cannot index past its end.
  const int written = std::min(g.t_MemN, static_cast<int>(g.t_Mem.size()));
  if (written > 0) {
    out += "Records written to JWC_TEMP.TXT for the CAD program:\n";
    size_t role = 0;
    for (int i = 0; i < written; ++i) {
      std::string line = "  " + Padded(g.t_Mem[static_cast<size_t>(i)], 42) +
                         RecordMeaning(g.t_Mem[static_cast<size_t>(i)]);
      // A role applies from its first record on, and is named where it begins.
      if (role < run.roles.size() && run.roles[role].first == i) {
        while (role + 1 < run.roles.size() && run.roles[role + 1].first == i) ++role;
        // Where several roles begin at one record, the last is named. This relies on the roles
        // being in record order.
        line += "  [" + std::string(run.roles[role].role) + "]";
        ++role;
      }
      out += line + "\n";
    }
  }
  if (!run.settings.empty()) {
    out += "Settings saved in w283.dat, one per line:\n";
    const std::vector<std::string> names = SettingsLineNames();
    for (size_t i = 0; i < run.settings.size(); ++i) {
      const std::string number = std::to_string(i);
      // Right-aligns the number: 7 gets three blanks, 12 two, and three digits or more one.
      out += std::string(4 - std::min<size_t>(number.size(), 3), ' ') + number + "  " +
             Padded(run.settings[i], 12) + (i < names.size() ? names[i] : "") + "\n";
    }
  }
  return out;
}
