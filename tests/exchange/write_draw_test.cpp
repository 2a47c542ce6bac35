// The drawing commands: record forms, degenerate geometry at the 1e-10 tolerance, the polyline
// list, text kinds, the dimension's own length text and the reductions of solids.
#include <gtest/gtest.h>

#include <limits>

#include "write_Records.h"

namespace {

using Recs = std::vector<std::u16string>;

TEST(WriteDraw, WorkedExample) {
  // One command and the records it alone must add. An empty list means that the command writes
  // nothing, as for a solid whose two points coincide.
  struct Step {
    std::function<void(TJGdata&)> run;
    Recs records;
  };
  const std::vector<Step> steps = {
      {[](TJGdata& g) { g.S_Ten(10, 20); }, {u"pt 10 20"}},
      {[](TJGdata& g) { g.S_Mark(10, 20, 1, 90, 3); }, {u"pt 10 20 1 90 3"}},
      {[](TJGdata& g) { g.S_Circle(0, 0, 5); }, {u"ci 0 0 5"}},
      {[](TJGdata& g) { g.S_Solid3(0, 0, 10, 0, 0, 10); }, {u"sl 0 0 10 0 0 10"}},
      {[](TJGdata& g) { g.S_Solid2(1, 1, 1, 1); }, {}},
      {[](TJGdata& g) { g.S_Text(2, 50, 5, 10, 0, u"100"); }, {u"cs 50 5 10 0 \"100"}},
      {[](TJGdata& g) { g.S_Dim(0, 0, 3, 4, 1, 2, 6, 8, u""); },
       {u"msg", u"0 0 3 4", u"cs 1 2 6 8 \"5"}},
  };
  // All steps draw into this one object, so a command that disturbed the state or the buffer would
  // show up in the steps after it.
  TJGdata g;
  g.WidF = true;
  g.S_Init();
  for (size_t i = 0; i < steps.size(); ++i) {
    // Earlier records stay in the buffer, so the count taken here marks where this step's own
    // records begin. The dimension adds three of them: "msg", the line, and a text holding the
    // length of (0,0)-(3,4), which is 5.
    const int before = g.t_MemN;
    steps[i].run(g);
    EXPECT_EQ(Records(g, before), steps[i].records) << "step " << i;
  }
}

// A line is dropped when x and y each differ by less than the tolerance. The test is per axis, not
// on the distance: (0,0)-(9.9e-11,-9.9e-11) is about 1.4e-10 long and still writes nothing, while
// a difference of 1e-10 in y alone is enough for a record. Called directly, the bracket commands
// write their pair even with nothing between them.
TEST(WriteDraw, Lines) {
  RunWriteCases({
      {"same point", [](TJGdata& g) { g.S_Line(0, 0, 0, 0); }, {}},
      {"1e-11 apart", [](TJGdata& g) { g.S_Line(5, 5, 5, 5.00000000001); }, {}},
      {"just under 1e-10 apart", [](TJGdata& g) { g.S_Line(0, 0, 9.9e-11, -9.9e-11); }, {}},
      {"1e-10 apart is a line", [](TJGdata& g) { g.S_Line(0, 0, 0, -1e-10); }, {u"0 0 0 -1E-10"}},
      {"one coordinate apart is enough",
       [](TJGdata& g) { g.S_Line(0, 0, 0, 0.000001); },
       {u"0 0 0 1E-6"}},
      {"no code", [](TJGdata& g) { g.S_Line(1, 2, 3, 4); }, {u"1 2 3 4"}},
      {"brackets alone", [](TJGdata& g) { g.S_PLineStart(), g.S_PLineEnd(); }, {u"pl", u"#"}},
  });
}

// S_PLineSet only collects segments, and S_PLine writes them out. An empty list gives no records
// at all, a single segment comes out as a plain line, and longer lists are enclosed in "pl" and
// "#".
TEST(WriteDraw, Polyline) {
  RunWriteCases({
      {"empty", [](TJGdata& g) { g.S_PLine(); }, {}},
      {"one segment has no brackets",
       [](TJGdata& g) { g.S_PLineSet(0, 0, 1, 0), g.S_PLine(); },
       {u"0 0 1 0"}},
      {"degenerate middle segment keeps the brackets",
       [](TJGdata& g) {
         // Three segments are collected, but the middle one runs from (1,0) to (1,0) and is
         // skipped on writing. The two that remain still belong to one polyline.
         g.S_PLineSet(0, 0, 1, 0), g.S_PLineSet(1, 0, 1, 0), g.S_PLineSet(1, 0, 1, 1);
         g.S_PLine();
       },
       {u"pl", u"0 0 1 0", u"1 0 1 1", u"#"}},
      {"twice without reset",
       [](TJGdata& g) {
         // Writing does not consume the list, so the second call repeats the whole bracketed
         // group. A caller that starts a new polyline has to call S_PLineReset first, or the old
         // segments are written again.
         g.S_PLineSet(0, 0, 1, 0), g.S_PLineSet(1, 0, 2, 2), g.S_PLine(), g.S_PLine();
       },
       {u"pl", u"0 0 1 0", u"1 0 2 2", u"#", u"pl", u"0 0 1 0", u"1 0 2 2", u"#"}},
      {"reset empties",
       [](TJGdata& g) { g.S_PLineSet(0, 0, 1, 0), g.S_PLineReset(), g.S_PLine(); },
       {}},
  });
}

// The list and its counter must move together: t_PLineN equals the vector's size after each added
// segment, and both return to zero on reset.
TEST(WriteDraw, PolylineListGrowsByOneSegment) {
  TJGdata g;
  for (int i = 1; i <= 3; ++i) {
    g.S_PLineSet(i, 0, i + 1, 0);
    EXPECT_EQ(g.t_PLineN, i);
    EXPECT_EQ(g.t_PLine.size(), static_cast<size_t>(i));
  }
  // Index 2 is the segment added with i = 3, which ran from x = 3 to x = 4.
  EXPECT_EQ(g.t_PLine[2].x1, 3.0);
  g.S_PLine();
  EXPECT_EQ(g.t_PLineN, 3);  // writing keeps the list
  g.S_PLineReset();
  EXPECT_EQ(g.t_PLineN, 0);
  EXPECT_TRUE(g.t_PLine.empty());
  // Clearing a vector normally keeps its storage, so a capacity of zero shows that the reset also
  // gives the memory back.
  EXPECT_EQ(g.t_PLine.capacity(), 0u);
}

// Bad marker arguments are replaced instead of dropping the marker. Codes from -7 to 11 are the
// accepted range, and 12 or -8 becomes -3. A scale within the tolerance of zero, on either side,
// becomes 1, so -9.9e-11 is written as 1 while -2 keeps its sign.
TEST(WriteDraw, PointsAndMarkers) {
  RunWriteCases({
      {"point has no test",
       [](TJGdata& g) { g.S_Ten(0, 0), g.S_Ten(0, 0); },
       {u"pt 0 0", u"pt 0 0"}},
      {"code above 11", [](TJGdata& g) { g.S_Mark(1, 2, 1, 0, 12); }, {u"pt 1 2 1 0 -3"}},
      {"code below -7", [](TJGdata& g) { g.S_Mark(1, 2, 1, 0, -8); }, {u"pt 1 2 1 0 -3"}},
      {"codes at the ends",
       [](TJGdata& g) { g.S_Mark(1, 2, 1, 0, -7), g.S_Mark(1, 2, 1, 0, 11); },
       {u"pt 1 2 1 0 -7", u"pt 1 2 1 0 11"}},
      {"zero scale is 1",
       [](TJGdata& g) { g.S_Mark(1, 2, 0, 45, 3), g.S_Mark(1, 2, -9.9e-11, 45, 3); },
       {u"pt 1 2 1 45 3", u"pt 1 2 1 45 3"}},
      {"other scales kept", [](TJGdata& g) { g.S_Mark(1, 2, -2, 45, 3); }, {u"pt 1 2 -2 45 3"}},
  });
}

// Radius and flattening are tested differently. The radius must be above the tolerance, so -5 is
// rejected like 0. For the flattening only the magnitude counts: -9.9e-11 is rejected, but -0.5 is
// valid and is written with its sign.
TEST(WriteDraw, CirclesAndArcs) {
  RunWriteCases({
      {"zero or negative radius",
       [](TJGdata& g) { g.S_Circle(0, 0, 0), g.S_Circle(0, 0, -5), g.S_Circle(0, 0, 9.9e-11); },
       {}},
      {"small radius", [](TJGdata& g) { g.S_Circle(0, 0, 2e-10); }, {u"ci 0 0 2E-10"}},
      // The tolerance is the extended 1e-10; the double nearest 1e-10 lies just above it.
      {"radius of the double 1e-10",
       [](TJGdata& g) { g.S_Circle(0, 0, 1e-10); },
       {u"ci 0 0 1E-10"}},
      {"arc", [](TJGdata& g) { g.S_Arc(1, 2, 3, 0, 90, 1, 0); }, {u"ci 1 2 3 0 90 1 0"}},
      {"arc flattening zero",
       [](TJGdata& g) { g.S_Arc(1, 2, 3, 0, 90, 0, 0), g.S_Arc(1, 2, 3, 0, 90, -9.9e-11, 0); },
       {}},
      {"negative flattening kept",
       [](TJGdata& g) { g.S_Arc(1, 2, 3, 0, 90, -0.5, 30); },
       {u"ci 1 2 3 0 90 -0.5 30"}},
      {"arc radius zero", [](TJGdata& g) { g.S_Arc(1, 2, 0, 0, 90, 1, 0); }, {}},
  });
}

// Numbers 0 to 9 each have their own two-letter code. The neighbours on both sides, -1 and 10,
// fall back to "ch", the code of kind 0.
TEST(WriteDraw, TextKinds) {
  const std::vector<std::pair<int, std::u16string>> kinds = {
      {-1, u"ch"}, {0, u"ch"}, {1, u"cv"}, {2, u"cs"}, {3, u"cr"}, {4, u"co"},
      {5, u"cp"},  {6, u"ct"}, {7, u"ck"}, {8, u"cz"}, {9, u"c2"}, {10, u"ch"}};
  for (const auto& [no, code] : kinds) {
    // A fresh object for each kind leaves exactly one record to compare.
    TJGdata g;
    g.S_Text(no, 1, 2, 10, 0, u"A");
    EXPECT_EQ(Records(g), Recs{code + u" 1 2 10 0 \"A"}) << no;
  }
}

// The direction is tested per axis like a line, so (0,1) is valid although its x is zero. The text
// follows the opening quote and runs to the end of the record. There is no closing quote, and for
// that reason quotes inside the text need no escaping.
TEST(WriteDraw, Texts) {
  RunWriteCases({
      {"no direction", [](TJGdata& g) { g.S_Text(2, 0, 0, 0, 0, u"A"); }, {}},
      {"direction within 1e-10",
       [](TJGdata& g) { g.S_Text(2, 0, 0, 9.9e-11, -9.9e-11, u"A"); },
       {}},
      {"vertical direction",
       [](TJGdata& g) { g.S_Text(2, 0, 0, 0, 1, u"A"); },
       {u"cs 0 0 0 1 \"A"}},
      {"nothing drawable",
       [](TJGdata& g) {
         // Ideographic spaces (U+3000) count as blank just like ordinary spaces and tabs. A text
         // made up of these alone is dropped, but blanks around other characters are kept.
         g.S_Text(2, 0, 0, 1, 0, u""), g.S_Text(2, 0, 0, 1, 0, u"\u3000\u3000");
         g.S_Text(2, 0, 0, 1, 0, u" \t ");
       },
       {}},
      {"blanks kept", [](TJGdata& g) { g.S_Text(2, 0, 0, 1, 0, u" A "); }, {u"cs 0 0 1 0 \" A "}},
      {"quotes unchanged",
       [](TJGdata& g) { g.S_Text(0, 0, 0, 1, 0, u"\"a\" b\""); },
       {u"ch 0 0 1 0 \"\"a\" b\""}},
  });
}

// A blank text is replaced by the length of the line, rounded to ten decimals: (0,0)-(1,1) gives
// 1.4142135624, and 2.00000000004 gives 2 while the line record keeps the full coordinate. The
// dimension is written whole or not at all, so a degenerate line or a text without direction
// suppresses all three records.
TEST(WriteDraw, Dimensions) {
  RunWriteCases({
      {"length of an empty text",
       [](TJGdata& g) { g.S_Dim(0, 0, 3, 4, 1, 2, 6, 8, u""); },
       {u"msg", u"0 0 3 4", u"cs 1 2 6 8 \"5"}},
      {"length rounded to 1e-10",
       [](TJGdata& g) { g.S_Dim(0, 0, 1, 1, 0, 0, 10, 0, u" "); },
       {u"msg", u"0 0 1 1", u"cs 0 0 10 0 \"1.4142135624"}},
      {"length rounded down below the half",
       [](TJGdata& g) { g.S_Dim(0, 0, 2.00000000004, 0, 0, 0, 10, 0, u"\u3000"); },
       {u"msg", u"0 0 2.00000000004 0", u"cs 0 0 10 0 \"2"}},
      {"own text kept",
       [](TJGdata& g) { g.S_Dim(0, 0, 3, 4, 1, 2, 6, 8, u" 5 m"); },
       {u"msg", u"0 0 3 4", u"cs 1 2 6 8 \" 5 m"}},
      {"zero-length line", [](TJGdata& g) { g.S_Dim(1, 1, 1, 1, 0, 0, 10, 0, u"x"); }, {}},
      {"no text direction", [](TJGdata& g) { g.S_Dim(0, 0, 3, 4, 0, 0, 0, 0, u"x"); }, {}},
  });
}

// A four-point solid with two equal neighbours loses one of them and becomes a triangle: with P3 =
// P2 the points P1, P2 and P4 remain. Equal opposite corners, P3 = P1 or P4 = P2, write nothing.
// With P2 = P1 and P4 = P3 the remaining triangle P1, P3, P4 still has a repeated point and is
// dropped too. Only coinciding points matter, not the area, so three distinct collinear points are
// written.
TEST(WriteDraw, SolidsByPoints) {
  RunWriteCases({
      {"two points", [](TJGdata& g) { g.S_Solid2(0, 0, 5, 5); }, {u"sl 0 0 5 5"}},
      {"three, P3 = P1", [](TJGdata& g) { g.S_Solid3(0, 0, 5, 0, 0, 0); }, {}},
      {"three, P2 = P3", [](TJGdata& g) { g.S_Solid3(0, 0, 5, 0, 5, 0); }, {}},
      {"three collinear", [](TJGdata& g) { g.S_Solid3(0, 0, 1, 0, 2, 0); }, {u"sl 0 0 1 0 2 0"}},
      {"four distinct",
       [](TJGdata& g) { g.S_Solid4(0, 0, 5, 0, 5, 5, 0, 5); },
       {u"sl 0 0 5 0 5 5 0 5"}},
      {"P2 = P1", [](TJGdata& g) { g.S_Solid4(0, 0, 0, 0, 5, 5, 0, 5); }, {u"sl 0 0 5 5 0 5"}},
      {"P3 = P1", [](TJGdata& g) { g.S_Solid4(0, 0, 5, 0, 0, 0, 0, 5); }, {}},
      {"P4 = P1", [](TJGdata& g) { g.S_Solid4(0, 0, 5, 0, 5, 5, 0, 0); }, {u"sl 0 0 5 0 5 5"}},
      {"P3 = P2", [](TJGdata& g) { g.S_Solid4(0, 0, 5, 0, 5, 0, 0, 5); }, {u"sl 0 0 5 0 0 5"}},
      {"P4 = P2", [](TJGdata& g) { g.S_Solid4(0, 0, 5, 0, 5, 5, 5, 0); }, {}},
      {"P4 = P3", [](TJGdata& g) { g.S_Solid4(0, 0, 5, 0, 5, 5, 5, 5); }, {u"sl 0 0 5 0 5 5"}},
      {"P2 = P1 and P4 = P3: the triangle is tested again",
       [](TJGdata& g) { g.S_Solid4(0, 0, 0, 0, 5, 5, 5, 5); },
       {}},
  });
}

TEST(WriteDraw, CircularSolids) {
  RunWriteCases({
      {"sc codes",
       [](TJGdata& g) {
         // The last two codes, 1 and 6, are refused and leave no record, so the four records
         // belong to the first four codes.
         for (int cod : {0, 5, 100, -1, 1, 6}) g.S_SolidC(1, 2, 3, 1, 0, 0, 360, cod);
       },
       {u"sc 1 2 3 1 0 0 360 0", u"sc 1 2 3 1 0 0 360 5", u"sc 1 2 3 1 0 0 360 100",
        u"sc 1 2 3 1 0 0 360 -1"}},
      {"se codes",
       [](TJGdata& g) {
         // This command takes fewer codes than S_SolidC: 5 and -1, accepted there, are refused
         // here.
         for (int cod : {0, 100, 5, -1}) g.S_SolidD(1, 2, 3, 0.5, 10, 20, 30, cod);
       },
       {u"se 1 2 3 0.5 10 20 30 0", u"se 1 2 3 0.5 10 20 30 100"}},
      {"zero radius or flattening",
       [](TJGdata& g) {
         // Each call has an outer radius or a flattening that is zero, negative or below the
         // tolerance, and one such value is enough to drop the solid.
         g.S_SolidC(1, 2, 0, 1, 0, 0, 360, 0), g.S_SolidC(1, 2, 3, 9.9e-11, 0, 0, 360, 0);
         g.S_SolidD(1, 2, -3, 1, 0, 0, 360, 0), g.S_SolidO(1, 2, 3, 0, 0, 0, 360, 1);
         g.S_SolidG(1, 2, 9.9e-11, 1, 0, 0, 360, 1e-11);
       },
       {}},
      {"ring: inner radius half, equal, zero, larger",
       [](TJGdata& g) {
         // The inner radius must lie strictly between zero and the outer radius of 3. Of the four
         // values only 1.5 does; 3 would leave a ring without width.
         for (double ri : {1.5, 3.0, 0.0, 4.0}) g.S_SolidO(1, 2, 3, 1, 0, 0, 360, ri);
         for (double ri : {1.5, 3.0, 0.0, 4.0}) g.S_SolidG(1, 2, 3, 1, 0, 0, 360, ri);
       },
       {u"so 1 2 3 1 0 0 360 1.5", u"sg 1 2 3 1 0 0 360 1.5"}},
  });
}

// "INF" or "NAN" would read back as 0: such records are never written.
TEST(WriteDraw, NonFiniteValuesWriteNothing) {
  // NaN makes every ordered comparison false, so a tolerance test of the form "difference below
  // 1e-10" does not catch it. It needs a check of its own.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Finite input can fail as well: from -1e308 to 1e308 the distance is 2e308, beyond the largest
  // double. That matters only when the text is blank and the length must be written. With a text
  // of its own, the same dimension has nothing but finite values in its records.
  RunWriteCases({
      {"line", [=](TJGdata& g) { g.S_Line(0, 0, nan, 1), g.S_Line(0, 0, 1, -inf); }, {}},
      {"point and marker",
       [=](TJGdata& g) { g.S_Ten(inf, 0), g.S_Mark(0, 0, nan, 0, 1), g.S_Mark(0, 0, 1, inf, 1); },
       {}},
      {"circle and arc",
       [=](TJGdata& g) { g.S_Circle(0, 0, nan), g.S_Arc(0, 0, 1, 0, inf, 1, 0); },
       {}},
      {"text", [=](TJGdata& g) { g.S_Text(1, 0, 0, nan, 0, u"A"); }, {}},
      {"dimension", [=](TJGdata& g) { g.S_Dim(0, 0, 1, 1, 0, nan, 1, 0, u"A"); }, {}},
      {"dimension whose length overflows",
       [](TJGdata& g) { g.S_Dim(-1e308, 0, 1e308, 0, 0, 0, 1, 0, u""); },
       {}},
      {"solids",
       [=](TJGdata& g) {
         // The bad value sits in a different place from call to call, such as the last coordinate,
         // an angle, the inner or the outer radius, because a single one must suppress the whole
         // record.
         g.S_Solid2(0, 0, 1, nan), g.S_Solid3(0, 0, 1, 0, inf, 1);
         g.S_Solid4(0, 0, 1, 0, 1, 1, nan, 1), g.S_SolidC(0, 0, 1, 1, nan, 0, 360, 0);
         g.S_SolidD(0, 0, 1, 1, 0, 0, inf, 0), g.S_SolidO(0, 0, 2, 1, 0, 0, 360, nan);
         g.S_SolidG(0, 0, inf, 1, 0, 0, 360, 1);
       },
       {}},
      {"own text on far-apart points is kept",
       [](TJGdata& g) { g.S_Dim(-1e308, 0, 1e308, 0, 0, 0, 1, 0, u"x"); },
       {u"msg", u"-1E308 0 1E308 0", u"cs 0 0 1 0 \"x"}},
  });
}

}  // namespace
