/*
 * Picks the sizes and colour a text gets from its type number, maps text record codes to kinds and
 * back, and rounds dimension lengths. A number from 1 to 10 selects a row of the drawing's table;
 * other numbers lead to free sizes or the host's current type, depending on the function.
 */
#include "HostRules.h"

#include <cmath>

int TextKindOfCode(std::u16string_view code) {
  for (int k = 0; k < 10; ++k) {
    if (kTextCodes[k] == code) return k;
  }
  return 0;
}

std::u16string_view TextCodeOfKind(int no) {
  return kTextCodes[no >= 1 && no <= 9 ? no : 0];
}

bool IsNumberedTextType(int n) {
  return n >= 1 && n <= 10;
}

void ApplyTextType(TJwwEntText& t, const TJwwMojisyu (&types)[11], const TJwwMojisyu& freeSize) {
  const TJwwMojisyu& m = IsNumberedTextType(t.cn) ? types[t.cn] : freeSize;
  t.mw = m.mw;
  t.mh = m.mh;
  t.md = m.md;
  t.att.Col = m.col;
}

void ReplaceOutOfRangeTextType(const TJGdata& g, int& mjs, TJwwMojisyu& size) {
  if (mjs >= 0 && mjs <= 10) return;
  mjs = g.CurMjs;
  if (mjs == 0) size = {g.CurMjsW, g.CurMjsH, g.CurMjsD, g.CurMjsC};
}

TChosenTextType DimensionTextType(const TJGdata& g, int textType) {
  int n = textType;
  if (!IsNumberedTextType(n)) {
    n = g.CurMjs;
    if (n == 0) return {0, {g.CurMjsW, g.CurMjsH, g.CurMjsD, g.CurMjsC}};
    // Keeps the table index below in range when the host's current type is itself outside 0 to 10.
    if (!IsNumberedTextType(n)) n = 1;
  }
  return {n, g.Mojisyu[n]};
}

double DimensionLength(double lx1, double ly1, double lx2, double ly2) {
  const double len = Distance(lx1, ly1, lx2, ly2);
  // 0.1 + 0.2 gives 0.30000000000000004, so 3000000000 whole steps remain and the result is 0.3.
  const long double steps = std::trunc(static_cast<long double>(len) / 1e-10L + 0.5L);
  return static_cast<double>(steps * 1e-10L);
}
