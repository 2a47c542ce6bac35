// The pending-attribute setters of the list builders: each changes exactly the fields it names,
// replacing out-of-range values instead of refusing them.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "Probe.h"
#include "helpers/platform/Platform.h"

namespace {

// Everything a setter may touch.
struct Pending {
  // Snapshot fills this struct by position, so a reordered or inserted field must be matched
  // there; neighbours of the same type would otherwise swap without a compile error.
  int IPNo, LGrp, Lay, Col, Ltp, Wid, Mjs;
  double MjsW, MjsH, MjsD;
  int MjsC, Mbs;
  std::u16string Font;
  int Attr, PtCol, SlCol, aCol, aSCol;
  // Doubles are compared exactly. That works because the sizes are copied rather than calculated,
  // and values such as 0.25 and 1.5 have exact binary forms.
  bool operator==(const Pending&) const = default;
};

// GoogleTest finds this overload through the argument's namespace and uses it when EXPECT_EQ
// fails, so a mismatch shows named fields instead of raw bytes.
void PrintTo(const Pending& p, std::ostream* os) {
  *os << "{IPNo " << p.IPNo << ", LGrp " << p.LGrp << ", Lay " << p.Lay << ", Col " << p.Col
      << ", Ltp " << p.Ltp << ", Wid " << p.Wid << ", Mjs " << p.Mjs << " " << p.MjsW << "/"
      << p.MjsH << "/" << p.MjsD << "/" << p.MjsC << ", Mbs " << p.Mbs << ", Font "
      << EncodeUtf8(p.Font) << ", Attr " << p.Attr << ", PtCol " << p.PtCol << ", SlCol " << p.SlCol
      << ", aCol " << p.aCol << ", aSCol " << p.aSCol << "}";
}

// Takes a non-const reference because the probe needs one. The w_ values come through the probe,
// while aCol and aSCol are read from the object itself.
Pending Snapshot(TJGdata& g) {
  TJGdataProbe p(g);
  return Pending{p.IPNo(), p.LGrp(), p.Lay(),   p.Col(),   p.Ltp(),  p.Wid(),
                 p.Mjs(),  p.MjsW(), p.MjsH(),  p.MjsD(),  p.MjsC(), p.Mbs(),
                 p.Font(), p.Attr(), p.PtCol(), p.SlCol(), g.aCol,   g.aSCol};
}

// One row of the table: `run` acts on the real object and `changes` describes the same effect on a
// snapshot, so a field that `changes` leaves alone is required to stay as it was.
struct SetterCase {
  const char* name;
  std::function<void(TJGdata&)> run;
  std::function<void(Pending&)> changes;  // applied to the state before the call
};

// The host's current attributes differ from every initial w_ value, so a fallback shows.
void PrepareHost(TJGdata& g) {
  // These numbers reappear as literals in the expectations below (5 for a colour, 6 for a line
  // type, 7 for a width), so changing one here means changing the matching cases.
  g.CurCol = 5;
  g.CurLtp = 6;
  g.CurWid = 7;
  g.CurMjs = 4;
  g.CurMjsW = 1.5;
  g.CurMjsH = 2.5;
  g.CurMjsD = 0.5;
  g.CurMjsC = 8;
  g.CurFont = u"host font";
}

// Display colours expected in aCol after colour 3 is chosen and after the fallback to the host's
// colour 5.
const int kDisp3 = RGBValue(0, 192, 0);
const int kDisp5 = RGBValue(192, 0, 192);

TEST(BuildSetters, ChangeOnlyTheirFields) {
  // Attribute bits combine by rule: 24 is 16 + 8 and keeps just 16, while 8 survives when 16 is
  // absent, as in 15. For 63, bits 32 and 8 both go, leaving 23.
  const std::vector<SetterCase> cases = {
      {"A_LGrp unchecked", [](TJGdata& g) { g.A_LGrp(20); }, [](Pending& p) { p.LGrp = 20; }},
      {"A_Lay unchecked", [](TJGdata& g) { g.A_Lay(-3); }, [](Pending& p) { p.Lay = -3; }},
      {"A_Col number", [](TJGdata& g) { g.A_Col(3, 0); },
       [](Pending& p) {
         p.Col = 3;
         p.aCol = kDisp3;
       }},
      {"A_Col(0, 1) is the host's colour", [](TJGdata& g) { g.A_Col(0, 1); },
       [](Pending& p) {
         // With 1 as second argument the first is a list position; position 0 picks CurCol, which
         // PrepareHost set to 5.
         p.Col = 5;
         p.aCol = kDisp5;
       }},
      {"A_Col(10, 1) is colour 101", [](TJGdata& g) { g.A_Col(10, 1); },
       [](Pending& p) {
         // Position 10 maps to 101, not 10, and its display colour is 0.
         p.Col = 101;
         p.aCol = 0;
       }},
      {"A_Ltp(10, 1)", [](TJGdata& g) { g.A_Ltp(10, 1); }, [](Pending& p) { p.Ltp = 11; }},
      {"A_Ltp(0, 1) is the host's", [](TJGdata& g) { g.A_Ltp(0, 1); },
       [](Pending& p) { p.Ltp = 6; }},
      {"A_Ltp(10, 0) as given", [](TJGdata& g) { g.A_Ltp(10, 0); }, [](Pending& p) { p.Ltp = 10; }},
      {"A_Wid(-1) is the host's", [](TJGdata& g) { g.A_Wid(-1); }, [](Pending& p) { p.Wid = 7; }},
      {"A_Wid(40000)", [](TJGdata& g) { g.A_Wid(40000); }, [](Pending& p) { p.Wid = 0; }},
      {"A_Wid(-2)", [](TJGdata& g) { g.A_Wid(-2); }, [](Pending& p) { p.Wid = 0; }},
      {"A_Wid(30000)", [](TJGdata& g) { g.A_Wid(30000); }, [](Pending& p) { p.Wid = 30000; }},
      {"A_Mjs numbered keeps the sizes too", [](TJGdata& g) { g.A_Mjs(3, 1, 2, 0.25, 3, 0); },
       [](Pending& p) {
         p.Mjs = 3;
         p.MjsW = 1;
         p.MjsH = 2;
         p.MjsD = 0.25;
         p.MjsC = 3;
         p.aCol = kDisp3;
       }},
      {"A_Mjs colour by list position", [](TJGdata& g) { g.A_Mjs(0, 1, 2, 3, 0, 1); },
       [](Pending& p) {
         // Type 0 is stored as given. The colour at position 0 comes from CurCol (5), not from the
         // host's text colour CurMjsC (8).
         p.Mjs = 0;
         p.MjsW = 1;
         p.MjsH = 2;
         p.MjsD = 3;
         p.MjsC = 5;
         p.aCol = kDisp5;
       }},
      {"A_Mjs(11) is the host's numbered type", [](TJGdata& g) { g.A_Mjs(11, 1, 2, 3, 3, 0); },
       [](Pending& p) {
         // The type falls back to CurMjs (4), but since that is a numbered type the sizes and
         // colour still come from the arguments.
         p.Mjs = 4;
         p.MjsW = 1;
         p.MjsH = 2;
         p.MjsD = 3;
         p.MjsC = 3;
         p.aCol = kDisp3;
       }},
      {"A_Mjs(-1) is the host's free type with its sizes",
       [](TJGdata& g) {
         // Overrides the 4 from PrepareHost, because the host's sizes replace the arguments when
         // its own type is 0. CurMjs is not part of Pending, so this write does not disturb the
         // comparison.
         g.CurMjs = 0;
         g.A_Mjs(-1, 9, 9, 9, 3, 0);
       },
       [](Pending& p) {
         // None of the passed 9s survive, and the passed colour 3 gives way to CurMjsC (8), which
         // also decides aCol.
         p.Mjs = 0;
         p.MjsW = 1.5;
         p.MjsH = 2.5;
         p.MjsD = 0.5;
         p.MjsC = 8;
         p.aCol = TJGdata::GetColorDisp(8);
       }},
      {"A_Mbs(8)", [](TJGdata& g) { g.A_Mbs(8); }, [](Pending& p) { p.Mbs = 8; }},
      {"A_Mbs(9)",
       [](TJGdata& g) {
         // Setting 4 first makes the expected 0 meaningful: if the out-of-range 9 were merely
         // ignored, 4 would remain.
         g.A_Mbs(4);
         g.A_Mbs(9);
       },
       [](Pending& p) { p.Mbs = 0; }},
      {"A_Mbs(-1)",
       [](TJGdata& g) {
         g.A_Mbs(4);
         g.A_Mbs(-1);
       },
       [](Pending& p) { p.Mbs = 0; }},
      {"A_Font name", [](TJGdata& g) { g.A_Font(u"<MS Mincho>"); },
       [](Pending& p) { p.Font = u"<MS Mincho>"; }},
      {"A_Font empty", [](TJGdata& g) { g.A_Font(u""); },
       [](Pending& p) { p.Font = u"host font"; }},
      {"A_Font <>", [](TJGdata& g) { g.A_Font(u"<>"); }, [](Pending& p) { p.Font = u"host font"; }},
      {"A_PCol", [](TJGdata& g) { g.A_PCol(3, 0); },
       [](Pending& p) {
         // The point colour has its own field, so Col must stay unchanged although aCol is shared
         // with the pen colour setter.
         p.PtCol = 3;
         p.aCol = kDisp3;
       }},
      {"A_PCol(0, 1) is the host's colour", [](TJGdata& g) { g.A_PCol(0, 1); },
       [](Pending& p) {
         p.PtCol = 5;
         p.aCol = kDisp5;
       }},
      {"A_SCol(-5)",
       [](TJGdata& g) {
         // The valid 9 fills both solid colour fields first, so the zeros show that -5 resets
         // them.
         g.A_SCol(9);
         g.A_SCol(-5);
       },
       [](Pending& p) {
         p.SlCol = 0;
         p.aSCol = 0;
       }},
      {"A_SCol(16777216)",
       [](TJGdata& g) {
         // 16777216 is 2^24, one more than the largest 24-bit colour, and is replaced by 0 rather
         // than clamped to 16777215.
         g.A_SCol(9);
         g.A_SCol(16777216);
       },
       [](Pending& p) {
         p.SlCol = 0;
         p.aSCol = 0;
       }},
      {"A_SCol(16777215)", [](TJGdata& g) { g.A_SCol(16777215); },
       [](Pending& p) {
         p.SlCol = 16777215;
         p.aSCol = 16777215;
       }},
      {"A_SColRGB(255, 0, 256)", [](TJGdata& g) { g.A_SColRGB(255, 0, 256); },
       [](Pending& p) {
         // Each component is checked separately: blue 256 becomes 0, while red 255 stays in the
         // low byte.
         p.SlCol = 255;
         p.aSCol = 255;
       }},
      {"A_SColRGB(-1, 1, 255)", [](TJGdata& g) { g.A_SColRGB(-1, 1, 255); },
       [](Pending& p) {
         // Red -1 becomes 0, green 1 adds 256 and blue 255 adds 255 * 65536, giving 16711936.
         p.SlCol = 256 + 255 * 65536;
         p.aSCol = 256 + 255 * 65536;
       }},
      {"A_Attr(24)", [](TJGdata& g) { g.A_Attr(24); }, [](Pending& p) { p.Attr = 16; }},
      {"A_Attr(15)", [](TJGdata& g) { g.A_Attr(15); }, [](Pending& p) { p.Attr = 15; }},
      {"A_Attr(8)", [](TJGdata& g) { g.A_Attr(8); }, [](Pending& p) { p.Attr = 8; }},
      {"A_Attr(32 + 31) drops other bits", [](TJGdata& g) { g.A_Attr(63); },
       [](Pending& p) { p.Attr = 1 + 2 + 4 + 16; }},
  };
  for (const SetterCase& c : cases) {
    // A new object for each case keeps one setter's result from becoming the next one's starting
    // state.
    TJGdata g;
    PrepareHost(g);
    TJGdataProbe(g).IPNo() = 9;  // no setter may touch the indicated-point tie
    // Must be taken before the setter runs; otherwise unexpected changes would be copied into the
    // expectation and go unnoticed.
    Pending want = Snapshot(g);
    c.changes(want);
    c.run(g);
    EXPECT_EQ(Snapshot(g), want) << c.name;
  }
}

}  // namespace
