// Re-emission of the whole selection in reading order, with the same overrides for every entity.
//
// S_EntAll writes polyline segments as independent lines; S_EntAllp writes every polyline as one
// "pl" ... "#" group after all other entities, even when other entities lie between its segments
// in the index. Both end by selecting the host's current layer group and layer again, so the
// host goes on drawing where the user was.
//
// The Esc key is polled at every 100th index position only (and once per polyline number in the
// polyline pass): polling costs a system call, and a hundred entities are written in no time.
// On Esc the whole buffer is discarded, so the host redraws nothing rather than half a selection.
#include <algorithm>
#include <utility>
#include <vector>

#include "JwwGaibu.h"

namespace {

struct TOverrides {
  int a1, a2, a3, a4, a5, a6, a7, a8;
};

constexpr int kEscEvery = 100;

// Every kind except lines, whose form differs between the two operations. Block insertions and
// unknown kinds write nothing.
void EmitNonLine(TJGdata& g, const TJwwEntNo& e, const TOverrides& o) {
  switch (e.yn) {
    case kCircle:
      g.S_EntCircle(e.no, o.a1, o.a2, o.a3, o.a4, o.a5);
      break;
    case kArc:
      g.S_EntArc(e.no, o.a1, o.a2, o.a3, o.a4, o.a5);
      break;
    case kText:
      g.S_EntText(e.no, o.a1, o.a2, o.a6, o.a7);
      break;
    case kPoint:
      g.S_EntTen(e.no, o.a1, o.a2, o.a3, o.a5);
      break;
    case kMark:
      g.S_EntMark(e.no, o.a1, o.a2, o.a3, o.a5);
      break;
    case kDim:
      g.S_EntDim(e.no, o.a1, o.a2, o.a3, o.a4, o.a5, o.a6, o.a7);
      break;
    case kSolid2:
      g.S_EntSolid2(e.no, o.a1, o.a2, o.a3, o.a8, o.a5);
      break;
    case kSolid3:
      g.S_EntSolid3(e.no, o.a1, o.a2, o.a3, o.a8);
      break;
    case kSolid4:
      g.S_EntSolid4(e.no, o.a1, o.a2, o.a3, o.a8);
      break;
    case kSolidC:
      g.S_EntSolidC(e.no, o.a1, o.a2, o.a3, o.a8);
      break;
    case kSolidE:
      g.S_EntSolidD(e.no, o.a1, o.a2, o.a3, o.a8, o.a5);
      break;
    case kSolidO:
      g.S_EntSolidO(e.no, o.a1, o.a2, o.a3, o.a8);
      break;
    case kSolidG:
      g.S_EntSolidG(e.no, o.a1, o.a2, o.a3, o.a8);
      break;
    default:
      break;
  }
}

}  // namespace

void TJGdata::S_EntAll(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8) {
  const TOverrides o{a1, a2, a3, a4, a5, a6, a7, a8};
  if (Zusun) SendMem(u"bz");
  for (int k = 0; k < EntN; ++k) {
    if (k % kEscEvery == 0 && EscPoll()) {
      StopJwwGaibu();
      break;
    }
    const TJwwEntNo e = EntNo[static_cast<size_t>(k)];
    if (e.yn == kLine) {
      S_EntLine(e.no, a1, a2, a3, a4, a5);
    } else {
      EmitNonLine(*this, e, o);
    }
  }
  S_LGrp(CurLGrp);
  S_Lay(CurLay);
}

void TJGdata::S_EntAllp(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8) {
  const TOverrides o{a1, a2, a3, a4, a5, a6, a7, a8};
  if (Zusun) SendMem(u"bz");
  int cn = 0;
  int m = 0;
  bool stopped = false;
  // Polyline segments wait for the second pass: (curve number, index position).
  std::vector<std::pair<int, int>> segments;
  for (int k = 0; k < EntN; ++k) {
    if (k % kEscEvery == 0 && EscPoll()) {
      stopped = true;
      break;
    }
    const TJwwEntNo e = EntNo[static_cast<size_t>(k)];
    if (e.yn != kLine) {
      EmitNonLine(*this, e, o);
      continue;
    }
    const int crv = EntLine[static_cast<size_t>(e.no)].CrvNo;
    if (crv <= 0) {
      S_EntLine(e.no, k, cn, a1, a2, a3, a4, a5);
    } else {
      m = std::max(m, crv);
      segments.emplace_back(crv, k);
    }
  }
  if (!stopped && m > 0) {
    // Sorting by (number, position) puts each polyline's segments together in index order.
    std::sort(segments.begin(), segments.end());
    size_t s = 0;
    for (int c = 1; c <= m; ++c) {
      if (EscPoll()) {
        stopped = true;
        break;
      }
      cn = 0;
      for (; s < segments.size() && segments[s].first == c; ++s) {
        const int k = segments[s].second;
        // j is the position before the next segment, so that S_EntLine sees the group go on;
        // after the last segment it lies past the index and the group is closed.
        const bool more = s + 1 < segments.size() && segments[s + 1].first == c;
        const int j = more ? segments[s + 1].second - 1 : EntN + 1;
        S_EntLine(EntNo[static_cast<size_t>(k)].no, j, cn, a1, a2, a3, a4, a5);
      }
    }
  }
  if (stopped) StopJwwGaibu();
  S_LGrp(CurLGrp);
  S_Lay(CurLay);
}
