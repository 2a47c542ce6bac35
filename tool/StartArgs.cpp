// The program's switches. Each has a Windows form ("/q", case-blind as Windows switches are) and a
// Linux form ("--quick"); every other argument is ignored.
#include <algorithm>

#include "Unit1.h"

namespace {

bool HasSwitch(const std::vector<std::u16string>& args, char16_t letter,
               std::u16string_view longForm) {
  const std::u16string lower{u'/', letter};
  const std::u16string upper{u'/', static_cast<char16_t>(letter - u'a' + u'A')};
  return std::any_of(
      args.begin() + std::min<size_t>(1, args.size()), args.end(),
      [&](const std::u16string& a) { return a == lower || a == upper || a == longForm; });
}

}  // namespace

bool IsQuickStart(const std::vector<std::u16string>& args) {
  return HasSwitch(args, u'q', u"--quick");
}

TSelection SelectionOf(const std::vector<std::u16string>& args) {
  return HasSwitch(args, u'm', u"--all") ? TSelection::AllLines : TSelection::Line;
}
