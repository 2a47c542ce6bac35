// Re-emission with every attribute kept is a faithful copy: a selection of every entity kind,
// read, written back with S_EntAll or S_EntAllp, saved and read into a fresh object, gives the
// same entities with the same attributes.
//
// What does not come back, by design: block insertions (never re-emitted), polyline grouping
// under S_EntAll (segments are written as free lines), and the order of polylines under
// S_EntAllp (they follow everything else, numbered afresh). Indicated-point ties ("hhp") are not
// written by the writer at all, so the fixture has none. The fixture sets every attribute that a
// kind does not write itself (the line type of points, texts and solids, the width of most
// solids) through an earlier entity that does write it, as a host's selection does.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <tuple>

#include "exchange/JwwGaibu.h"
#include "helpers/platform/Platform.h"

namespace fs = std::filesystem;

namespace {

auto Fields(const TJwwEntAttr& a) {
  return std::make_tuple(a.IPNo, a.LGrp, a.Lay, a.Col, a.Ltp, a.Wid, a.Attr);
}
auto Fields(const TJwwEntLine& e) {
  return std::tuple_cat(Fields(e.att), std::make_tuple(e.CrvNo, e.x1, e.y1, e.x2, e.y2));
}
auto Fields(const TJwwEntCircle& e) {
  return std::tuple_cat(Fields(e.att), std::make_tuple(e.cx, e.cy, e.cr));
}
auto Fields(const TJwwEntArc& e) {
  return std::tuple_cat(Fields(e.att), std::make_tuple(e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka));
}
auto Fields(const TJwwEntText& e) {
  return std::tuple_cat(Fields(e.att), std::make_tuple(e.no, e.cc, e.cn, e.mw, e.mh, e.md, e.x1,
                                                       e.y1, e.x2, e.y2, e.fo, e.st));
}
auto Fields(const TJwwEntPnt& e) {
  return std::tuple_cat(Fields(e.att), std::make_tuple(e.px, e.py));
}
auto Fields(const TJwwEntMark& e) {
  return std::tuple_cat(Fields(e.att), std::make_tuple(e.px, e.py, e.bai, e.ang, e.cod));
}
auto Fields(const TJwwEntDim& e) {
  return std::tuple_cat(Fields(e.att), Fields(e.lin), Fields(e.txt));
}
auto Fields(const TJwwEntSld2& e) {
  return std::tuple_cat(Fields(e.att), std::make_tuple(e.Color, e.x1, e.y1, e.x2, e.y2));
}
auto Fields(const TJwwEntSld3& e) {
  return std::tuple_cat(Fields(e.att),
                        std::make_tuple(e.Color, e.x1, e.y1, e.x2, e.y2, e.x3, e.y3));
}
auto Fields(const TJwwEntSld4& e) {
  return std::tuple_cat(Fields(e.att),
                        std::make_tuple(e.Color, e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4));
}
auto Fields(const TJwwEntSldC& e) {
  return std::tuple_cat(Fields(e.att),
                        std::make_tuple(e.Color, e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl));
}
auto Fields(const TJwwEntSldD& e) {
  return std::tuple_cat(Fields(e.att),
                        std::make_tuple(e.Color, e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri));
}

template <typename T>
const T& At(const std::vector<T>& list, int i) {
  return list[static_cast<size_t>(i)];
}

// Entity `a` of model `x` against entity `b` of model `y`, every field; a line's curve number is
// expected to be `crv`.
void ExpectSame(const TJGdata& x, TJwwEntNo a, const TJGdata& y, TJwwEntNo b, int crv, int pos) {
  ASSERT_EQ(a.yn, b.yn) << "position " << pos;
  switch (a.yn) {
    case kLine: {
      TJwwEntLine want = At(x.EntLine, a.no);
      want.CrvNo = crv;
      EXPECT_EQ(Fields(want), Fields(At(y.EntLine, b.no))) << "position " << pos;
      break;
    }
    case kCircle:
      EXPECT_EQ(Fields(At(x.EntCirc, a.no)), Fields(At(y.EntCirc, b.no))) << "position " << pos;
      break;
    case kArc:
      EXPECT_EQ(Fields(At(x.EntArc, a.no)), Fields(At(y.EntArc, b.no))) << "position " << pos;
      break;
    case kText:
      EXPECT_EQ(Fields(At(x.EntText, a.no)), Fields(At(y.EntText, b.no))) << "position " << pos;
      break;
    case kPoint:
      EXPECT_EQ(Fields(At(x.EntPnt, a.no)), Fields(At(y.EntPnt, b.no))) << "position " << pos;
      break;
    case kMark:
      EXPECT_EQ(Fields(At(x.EntMark, a.no)), Fields(At(y.EntMark, b.no))) << "position " << pos;
      break;
    case kDim:
      EXPECT_EQ(Fields(At(x.EntDim, a.no)), Fields(At(y.EntDim, b.no))) << "position " << pos;
      break;
    case kSolid2:
      EXPECT_EQ(Fields(At(x.EntSld2, a.no)), Fields(At(y.EntSld2, b.no))) << "position " << pos;
      break;
    case kSolid3:
      EXPECT_EQ(Fields(At(x.EntSld3, a.no)), Fields(At(y.EntSld3, b.no))) << "position " << pos;
      break;
    case kSolid4:
      EXPECT_EQ(Fields(At(x.EntSld4, a.no)), Fields(At(y.EntSld4, b.no))) << "position " << pos;
      break;
    case kSolidC:
      EXPECT_EQ(Fields(At(x.EntSldC, a.no)), Fields(At(y.EntSldC, b.no))) << "position " << pos;
      break;
    case kSolidE:
      EXPECT_EQ(Fields(At(x.EntSldE, a.no)), Fields(At(y.EntSldE, b.no))) << "position " << pos;
      break;
    case kSolidO:
      EXPECT_EQ(Fields(At(x.EntSldO, a.no)), Fields(At(y.EntSldO, b.no))) << "position " << pos;
      break;
    case kSolidG:
      EXPECT_EQ(Fields(At(x.EntSldG, a.no)), Fields(At(y.EntSldG, b.no))) << "position " << pos;
      break;
    default:
      ADD_FAILURE() << "unexpected kind " << a.yn << " at position " << pos;
  }
}

// One entity of the original model as it must come back: its index position and curve number.
struct Expected {
  int pos, crv;
};

int CrvNoAt(const TJGdata& g, int pos) {
  const TJwwEntNo e = At(g.EntNo, pos);
  return e.yn == kLine ? At(g.EntLine, e.no).CrvNo : 0;
}

// S_EntAll: index order without block insertions; every line free.
std::vector<Expected> LooseOrder(const TJGdata& g) {
  std::vector<Expected> r;
  for (int k = 0; k < g.EntN; ++k) {
    if (At(g.EntNo, k).yn != kBlock) r.push_back({k, 0});
  }
  return r;
}

// S_EntAllp: everything but polyline segments in index order, then each polyline's segments in
// index order, polylines by their number and numbered 1, 2, ... as they are written.
std::vector<Expected> GroupedOrder(const TJGdata& g) {
  std::vector<Expected> r;
  std::map<int, std::vector<int>> polylines;
  for (int k = 0; k < g.EntN; ++k) {
    if (At(g.EntNo, k).yn == kBlock) continue;
    const int crv = CrvNoAt(g, k);
    if (crv > 0) {
      polylines[crv].push_back(k);
    } else {
      r.push_back({k, 0});
    }
  }
  int number = 0;
  for (const auto& [crv, positions] : polylines) {
    ++number;
    for (int k : positions) r.push_back({k, number});
  }
  return r;
}

class ReemitRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           (std::string("w317_reemit_") +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Reads the fixture, re-emits it with `emit`, saves it, reads it back into `back` and compares
  // it with the order that the operation must produce.
  void RoundTrip(const std::function<void(TJGdata&)>& emit,
                 const std::function<std::vector<Expected>(const TJGdata&)>& order) {
    TJGdata g;
    g.OpenTempFile(PathToText(fs::path(W317_TEST_DATA) / "reemit" / "all_kinds.txt"));
    ExpectEveryKind(g);
    g.S_Init();
    // Esc stops a re-emission; the round trip must not hear the keyboard of the desktop that the
    // dialog tests share, where they press Esc while this runs under Wine.
    g.EscPoll = [] { return false; };
    emit(g);
    const std::u16string out = PathToText(dir_ / "JWC_TEMP.TXT");
    ASSERT_TRUE(g.SaveTempFile(out));

    TJGdata back;
    // The host describes its text types in every exchange file; re-emitted records carry none.
    std::copy(std::begin(g.Mojisyu), std::end(g.Mojisyu), std::begin(back.Mojisyu));
    back.OpenTempFile(out);
    EXPECT_TRUE(back.MojiCode);
    EXPECT_TRUE(back.Zusun);
    EXPECT_EQ(back.EntBlkN, 0);
    const std::vector<Expected> want = order(g);
    ASSERT_EQ(back.EntN, static_cast<int>(want.size()));
    for (int p = 0; p < back.EntN; ++p) {
      const Expected& w = want[static_cast<size_t>(p)];
      ExpectSame(g, At(g.EntNo, w.pos), back, At(back.EntNo, p), w.crv, p);
    }
  }

  // The fixture must hold every kind, and two polylines, or the comparison proves little.
  static void ExpectEveryKind(const TJGdata& g) {
    std::map<int, int> kinds;
    for (int k = 0; k < g.EntN; ++k) ++kinds[At(g.EntNo, k).yn];
    for (int yn = kLine; yn <= kSolidG; ++yn) EXPECT_GT(kinds[yn], 0) << "kind " << yn;
    std::map<int, int> segments;
    for (int k = 0; k < g.EntN; ++k) ++segments[CrvNoAt(g, k)];
    EXPECT_EQ(segments[1], 3);
    EXPECT_EQ(segments[2], 2);
    EXPECT_TRUE(g.WidF);
  }

  fs::path dir_;
};

TEST_F(ReemitRoundTrip, EntAllKeepsEveryEntity) {
  RoundTrip([](TJGdata& g) { g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0); }, LooseOrder);
}

TEST_F(ReemitRoundTrip, EntAllpKeepsEveryPolylineTogether) {
  RoundTrip([](TJGdata& g) { g.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0); }, GroupedOrder);
}

}  // namespace
