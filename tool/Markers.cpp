// The marker room table. It only decides whether both markers fit between the ends of the
// dimension line; the host draws the point markers at its own size.
#include "Markers.h"

#include <cmath>
#include <numbers>

namespace {

constexpr long double kSmall = 1.25L;
constexpr long double kLarge = 7.5L;
const long double kDiagonal = 1.25L * std::sqrt(2.0L);

// Index = kind 1..11: "△" "□" "Ｏ" "○" "■" "▲" "●" "～" "＞" "／" "△".
const long double kPointMarkerRoom[12] = {0,      kLarge, kSmall,    kSmall, kSmall,    kSmall,
                                          kLarge, kSmall, kDiagonal, kLarge, kDiagonal, kLarge};

}  // namespace

long double MarkerRoom(int kind, const TDimSettings& s) {
  if (kind == kLineArrow) {
    return s.ArrowLen * std::cos(s.ArrowAngle / 180.0L * std::numbers::pi_v<long double>);
  }
  if (kind < 1 || kind > 11) return 0;
  return kPointMarkerRoom[kind] * s.MarkScale;
}
