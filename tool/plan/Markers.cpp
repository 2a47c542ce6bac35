// The marker table. The room only decides whether both markers fit between the ends of the
// dimension line; the host draws the point markers at its own size.
#include "Markers.h"

#include <cmath>
#include <numbers>

namespace {

constexpr long double kSmall = 1.25L;
constexpr long double kLarge = 7.5L;
const long double kDiagonal = 1.25L * std::sqrt(2.0L);

}  // namespace

const std::vector<TMarkerDesc>& MarkerTable() {
  using F = TMarkerForm;
  static const std::vector<TMarkerDesc> table = {
      {u"線矢印", 0, F::Wings, false},     {u"△", kLarge, F::Triangle, false},
      {u"□", kSmall, F::Square, false},    {u"Ｏ", kSmall, F::Circle, false},
      {u"○", kSmall, F::Circle, false},    {u"■", kSmall, F::Square, true},
      {u"▲", kLarge, F::Triangle, true},   {u"●", kSmall, F::Circle, true},
      {u"～", kDiagonal, F::Wave, false},  {u"＞", kLarge, F::Chevron, false},
      {u"／", kDiagonal, F::Slash, false}, {u"△", kLarge, F::Triangle, false},
  };
  return table;
}

std::vector<std::u16string> MarkerGlyphs() {
  std::vector<std::u16string> glyphs;
  for (const TMarkerDesc& m : MarkerTable()) glyphs.push_back(m.glyph);
  return glyphs;
}

long double MarkerRoom(int kind, const TDimSettings& s) {
  if (kind == kLineArrow) {
    return s.ArrowLen * std::cos(s.ArrowAngle / 180.0L * std::numbers::pi_v<long double>);
  }
  const std::vector<TMarkerDesc>& table = MarkerTable();
  if (kind < 1 || kind >= static_cast<int>(table.size())) return 0;
  return table[static_cast<size_t>(kind)].room * s.MarkScale;
}
