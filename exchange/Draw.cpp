// The drawing commands: geometry to host records.
//
// Each command drops a degenerate argument set (coincident points, zero radius, no direction,
// nothing to show) without a trace and otherwise appends its record(s) through SendMem. The
// tests use 1e-10 drawing units, evaluated in long double so that the decision does not depend
// on the rounding of the difference. No command writes attributes; the caller sets them first.
// A command given a value that is not finite writes nothing either: the reader would take "INF"
// or "NAN" as 0 and the host would draw something nobody asked for.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "../helpers/Tolerances.h"
#include "HostRules.h"
#include "JwwGaibu.h"

namespace {
bool SamePoint(double x1, double y1, double x2, double y2) {
  return std::fabs(static_cast<long double>(x1) - x2) < kTolExtended &&
         std::fabs(static_cast<long double>(y1) - y2) < kTolExtended;
}

bool ZeroRadius(double r) {
  return static_cast<long double>(r) <= kTolExtended;
}

bool ZeroValue(double h) {
  return std::fabs(static_cast<long double>(h)) <= kTolExtended;
}

bool ZeroVector(double x, double y) {
  return ZeroValue(x) && ZeroValue(y);
}

// A ring needs a real inner radius clearly inside the outer one.
bool RingOk(double r, double h, double ri) {
  return !ZeroRadius(r) && !ZeroValue(h) && !ZeroRadius(ri) &&
         static_cast<long double>(ri) < static_cast<long double>(r) - kTolExtended;
}

bool Finite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The numbers, each after one blank: the fields that follow a record code. Built in one buffer
// with room for the code in front and a text behind, so that a record costs few allocations.
std::u16string Fields(std::initializer_list<double> values) {
  std::u16string s;
  s.reserve(32 * values.size());
  for (double v : values) {
    s += u' ';
    AppendFloatText(s, v);
  }
  return s;
}

// The numbers alone, separated by blanks: a record without a code, such as a plain line.
std::u16string Numbers(std::initializer_list<double> values) {
  std::u16string s = Fields(values);
  s.erase(0, 1);
  return s;
}

}  // namespace

void TJGdata::S_Line(double x1, double y1, double x2, double y2) {
  if (!Finite({x1, y1, x2, y2}) || SamePoint(x1, y1, x2, y2)) return;
  // A record of four numbers without a code is a line to the reader.
  SendMem(Numbers({x1, y1, x2, y2}));
}

void TJGdata::S_PLineStart() {
  SendMem(u"pl");
}

void TJGdata::S_PLineEnd() {
  SendMem(u"#");
}

void TJGdata::S_PLineSet(double px1, double py1, double px2, double py2) {
  t_PLine.resize(static_cast<size_t>(t_PLineN) + 1);
  t_PLine[static_cast<size_t>(t_PLineN)] = TJwwPLine{px1, py1, px2, py2};
  ++t_PLineN;
}

void TJGdata::S_PLineReset() {
  t_PLineN = 0;
  ReleaseList(t_PLine);
}

void TJGdata::S_PLine() {
  const size_t n = std::min(static_cast<size_t>(std::max(t_PLineN, 0)), t_PLine.size());
  if (n == 0) return;
  if (n == 1) {
    S_Line(t_PLine[0].x1, t_PLine[0].y1, t_PLine[0].x2, t_PLine[0].y2);
    return;
  }
  S_PLineStart();
  for (size_t i = 0; i < n; ++i) S_Line(t_PLine[i].x1, t_PLine[i].y1, t_PLine[i].x2, t_PLine[i].y2);
  S_PLineEnd();
}

void TJGdata::S_Ten(double x, double y) {
  if (!Finite({x, y})) return;
  SendMem(u"pt" + Fields({x, y}));
}

void TJGdata::S_Mark(double x, double y, double bai, double ang, int cod) {
  if (!Finite({x, y, bai, ang})) return;
  if (cod < -7 || cod > 11) cod = -3;
  if (ZeroValue(bai)) bai = 1;
  SendMem(u"pt" + Fields({x, y, bai, ang}) + u" " + IntToText(cod));
}

void TJGdata::S_Circle(double x, double y, double r) {
  if (!Finite({x, y, r}) || ZeroRadius(r)) return;
  SendMem(u"ci" + Fields({x, y, r}));
}

void TJGdata::S_Arc(double x, double y, double r, double sa, double ea, double h, double ka) {
  if (!Finite({x, y, r, sa, ea, h, ka}) || ZeroRadius(r) || ZeroValue(h)) return;
  SendMem(u"ci" + Fields({x, y, r, sa, ea, h, ka}));
}

void TJGdata::S_Text(int no, double x1, double y1, double x2, double y2, const std::u16string& m) {
  if (!Finite({x1, y1, x2, y2}) || ZeroVector(x2, y2) || StripSpaces(m).empty()) return;
  // The quote ends the reader's field splitting, so m goes out as it is, blanks included.
  SendMem(std::u16string(TextCodeOfKind(no)) + Fields({x1, y1, x2, y2}) + u" \"" + m);
}

void TJGdata::S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, const std::u16string& m) {
  if (!Finite({lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2})) return;
  if (SamePoint(lx1, ly1, lx2, ly2) || ZeroVector(tx2, ty2)) return;
  std::u16string t = m;
  if (StripSpaces(m).empty()) {
    const double len = DimensionLength(lx1, ly1, lx2, ly2);
    // Far-apart points can overflow the distance itself.
    if (!std::isfinite(len)) return;
    t = FloatToText(len);
  }
  // "msg" tells the reader that the next line and "cs" text form one dimension.
  SendMem(u"msg");
  SendMem(Numbers({lx1, ly1, lx2, ly2}));
  SendMem(u"cs" + Fields({tx1, ty1, tx2, ty2}) + u" \"" + t);
}

void TJGdata::S_Solid2(double x1, double y1, double x2, double y2) {
  if (!Finite({x1, y1, x2, y2}) || SamePoint(x1, y1, x2, y2)) return;
  SendMem(u"sl" + Fields({x1, y1, x2, y2}));
}

void TJGdata::S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3) {
  if (!Finite({x1, y1, x2, y2, x3, y3})) return;
  if (SamePoint(x1, y1, x2, y2) || SamePoint(x2, y2, x3, y3) || SamePoint(x3, y3, x1, y1)) return;
  SendMem(u"sl" + Fields({x1, y1, x2, y2, x3, y3}));
}

void TJGdata::S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4) {
  if (!Finite({x1, y1, x2, y2, x3, y3, x4, y4})) return;
  // A quadrilateral with two corners in one place is a triangle, or nothing when the corners
  // that meet are diagonal ones.
  if (SamePoint(x2, y2, x1, y1)) {
    S_Solid3(x1, y1, x3, y3, x4, y4);
  } else if (SamePoint(x3, y3, x1, y1)) {
    return;
  } else if (SamePoint(x4, y4, x1, y1)) {
    S_Solid3(x1, y1, x2, y2, x3, y3);
  } else if (SamePoint(x3, y3, x2, y2)) {
    S_Solid3(x1, y1, x2, y2, x4, y4);
  } else if (SamePoint(x4, y4, x2, y2)) {
    return;
  } else if (SamePoint(x4, y4, x3, y3)) {
    S_Solid3(x1, y1, x2, y2, x3, y3);
  } else {
    SendMem(u"sl" + Fields({x1, y1, x2, y2, x3, y3, x4, y4}));
  }
}

void TJGdata::S_SolidC(double x, double y, double r, double h, double ka, double sa, double da,
                       int cod) {
  if (!Finite({x, y, r, h, ka, sa, da}) || ZeroRadius(r) || ZeroValue(h)) return;
  if (cod != 0 && cod != 5 && cod != 100 && cod != -1) return;
  SendMem(u"sc" + Fields({x, y, r, h, ka, sa, da}) + u" " + IntToText(cod));
}

void TJGdata::S_SolidD(double x, double y, double r, double h, double ka, double sa, double da,
                       int cod) {
  if (!Finite({x, y, r, h, ka, sa, da}) || ZeroRadius(r) || ZeroValue(h)) return;
  if (cod != 0 && cod != 100) return;
  SendMem(u"se" + Fields({x, y, r, h, ka, sa, da}) + u" " + IntToText(cod));
}

void TJGdata::S_SolidO(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
  if (!Finite({x, y, r, h, ka, sa, da, ri}) || !RingOk(r, h, ri)) return;
  SendMem(u"so" + Fields({x, y, r, h, ka, sa, da, ri}));
}

void TJGdata::S_SolidG(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
  if (!Finite({x, y, r, h, ka, sa, da, ri}) || !RingOk(r, h, ri)) return;
  SendMem(u"sg" + Fields({x, y, r, h, ka, sa, da, ri}));
}
