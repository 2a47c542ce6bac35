// Re-emission of single entities: which attribute commands each kind writes, in which order,
// from which record, and how each override keeps or replaces the entity's own value.
#include <gtest/gtest.h>

#include <functional>

#include "write_Records.h"

namespace {

using Recs = std::vector<std::u16string>;

// Checks the records that the S_Ent calls for single entities append for a model already held in
// memory. The A_ calls build the model, S_Init resets the write cache, and one S_Ent call is then
// compared with a complete record list, so an extra, absent or reordered record fails. RunEntCases
// gives each case its own object, while the polyline test keeps one object because its state must
// carry from call to call.
struct EntCase {
  const char* name;
  std::function<void(TJGdata&)> run;
  Recs records;
};

// Every case starts from a model built with `build`, right after S_Init, with widths enabled.
void RunEntCases(const std::function<void(TJGdata&)>& build, const std::vector<EntCase>& cases) {
  for (const EntCase& c : cases) {
    // A shared object would fail: the write-on-change cache would hold back attributes an earlier
    // case had written, while the lists expect them again.
    TJGdata g;
    // With WidF false, S_Wid appends nothing and the expected lw records would be absent.
    g.WidF = true;
    build(g);
    // This must follow build. S_Init resets the cached attributes and raises their flags, so the
    // first record of each attribute is written even at its default value, such as the lg0 and ly0
    // expected for the solids.
    g.S_Init();
    c.run(g);
    EXPECT_EQ(Records(g), c.records) << c.name;
  }
}

// Layer group 2, layer 3, colour 5, line type 2, width 4, bits 1 and 4, point colour 6.
void PendingAttribute(TJGdata& g) {
  // These values differ from the defaults of S_Init, so a record showing a default instead of the
  // entity's own value is noticed.
  g.A_LGrp(2);
  g.A_Lay(3);
  g.A_Col(5, 0);
  g.A_Ltp(2, 0);
  g.A_Wid(4);
  // 5 is 1 + 4, which comes back as z1 and z3.
  g.A_Attr(5);
  g.A_PCol(6, 0);
}

// The overrides are layer group, layer, colour, line type and width. The cases show group and
// layer replaced by 0 and 15 but kept for -2, -1 and 16; for the pen -1 keeps the own value, and
// width 0 is a real override that writes lw0. The attribute bits have no override and stand
// directly before the item.
TEST(ReemitEntity, LinesCirclesArcs) {
  RunEntCases(
      [](TJGdata& g) {
        PendingAttribute(g);
        g.A_Line(0, 0, 10, 0);
        g.A_Circle(1, 2, 3);
        g.A_Arc(1, 2, 3, 0, 90, 1, 0.5);
      },
      {
          {"line, all kept",
           [](TJGdata& g) { g.S_EntLine(0, -1, 16, -1, -1, -1); },
           {u"lg2", u"ly3", u"lc5", u"lt2", u"lw4", u"z1", u"z3", u"0 0 10 0"}},
          {"line, layer overrides out of range kept",
           [](TJGdata& g) { g.S_EntLine(0, 16, -2, -1, -1, -1); },
           {u"lg2", u"ly3", u"lc5", u"lt2", u"lw4", u"z1", u"z3", u"0 0 10 0"}},
          {"line, all replaced",
           [](TJGdata& g) { g.S_EntLine(0, 3, 0, 6, 7, 8); },
           {u"lg3", u"ly0", u"lc6", u"lt7", u"lw8", u"z1", u"z3", u"0 0 10 0"}},
          {"circle",
           [](TJGdata& g) { g.S_EntCircle(0, -1, -1, -1, -1, -1); },
           {u"lg2", u"ly3", u"lc5", u"lt2", u"lw4", u"z1", u"z3", u"ci 1 2 3"}},
          {"circle, replaced",
           [](TJGdata& g) { g.S_EntCircle(0, 15, 15, 9, 1, 0); },
           {u"lgF", u"lyF", u"lc9", u"lt1", u"lw0", u"z1", u"z3", u"ci 1 2 3"}},
          {"arc",
           [](TJGdata& g) { g.S_EntArc(0, -1, -1, -1, -1, -1); },
           {u"lg2", u"ly3", u"lc5", u"lt2", u"lw4", u"z1", u"z3", u"ci 1 2 3 0 90 1 0.5"}},
      });
}

// The colour override goes to pn, not lc: 7 gives pn7. The pen colour 5 and line type 2 of the
// fixture must not appear.
TEST(ReemitEntity, PointsUseThePointColourAndNoLineType) {
  RunEntCases(
      [](TJGdata& g) {
        PendingAttribute(g);
        g.A_Ten(1, 2);
        g.A_Mark(1, 2, 0.5, 45, 3);
      },
      {
          {"point",
           [](TJGdata& g) { g.S_EntTen(0, -1, -1, -1, -1); },
           {u"lg2", u"ly3", u"pn6", u"lw4", u"z1", u"z3", u"pt 1 2"}},
          {"point, replaced",
           [](TJGdata& g) { g.S_EntTen(0, 1, 1, 7, 9); },
           {u"lg1", u"ly1", u"pn7", u"lw9", u"z1", u"z3", u"pt 1 2"}},
          {"marker",
           [](TJGdata& g) { g.S_EntMark(0, -1, -1, -1, -1); },
           {u"lg2", u"ly3", u"pn6", u"lw4", u"z1", u"z3", u"pt 1 2 0.5 45 3"}},
      });
}

const std::u16string kFont = u"cn\"$<f>";

TEST(ReemitEntity, TextsWriteTheirTextType) {
  auto build = [](TJGdata& g) {
    PendingAttribute(g);
    // A numbered type is written as its number alone, which has no room for a colour. Overriding
    // the colour with 3 therefore turns type 3 into a free type with these sizes: cn0 4 5 0.5 3.
    g.Mojisyu[3] = TJwwMojisyu{4, 5, 0.5, 6};
    g.A_Font(u"<f>");
    g.A_Mbs(2);
    g.A_Mjs(3, 0, 0, 0, 0, 0);
    // The first argument decides the record that comes back: 2 gives cs, and the 0 of the second
    // text gives ch.
    g.A_Text(2, 1, 2, 10, 0, u"ab c");
    g.A_Mjs(0, 2.5, 3.5, 0.25, 7, 0);
    g.A_Text(0, 1, 2, 10, 0, u"d");
  };
  RunEntCases(
      build,
      {
          {"numbered type kept",
           [](TJGdata& g) { g.S_EntText(0, -1, -1, -1, -1); },
           {u"lg2", u"ly3", u"cn3", u"cc2", kFont, u"z1", u"z3", u"cs 1 2 10 0 \"ab c"}},
          {"free type kept",
           [](TJGdata& g) { g.S_EntText(1, -1, -1, -1, -1); },
           {u"lg2", u"ly3", u"cn0 2.5 3.5 0.25 7", u"cc2", kFont, u"z1", u"z3",
            u"ch 1 2 10 0 \"d"}},
          {"colour makes a free type of its own sizes",
           [](TJGdata& g) { g.S_EntText(0, -1, -1, 3, 5); },
           {u"lg2", u"ly3", u"cn0 4 5 0.5 3", u"cc5", kFont, u"z1", u"z3", u"cs 1 2 10 0 \"ab c"}},
      });
}

// The overrides are group, layer, line colour, line type, width, text colour and base point. The
// text 5 equals the length of the line from (0, 0) to (3, 4).
TEST(ReemitEntity, DimensionTakesThreeAttributeSources) {
  // Placement and bits from the dimension, pen from its line, text type from its text.
  auto build = [](TJGdata& g) {
    g.A_Font(u"<f>");
    g.A_Dim(0, 0, 3, 4, 1, 2, 10, 0, u"");
    TJwwEntDim& d = g.EntDim[0];
    // In these three attribute sets a 9 marks a value that must not reach the output, so a 9 there
    // means a field was taken from the wrong set. The bits 4, 1 and 2 differ for the same reason:
    // only z3, from the 4, may appear.
    d.att = TJwwEntAttr{0, 1, 2, 9, 9, 9, 4};
    d.lin.att = TJwwEntAttr{0, 9, 9, 4, 3, 6, 1};
    d.txt.att = TJwwEntAttr{0, 9, 9, 8, 9, 9, 2};
    d.txt.cn = 0;
    d.txt.mw = 2.5;
    d.txt.mh = 3.5;
    d.txt.md = 0.25;
    d.txt.cc = 1;
  };
  RunEntCases(build, {
                         {"kept",
                          [](TJGdata& g) { g.S_EntDim(0, -1, -1, -1, -1, -1, -1, -1); },
                          {u"lg1", u"ly2", u"lc4", u"lt3", u"lw6", u"cn0 2.5 3.5 0.25 8", u"cc1",
                           kFont, u"z3", u"msg", u"0 0 3 4", u"cs 1 2 10 0 \"5"}},
                         {"replaced",
                          [](TJGdata& g) { g.S_EntDim(0, 5, 6, 5, 6, 7, 2, 3); },
                          {u"lg5", u"ly6", u"lc5", u"lt6", u"lw7", u"cn0 2.5 3.5 0.25 2", u"cc3",
                           kFont, u"z3", u"msg", u"0 0 3 4", u"cs 1 2 10 0 \"5"}},
                     });
}

// The last argument counts only when the colour override is 10. With -1, solid 0 keeps 65280 and
// solid 1 its plain lc3; with 5, the result is lc5 and neither solid value is written.
TEST(ReemitEntity, SolidColours) {
  // Solid 0 has colour 10 with its own value 65280; solid 1 has pen colour 3.
  auto build = [](TJGdata& g) {
    PendingAttribute(g);
    g.A_Col(10, 0);
    g.A_SCol(65280);
    g.A_Solid3(0, 0, 5, 0, 5, 5);
    g.A_Col(3, 0);
    g.A_Solid3(0, 0, 5, 0, 0, 5);
  };
  const std::u16string tri = u"sl 0 0 5 0 5 5";
  RunEntCases(build, {
                         {"own value",
                          [](TJGdata& g) { g.S_EntSolid3(0, -1, -1, -1, 255); },
                          {u"lg2", u"ly3", u"lc10 65280", u"z1", u"z3", tri}},
                         {"pen colour override",
                          [](TJGdata& g) { g.S_EntSolid3(0, -1, -1, 5, 255); },
                          {u"lg2", u"ly3", u"lc5", u"z1", u"z3", tri}},
                         {"solid colour override",
                          [](TJGdata& g) { g.S_EntSolid3(0, -1, -1, 10, 255); },
                          {u"lg2", u"ly3", u"lc10 255", u"z1", u"z3", tri}},
                         {"own pen colour",
                          [](TJGdata& g) { g.S_EntSolid3(1, -1, -1, -1, 255); },
                          {u"lg2", u"ly3", u"lc3", u"z1", u"z3", u"sl 0 0 5 0 0 5"}},
                     });
}

TEST(ReemitEntity, EverySolidKind) {
  // Widths belong to two-point solids and "se" circular solids only.
  auto build = [](TJGdata& g) {
    g.A_Col(10, 0);
    g.A_SCol(255);
    g.A_Wid(4);
    g.A_Solid2(0, 0, 5, 0);
    g.A_Solid4(0, 0, 5, 0, 5, 5, 0, 5);
    g.A_SolidC(0, 0, 5, 1, 2, 3, 4, -1);
    g.A_SolidD(0, 0, 5, 1, 2, 3, 4, 100);
    g.A_SolidO(0, 0, 5, 1, 2, 3, 4, 2);
    g.A_SolidG(0, 0, 5, 1, 2, 3, 4, 2);
  };
  // The value override 0 passed below has no effect because the colour is kept, hence 255. No bits
  // were set, so no z record follows.
  const Recs head = {u"lg0", u"ly0", u"lc10 255"};
  auto with = [&head](Recs tail) {
    Recs r = head;
    r.insert(r.end(), tail.begin(), tail.end());
    return r;
  };
  RunEntCases(build, {
                         {"solid2", [](TJGdata& g) { g.S_EntSolid2(0, -1, -1, -1, 0, 7); },
                          with({u"lw7", u"sl 0 0 5 0"})},
                         {"solid4", [](TJGdata& g) { g.S_EntSolid4(0, -1, -1, -1, 0); },
                          with({u"sl 0 0 5 0 5 5 0 5"})},
                         {"solidC", [](TJGdata& g) { g.S_EntSolidC(0, -1, -1, -1, 0); },
                          with({u"sc 0 0 5 1 2 3 4 -1"})},
                         {"solidD", [](TJGdata& g) { g.S_EntSolidD(0, -1, -1, -1, 0, -1); },
                          with({u"lw4", u"se 0 0 5 1 2 3 4 100"})},
                         {"solidO", [](TJGdata& g) { g.S_EntSolidO(0, -1, -1, -1, 0); },
                          with({u"so 0 0 5 1 2 3 4 2"})},
                         {"solidG", [](TJGdata& g) { g.S_EntSolidG(0, -1, -1, -1, 0); },
                          with({u"sg 0 0 5 1 2 3 4 2"})},
                     });
}

TEST(ReemitEntity, LineSecondFormBracketsPolylines) {
  // Index: line 0 and line 1 of polyline 1, line 2 free, line 3 of polyline 2 alone.
  TJGdata g;
  for (int i = 0; i < 4; ++i) g.A_Line(i, 0, i + 1, 0);
  g.EntLine[0].CrvNo = g.EntLine[1].CrvNo = 1;
  g.EntLine[3].CrvNo = 2;
  g.S_Init();
  int cn = 0;
  struct Step {
    int i, j, cnAfter;
    Recs records;
  };
  const std::vector<Step> steps = {
      {0, 0, 1, {u"lg0", u"ly0", u"lc1", u"lt1", u"pl", u"0 0 1 0"}},
      {1, 1, 0, {u"1 0 2 0", u"#"}},
      {2, 2, 0, {u"2 0 3 0"}},
      {3, 3, 0, {u"pl", u"3 0 4 0", u"#"}},
  };
  for (const Step& s : steps) {
    // The cache persists through the steps, so only the first one lists the layer and pen records.
    // Comparing from this index leaves out what earlier steps wrote.
    const int before = g.t_MemN;
    g.S_EntLine(s.i, s.j, cn, -1, -1, -1, -1, -1);
    EXPECT_EQ(Records(g, before), s.records) << "line " << s.i;
    EXPECT_EQ(cn, s.cnAfter) << "line " << s.i;
  }
}

}  // namespace
