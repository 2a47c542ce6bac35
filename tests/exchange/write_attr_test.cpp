// The output buffer and the attribute commands: S_Init, the write-on-change cache and its flags,
// normalisation of every argument, the entity-attribute records.
#include <gtest/gtest.h>

#include <limits>

#include "Probe.h"
#include "write_Records.h"

namespace {

// Drives the S_ attribute commands directly and compares what they append to the output buffer.
// S_Init loads default values and raises a flag per cached attribute; a command first normalises
// its argument, then writes only if its flag is raised or the value differs from the cached one.
// Some commands affect others: a new layer group forces the next layer record, and plain and solid
// colours displace each other. In the table tests the Cur values set by the prepare step are the
// host's, which stand in for certain arguments.
const std::u16string kDefaultFont = u"<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>";

TEST(WriteAttr, InitResetsTheCacheButNotTheReaderStateOrBuffer) {
  TJGdata g;
  TJGdataProbe p(g);
  // What a read file might leave behind.
  p.FlgLGrp() = p.FlgLay() = p.FlgCol() = p.FlgLtp() = p.FlgWid() = false;
  // Lowered flags mean the cached values count as already written. S_Init has to raise all ten
  // again, or the first commands after it could be suppressed.
  p.FlgMjs() = p.FlgMbs() = p.FlgFont() = p.FlgPCol() = p.FlgSCol() = false;
  // Each value here differs from its default, so a field that S_Init skipped would show.
  p.LGrp() = 3, p.Lay() = 4, p.Col() = 5, p.Ltp() = 6, p.Wid() = 7, p.Mjs() = 0;
  p.MjsW() = 9, p.MjsH() = 8, p.MjsD() = 7, p.MjsC() = 6, p.Mbs() = 5, p.Font() = u"x";
  p.PtCol() = 4, p.SlCol() = 3;
  p.IPNo() = 11, p.Attr() = 12, p.CrvNo() = 13, p.CrvFl() = true, p.DimFl() = true;
  // S_Init does not empty the buffer, so records sent before it stay ahead of those that follow.
  g.SendMem(u"kept");

  g.S_Init();

  for (bool f : {p.FlgLGrp(), p.FlgLay(), p.FlgCol(), p.FlgLtp(), p.FlgWid(), p.FlgMjs(),
                 p.FlgMbs(), p.FlgFont(), p.FlgPCol(), p.FlgSCol()})
    EXPECT_TRUE(f);
  EXPECT_EQ((std::vector<int>{p.LGrp(), p.Lay(), p.Col(), p.Ltp(), p.Wid(), p.Mjs(), p.MjsC(),
                              p.Mbs(), p.PtCol(), p.SlCol()}),
            (std::vector<int>{0, 0, 1, 1, 0, 1, 1, 0, 1, 0}));
  EXPECT_EQ(p.MjsW(), 2.0);
  EXPECT_EQ(p.MjsH(), 2.0);
  EXPECT_EQ(p.MjsD(), 0.0);
  EXPECT_EQ(p.Font(), kDefaultFont);
  // The angle brackets belong to the name: two brackets, two letters, a blank and four kana make
  // nine UTF-16 units.
  EXPECT_EQ(kDefaultFont.size(), 9u);
  // The reader's own fields are left alone.
  EXPECT_EQ(p.IPNo(), 11);
  EXPECT_EQ(p.Attr(), 12);
  EXPECT_EQ(p.CrvNo(), 13);
  EXPECT_TRUE(p.CrvFl());
  EXPECT_TRUE(p.DimFl());
  EXPECT_EQ(Records(g), std::vector<std::u16string>{u"kept"});
}

TEST(WriteAttr, BufferGrowsInBlocksOfThousandAndStopReleasesIt) {
  TJGdata g;
  // t_MemN counts the records and t_Mem.size() the slots. The 1000th record still fits the first
  // block; the 1001st extends it to 2000. Code that reads the buffer must therefore stop at
  // t_MemN, as Records does.
  for (int i = 1; i <= 1001; ++i) {
    g.SendMem(IntToText(i));
    if (i == 1 || i == 1000) {
      EXPECT_EQ(g.t_Mem.size(), 1000u) << i;
    }
  }
  EXPECT_EQ(g.t_MemN, 1001);
  EXPECT_EQ(g.t_Mem.size(), 2000u);
  EXPECT_EQ(g.t_Mem[0], u"1");
  EXPECT_EQ(g.t_Mem[1000], u"1001");

  g.StopJwwGaibu();
  EXPECT_EQ(g.t_MemN, 0);
  // Capacity, not size, is checked: the memory itself must be given back. The next SendMem then
  // has to start from nothing.
  EXPECT_EQ(g.t_Mem.capacity(), 0u);
  g.SendMem(u"again");
  EXPECT_EQ(Records(g), std::vector<std::u16string>{u"again"});
}

TEST(WriteAttr, CommentAndArea) {
  TJGdata g;
  g.AreaX1 = -1.5, g.AreaY1 = 0, g.AreaX2 = 1189, g.AreaY2 = 0.25;
  // The text follows h# with no separator, so the blank in the output comes from the argument.
  g.S_Comment(u" note 1");
  g.S_Area();
  EXPECT_EQ(Records(g), (std::vector<std::u16string>{u"h# note 1", u"hn -1.5 0 1189 0.25"}));
  // One coordinate that is not finite suppresses the whole record, so the count stays at 2.
  g.AreaY2 = std::numeric_limits<double>::infinity();
  g.S_Area();
  EXPECT_EQ(g.t_MemN, 2);
}

// The host's example sequence, command by command; each row names exactly what it appends.
TEST(WriteAttr, WorkedExample) {
  struct Step {
    std::function<void(TJGdata&)> run;
    std::vector<std::u16string> records;
  };
  // Each row depends on the cache left by the rows before it. The second S_Col(3, 0) is silent,
  // but the same call after S_SCol(255) writes lc3 again, and layer A is repeated once the group
  // changes to 1.
  const std::vector<Step> steps = {
      {[](TJGdata& g) { g.S_LGrp(0); }, {u"lg0"}},
      {[](TJGdata& g) { g.S_Lay(10); }, {u"lyA"}},
      {[](TJGdata& g) { g.S_Col(3, 0); }, {u"lc3"}},
      {[](TJGdata& g) { g.S_Ltp(1, 0); }, {u"lt1"}},
      {[](TJGdata& g) { g.S_Wid(0); }, {u"lw0"}},
      {[](TJGdata& g) { g.S_Attr(4), g.S_Line(0, 0, 100, 0); }, {u"z3", u"0 0 100 0"}},
      {[](TJGdata& g) { g.S_Col(3, 0), g.S_Attr(4), g.S_Line(100, 0, 100, 50.5); },
       {u"z3", u"100 0 100 50.5"}},
      {[](TJGdata& g) { g.S_Mjs(0, 2.5, 2.5, 0, 2, 0), g.S_Mbs(0); }, {u"cn0 2.5 2.5 0 2", u"cc0"}},
      {[](TJGdata& g) { g.S_Mjs(3, 0, 0, 0, 0, 0); }, {u"cn3"}},
      {[](TJGdata& g) { g.S_SCol(255); }, {u"lc10 255"}},
      {[](TJGdata& g) { g.S_Col(3, 0); }, {u"lc3"}},
      {[](TJGdata& g) { g.S_LGrp(1), g.S_Lay(10); }, {u"lg1", u"lyA"}},
  };
  TJGdata g;
  g.WidF = true;
  g.S_Init();
  for (size_t i = 0; i < steps.size(); ++i) {
    const int before = g.t_MemN;
    steps[i].run(g);
    EXPECT_EQ(Records(g, before), steps[i].records) << "step " << i;
  }
}

// Right after S_Init every flag is set: the first command writes even the cached value, the
// second of the same value writes nothing.
TEST(WriteAttr, EveryFlagForcesTheFirstRecordOnly) {
  // The arguments equal the defaults of S_Init, so only the raised flag can cause the first
  // record.
  RunWriteCases({
      {"lg", [](TJGdata& g) { g.S_LGrp(0), g.S_LGrp(0); }, {u"lg0"}},
      {"ly", [](TJGdata& g) { g.S_Lay(0), g.S_Lay(0); }, {u"ly0"}},
      {"lc", [](TJGdata& g) { g.S_Col(1, 0), g.S_Col(1, 0); }, {u"lc1"}},
      {"lt", [](TJGdata& g) { g.S_Ltp(1, 0), g.S_Ltp(1, 0); }, {u"lt1"}},
      {"lw", [](TJGdata& g) { g.S_Wid(0), g.S_Wid(0); }, {u"lw0"}},
      {"cn", [](TJGdata& g) { g.S_Mjs(1, 0, 0, 0, 0, 0), g.S_Mjs(1, 0, 0, 0, 0, 0); }, {u"cn1"}},
      {"cc", [](TJGdata& g) { g.S_Mbs(0), g.S_Mbs(0); }, {u"cc0"}},
      {"font",
       [](TJGdata& g) { g.S_Font(kDefaultFont), g.S_Font(kDefaultFont); },
       {u"cn\"$" + kDefaultFont}},
      {"pn", [](TJGdata& g) { g.S_PCol(1, 0), g.S_PCol(1, 0); }, {u"pn1"}},
      {"lc10", [](TJGdata& g) { g.S_SCol(0), g.S_SCol(0); }, {u"lc10 0"}},
  });
}

TEST(WriteAttr, LayerGroupAndLayer) {
  // Numbers are written in hexadecimal with no range check here: 16 gives ly10, and -1 gives its
  // 32-bit pattern, eight Fs. A changed group makes the next layer record necessary even when the
  // layer number is the same.
  RunWriteCases({
      {"hex, cached", [](TJGdata& g) { g.S_LGrp(2), g.S_LGrp(2), g.S_LGrp(10); }, {u"lg2", u"lgA"}},
      {"upper-case, no leading zeros",
       [](TJGdata& g) { g.S_LGrp(15), g.S_Lay(16), g.S_Lay(255), g.S_Lay(-1); },
       {u"lgF", u"ly10", u"lyFF", u"lyFFFFFFFF"}},
      {"new group forces the layer",
       [](TJGdata& g) { g.S_Lay(3), g.S_LGrp(5), g.S_Lay(3); },
       {u"ly3", u"lg5", u"ly3"}},
      {"same group forces nothing",
       [](TJGdata& g) { g.S_LGrp(5), g.S_Lay(3), g.S_LGrp(5), g.S_Lay(3); },
       {u"lg5", u"ly3"}},
      {"other group",
       [](TJGdata& g) { g.S_LGrp(5), g.S_Lay(3), g.S_LGrp(6), g.S_Lay(3); },
       {u"lg5", u"ly3", u"lg6", u"ly3"}},
  });
}

TEST(WriteAttr, ColourLineTypeAndPointColour) {
  // With 1 as the last argument the number is a list position: 0 takes the host's value, colour
  // position 10 becomes 101, point colour position 11 becomes 102 and line type position 10
  // becomes 11. With 0 or 2 the number is used as given.
  RunWriteCases(
      {
          {"cached", [](TJGdata& g) { g.S_Col(2, 0), g.S_Col(2, 0); }, {u"lc2"}},
          {"list position 0 is the host's colour", [](TJGdata& g) { g.S_Col(0, 1); }, {u"lc7"}},
          {"list position 10", [](TJGdata& g) { g.S_Col(10, 1); }, {u"lc101"}},
          {"other modes take the number", [](TJGdata& g) { g.S_Col(10, 2); }, {u"lc10"}},
          {"line type positions",
           [](TJGdata& g) { g.S_Ltp(10, 1), g.S_Ltp(0, 1), g.S_Ltp(4, 0); },
           {u"lt11", u"lt3", u"lt4"}},
          {"point colour",
           [](TJGdata& g) { g.S_PCol(3, 0), g.S_PCol(3, 0), g.S_PCol(0, 1), g.S_PCol(11, 1); },
           {u"pn3", u"pn7", u"pn102"}},
      },
      [](TJGdata& g) { g.CurCol = 7, g.CurLtp = 3; });
}

TEST(WriteAttr, SolidColourAndPlainColourClearEachOther) {
  // Plain colour 10 and a solid colour share lc10. After S_Col(10, 0) the cached solid value 0
  // counts as in force, so S_SCol(0) is silent and S_SCol(5) writes. Values outside 0 to 16777215
  // become 0, which is why -1 adds nothing after 16777216.
  RunWriteCases({
      {"solid after plain, then plain again",
       [](TJGdata& g) { g.S_Col(3, 0), g.S_SCol(255), g.S_Col(3, 0); },
       {u"lc3", u"lc10 255", u"lc3"}},
      {"repeated solid colour", [](TJGdata& g) { g.S_SCol(255), g.S_SCol(255); }, {u"lc10 255"}},
      {"plain 10 then the cached solid value",
       [](TJGdata& g) { g.S_Col(10, 0), g.S_SCol(0), g.S_SCol(5); },
       {u"lc10", u"lc10 5"}},
      {"plain 10 after a solid colour is already in force",
       [](TJGdata& g) { g.S_SCol(9), g.S_Col(10, 0), g.S_SCol(9); },
       {u"lc10 9"}},
      {"range",
       [](TJGdata& g) { g.S_SCol(16777215), g.S_SCol(16777216), g.S_SCol(-1), g.S_SCol(7); },
       {u"lc10 16777215", u"lc10 0", u"lc10 7"}},
      {"RGB",
       [](TJGdata& g) {
         // The value is red + 256 * green + 65536 * blue, so (1, 2, 3) gives 1 + 512 + 196608 =
         // 197121. A part out of range becomes 0 and is not clamped to the nearest limit: (300,
         // -1, 1) gives 65536.
         g.S_SColRGB(255, 0, 0), g.S_SColRGB(0, 0, 255), g.S_SColRGB(300, -1, 1);
         g.S_SColRGB(1, 2, 3), g.S_SColRGB(1, 2, 3);
       },
       {u"lc10 255", u"lc10 16711680", u"lc10 65536", u"lc10 197121"}},
  });
}

TEST(WriteAttr, Width) {
  // WidF false outranks the raised flag: not even the first width is written.
  RunWriteCases({{"no width record in the input", [](TJGdata& g) { g.S_Wid(5), g.S_Wid(-1); }, {}}},
                [](TJGdata& g) { g.WidF = false; });
  // -1 is replaced by the host's width 3 before the cache is consulted, so S_Wid(3) finds nothing
  // to change. 30001 and -2 both become 0, and only the first of them writes lw0.
  RunWriteCases(
      {
          {"-1 is the host's width", [](TJGdata& g) { g.S_Wid(-1), g.S_Wid(3); }, {u"lw3"}},
          {"range",
           [](TJGdata& g) { g.S_Wid(30000), g.S_Wid(30001), g.S_Wid(-2), g.S_Wid(5); },
           {u"lw30000", u"lw0", u"lw5"}},
      },
      [](TJGdata& g) { g.CurWid = 3; });
}

TEST(WriteAttr, TextType) {
  RunWriteCases(
      {
          {"numbered: sizes play no part",
           [](TJGdata& g) { g.S_Mjs(3, 9, 9, 9, 9, 0), g.S_Mjs(3, 1, 1, 1, 1, 0); },
           {u"cn3"}},
          {"free size, repeated, spacing changed, colour changed",
           [](TJGdata& g) {
             // Spacing and colour are part of the comparison for a free type, so changing either
             // one writes a whole new cn0 record.
             g.S_Mjs(0, 2.5, 2.5, 0, 1, 0), g.S_Mjs(0, 2.5, 2.5, 0, 1, 0);
             g.S_Mjs(0, 2.5, 2.5, 0.5, 1, 0), g.S_Mjs(0, 2.5, 2.5, 0.5, 2, 0);
           },
           {u"cn0 2.5 2.5 0 1", u"cn0 2.5 2.5 0.5 1", u"cn0 2.5 2.5 0.5 2"}},
          {"numbered keeps the free sizes cached",
           [](TJGdata& g) {
             // The last call writes because the type number went from 5 back to 0, although its
             // sizes are still the cached ones.
             g.S_Mjs(0, 3, 4, 0, 1, 0), g.S_Mjs(5, 0, 0, 0, 0, 0), g.S_Mjs(0, 3, 4, 0, 1, 0);
           },
           {u"cn0 3 4 0 1", u"cn5", u"cn0 3 4 0 1"}},
          {"free size that is not finite writes nothing and keeps the cache",
           [](TJGdata& g) {
             // The rejected call must leave the cached type number at 1; the valid call after it
             // then differs and is written.
             g.S_Mjs(0, std::numeric_limits<double>::quiet_NaN(), 2, 0, 1, 0);
             g.S_Mjs(0, 2, 2, 0, 1, 0);
           },
           {u"cn0 2 2 0 1"}},
          {"colour from a list position",
           [](TJGdata& g) { g.S_Mjs(0, 2, 2, 0, 10, 1); },
           {u"cn0 2 2 0 101"}},
          {"out of range is the host's type",
           [](TJGdata& g) { g.S_Mjs(11, 0, 0, 0, 0, 0), g.S_Mjs(-1, 0, 0, 0, 0, 0); },
           {u"cn4"}},
      },
      [](TJGdata& g) { g.CurMjs = 4; });
  // Type 11 falls back to the host's type. As that is 0, the sizes and colour come from the host
  // too, and the 9s passed in are ignored.
  RunWriteCases({{"host's free type with its sizes",
                  [](TJGdata& g) { g.S_Mjs(11, 9, 9, 9, 9, 0); },
                  {u"cn0 1.5 2.25 0.5 3"}}},
                [](TJGdata& g) {
                  g.CurMjs = 0, g.CurMjsW = 1.5, g.CurMjsH = 2.25, g.CurMjsD = 0.5, g.CurMjsC = 3;
                });
  // A host that itself sent a type outside 0..10 gets that number back.
  RunWriteCases({{"host's own out-of-range type",
                  [](TJGdata& g) { g.S_Mjs(11, 0, 0, 0, 0, 0), g.S_Mjs(12, 0, 0, 0, 0, 0); },
                  {u"cn12"}}},
                [](TJGdata& g) { g.CurMjs = 12; });
}

TEST(WriteAttr, BasePointAndFont) {
  // Base points run from 0 to 8, and others become 0, so 9 writes cc0 and -1 repeats it silently.
  // Font names are resolved to the host's font before they are compared, so both spellings of it
  // share one cache entry.
  RunWriteCases(
      {
          {"base point range",
           [](TJGdata& g) { g.S_Mbs(9), g.S_Mbs(-1), g.S_Mbs(8), g.S_Mbs(4); },
           {u"cc0", u"cc8", u"cc4"}},
          {"empty and <> are the host's font",
           [](TJGdata& g) { g.S_Font(u""), g.S_Font(u"<>"), g.S_Font(u"Arial"), g.S_Font(u"<>"); },
           {u"cn\"$\uFF2D\uFF33 \u660E\u671D", u"cn\"$Arial", u"cn\"$\uFF2D\uFF33 \u660E\u671D"}},
          {"case-sensitive",
           [](TJGdata& g) { g.S_Font(u"arial"), g.S_Font(u"Arial"); },
           {u"cn\"$arial", u"cn\"$Arial"}},
      },
      [](TJGdata& g) { g.CurFont = u"\uFF2D\uFF33 \u660E\u671D"; });
  RunWriteCases({{"no host font: an empty name once",
                  [](TJGdata& g) { g.S_Font(u""), g.S_Font(u"<>"), g.S_Font(u""); },
                  {u"cn\"$"}}});
}

TEST(WriteAttr, EntityAttributeRecords) {
  // The argument is a sum of bits: 24 is 8 + 16, and 16 suppresses the z4 that 8 alone would give.
  // 31 likewise leaves out z4. These records apply to the next item only, so they are repeated for
  // each item and not cached. The five-argument forms follow the same rules, with any non-zero
  // integer, even -1, counting as set.
  RunWriteCases({
      {"24: z5 replaces z4", [](TJGdata& g) { g.S_Attr(24); }, {u"z5"}},
      {"8", [](TJGdata& g) { g.S_Attr(8); }, {u"z4"}},
      {"7 in order", [](TJGdata& g) { g.S_Attr(7); }, {u"z1", u"z2", u"z3"}},
      {"0", [](TJGdata& g) { g.S_Attr(0); }, {}},
      {"31", [](TJGdata& g) { g.S_Attr(31); }, {u"z1", u"z2", u"z3", u"z5"}},
      {"not cached", [](TJGdata& g) { g.S_Attr(2), g.S_Attr(2); }, {u"z2", u"z2"}},
      {"booleans", [](TJGdata& g) { g.S_Attr(false, false, true, true, true); }, {u"z3", u"z5"}},
      {"booleans z4",
       [](TJGdata& g) { g.S_Attr(true, false, false, true, false); },
       {u"z1", u"z4"}},
      {"integers: non-zero is set", [](TJGdata& g) { g.S_Attr(0, -1, 0, 2, 0); }, {u"z2", u"z4"}},
      {"integers z5", [](TJGdata& g) { g.S_Attr(0, 0, 0, 1, 5); }, {u"z5"}},
  });
}

}  // namespace
