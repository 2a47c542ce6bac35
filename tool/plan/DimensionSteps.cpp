/*
 * Turns dialog settings and a planner's geometry into the parts of a dimension plan.
 * DrawingDistances scales the paper distances first; the marker and value steps then work in
 * drawing units. PlanValue must run before PlaceValue, which measures the text and sizes it
 * stored. The Finite tests come last, on the completed plan.
 */
#include "DimensionSteps.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "../../exchange/HostRules.h"
#include "../../helpers/ExtendedTrig.h"
#include "Markers.h"

namespace {

using LD = long double;

// The marker's position is not tested here because it is a copy of D1 or D2, which the plan's own
// test covers.
bool Finite(const TMarkerPlan& m) {
  const bool past = std::visit(
      [](const auto& p) {
        using P = std::decay_t<decltype(p)>;
        if constexpr (std::is_same_v<P, std::monostate>) {
          return true;
        } else {
          return Finite(p);
        }
      },
      m.past);
  return std::isfinite(m.K) && past && Finite(m.wing1) && Finite(m.wing2);
}

}  // namespace

TDrawingDistances DrawingDistances(const TJGdata& g, const TDimSettings& s) {
  const double S = g.LGrpScale[g.CurLGrp];
  return {S, static_cast<double>(static_cast<LD>(s.TextGap) * S),
          static_cast<double>(static_cast<LD>(s.ExtGap) * S),
          static_cast<double>(static_cast<LD>(s.ExtOver) * S),
          static_cast<double>(static_cast<LD>(s.RevOver) * S)};
}

LD Radians(LD degrees) {
  return degrees / 180 * std::numbers::pi_v<LD>;
}

bool IsZeroLength(double L) {
  // The negated comparison makes a NaN length count as zero too.
  return !(L >= kTolExtended);
}

bool Finite(TPoint p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

bool Finite(const TSegment& s) {
  return Finite(s.p1) && Finite(s.p2);
}

bool Finite(const TArcRecord& a) {
  return Finite(a.centre) && std::isfinite(a.r) && std::isfinite(a.sa) && std::isfinite(a.ea);
}

bool Finite(const TDimPlan& p) {
  return Finite(p.D1) && Finite(p.D2) && (!p.arc || Finite(*p.arc)) && Finite(p.T) &&
         std::isfinite(p.dirX) && std::isfinite(p.dirY) && Finite(p.start) && Finite(p.end);
}

bool Finite(const TExtensionPair& e) {
  // An undrawn pair passes, since its segments were never computed.
  return !e.drawn || (Finite(e.start) && Finite(e.end));
}

bool ExtensionLinesDrawn(LD foot, LD dimension, double G) {
  return std::fabs(dimension - foot) - G > kTolExtended;
}

double Reversal(const TDimSettings& s, double S, double L) {
  const double V1 = MarkerRoom(s.StartMark, s) * S;
  const double V2 = MarkerRoom(s.EndMark, s) * S;
  // With rooms of 3 each and S = 50 the markers need 300: a length of 250 turns them, exactly 300
  // does not.
  return static_cast<LD>(V1) + V2 > L ? 180 : 0;
}

TMarkerPlan MarkerAt(int kind, TPoint at, double K, double S, const TDimSettings& s) {
  TMarkerPlan m;
  m.kind = kind;
  m.at = at;
  m.K = K;
  if (kind == kLineArrow) {
    const LD len = static_cast<LD>(s.ArrowLen) * S;
    // The wings trail behind the tip: K = 0 with an ArrowAngle of 15 puts them at 195 and 165
    // degrees.
    const LD a1 = Radians(static_cast<LD>(K) + 180 + s.ArrowAngle);
    const LD a2 = Radians(static_cast<LD>(K) + 180 - s.ArrowAngle);
    m.wing1 = {static_cast<double>(at.x + len * CosExt(a1)),
               static_cast<double>(at.y + len * SinExt(a1))};
    m.wing2 = {static_cast<double>(at.x + len * CosExt(a2)),
               static_cast<double>(at.y + len * SinExt(a2))};
  }
  return m;
}

void PlanValue(const TJGdata& g, const TDimSettings& s, std::u16string text, TDimPlan& plan) {
  const TChosenTextType type = DimensionTextType(g, s.TextType);
  plan.n = type.n;
  plan.W = type.size.mw;
  plan.H = type.size.mh;
  plan.D = type.size.md;
  plan.C = type.size.col;
  plan.text = std::move(text);
}

double TextAngle(double A) {
  double U = NormalizeDeg(A);
  if (U >= 180) U = static_cast<double>(static_cast<LD>(U) - 180);
  // 200 becomes 20, 135 becomes 315, and 270 becomes 90 and stays. The small margin keeps a
  // vertical line with rounding noise from flipping to read downwards.
  if (U > 90.0000000001L) U = static_cast<double>(static_cast<LD>(U) + 180);
  return U;
}

void PlaceValue(double A, LD midX, LD midY, double S, double t, TDimPlan& plan) {
  const double w = MeasureText(plan.text, plan.W, plan.D);
  const double U = TextAngle(A);
  // Half the scaled width back along the reading direction, so a width of 12 at S = 50 starts 300
  // before the middle.
  const double a = -static_cast<LD>(w) * S / 2;
  const double b = t;
  double ox = 0, oy = 0;
  RotatePoint(a, b, 0, 0, U, ox, oy);
  plan.T = {static_cast<double>(midX + ox), static_cast<double>(midY + oy)};
  plan.dirX = static_cast<double>(10 * CosExt(Radians(U)));
  plan.dirY = static_cast<double>(10 * SinExt(Radians(U)));
}
