// Everything the writer produces must come back as the same entities when the host's reader
// takes the file: one run over every drawing command, saved and read into a fresh object.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "helpers/platform/Platform.h"
#include "write_Records.h"

namespace fs = std::filesystem;

namespace {

// Each text combines what is easily lost on the way: characters outside ASCII, a quote in the
// middle and a blank at the end. The number makes the ten texts differ, so a swapped pair would be
// noticed.
std::vector<std::u16string> TextsOfEveryKind() {
  std::vector<std::u16string> t;
  for (int no = 0; no <= 9; ++no) t.push_back(u"\u6587\u5B57 \"" + IntToText(no) + u" ");
  return t;
}

// Group 2, layer 11 and line type 2 are set once before the drawing starts and must reach every
// entity checked here. Colour and attribute depend on the kind of entity, so the caller passes
// them.
void ExpectAtt(const TJwwEntAttr& a, int col, int attr, const char* what) {
  EXPECT_EQ(a.LGrp, 2) << what;
  EXPECT_EQ(a.Lay, 11) << what;
  EXPECT_EQ(a.Col, col) << what;
  EXPECT_EQ(a.Ltp, 2) << what;
  EXPECT_EQ(a.Wid, 0) << what;
  EXPECT_EQ(a.Attr, attr) << what;
  EXPECT_EQ(a.IPNo, 0) << what;
}

TEST(WriteRoundTrip, EveryDrawingCommandReadsBack) {
  // The random suffix keeps runs that share the temporary folder from reading each other's file.
  const fs::path dir =
      fs::temp_directory_path() / ("w317-roundtrip-" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  const std::u16string file = PathToText(dir / "JWC_TEMP.TXT");
  const std::u16string font = u"\uFF2D\uFF33 \u660E\u671D";
  const std::vector<std::u16string> texts = TextsOfEveryKind();

  TJGdata w;
  // Selects UTF-8 for the file, which has to carry the Japanese texts and the full-width font
  // name.
  w.MojiCode = true;
  w.S_Init();
  // Settings come before the drawing commands because they apply to what follows. The line colour
  // 5 is expected on lines, the point colour 6 on the point and the marker.
  w.S_LGrp(2), w.S_Lay(11), w.S_Col(5, 0), w.S_Ltp(2, 0), w.S_PCol(6, 0);
  // These values come back on the texts: 2.5, 3 and 0.5 as mw, mh and md, colour 4 in the
  // attributes, and 3 as cc.
  w.S_Mjs(0, 2.5, 3, 0.5, 4, 0), w.S_Mbs(3), w.S_Font(font);
  // The attribute holds for the next entity only: this line reads back with 4, the polyline after
  // it with 0. In the same way the 24 set before the point does not reach the marker, and the
  // point itself returns 16.
  w.S_Attr(4), w.S_Line(0, 0, 100, 0.1);
  w.S_PLineSet(0, 0, 1, 0), w.S_PLineSet(1, 0, 1, 1), w.S_PLineSet(1, 1, -2.5, 1e-5), w.S_PLine();
  w.S_Attr(24), w.S_Ten(10, 20);
  w.S_Mark(1, 2, 0.5, 45, -7);
  w.S_Circle(5, 5, 2.5);
  w.S_Arc(5, -5, 2.5, 30, 120, 1.5, 0.25);
  for (int no = 0; no <= 9; ++no) w.S_Text(no, no, 1, 10, 0, texts[static_cast<size_t>(no)]);
  // The blank text makes the writer supply the length, the square root of 2.
  w.S_Dim(0, 0, 1, 1, 1, 2, 6, 8, u"");
  // Set ahead of the solids, since all seven must read back with this colour.
  w.S_SCol(255);
  w.S_Solid2(0, 0, 5, 5);
  w.S_Solid3(0, 0, 5, 0, 5, 5);
  w.S_Solid4(0, 0, 5, 0, 5, 5, 0, 5);
  w.S_SolidC(1, 2, 3, 0.5, 10, 20, 30, 5);
  // The letters differ between the two sides: S_SolidD comes back in EntSldE, while TJwwEntSldD is
  // the type that holds the rings of S_SolidO and S_SolidG.
  w.S_SolidD(1, 2, 3, 0.5, 10, 20, 30, 100);
  w.S_SolidO(1, 2, 3, 0.5, 10, 20, 30, 1);
  w.S_SolidG(1, 2, 3, -0.5, 10, 20, 30, 2);
  ASSERT_TRUE(w.SaveTempFile(file));

  TJGdata r;
  r.OpenTempFile(file);
  // The folder goes before the checks on the result, so a failing ASSERT below cannot leave it
  // behind. With the error code, a failed removal does not throw.
  std::error_code ec;
  fs::remove_all(dir, ec);

  // Reading order: 4 lines, point, marker, circle, arc, 10 texts, dimension, 7 solids.
  std::vector<int> kinds = {1, 1, 1, 1, 5, 6, 2, 3};
  // Ten texts of kind 4 stand between eight entities before and eight after, 26 in all.
  kinds.insert(kinds.end(), 10, 4);
  kinds.insert(kinds.end(), {7, 9, 10, 11, 12, 13, 14, 15});
  // The count is asserted because the loop below indexes EntNo up to that size.
  ASSERT_EQ(r.EntN, static_cast<int>(kinds.size()));
  for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(r.EntNo[i].yn, kinds[i]) << i;

  ASSERT_EQ(r.EntLineN, 4);
  // The fifth column is the curve number. The single line has 0, and the three polyline segments
  // share 1, which shows that the brackets were read as one group.
  const double lines[4][5] = {
      {0, 0, 100, 0.1, 0}, {0, 0, 1, 0, 1}, {1, 0, 1, 1, 1}, {1, 1, -2.5, 1e-5, 1}};
  for (int i = 0; i < 4; ++i) {
    const TJwwEntLine& l = r.EntLine[static_cast<size_t>(i)];
    // The comparison is exact, without a tolerance. Values such as 0.1 and 1e-5 must therefore be
    // written with enough digits to give the same double again.
    EXPECT_EQ((std::vector<double>{l.x1, l.y1, l.x2, l.y2, static_cast<double>(l.CrvNo)}),
              (std::vector<double>(lines[i], lines[i] + 5)))
        << i;
    ExpectAtt(l.att, 5, i == 0 ? 4 : 0, "line");
  }

  ASSERT_EQ(r.EntPntN, 1);
  EXPECT_EQ(r.EntPnt[0].px, 10);
  EXPECT_EQ(r.EntPnt[0].py, 20);
  ExpectAtt(r.EntPnt[0].att, 6, 16, "point");

  ASSERT_EQ(r.EntMarkN, 1);
  const TJwwEntMark& m = r.EntMark[0];
  EXPECT_EQ((std::vector<double>{m.px, m.py, m.bai, m.ang}), (std::vector<double>{1, 2, 0.5, 45}));
  EXPECT_EQ(m.cod, -7);
  ExpectAtt(m.att, 6, 0, "marker");

  ASSERT_EQ(r.EntCircN, 1);
  EXPECT_EQ((std::vector<double>{r.EntCirc[0].cx, r.EntCirc[0].cy, r.EntCirc[0].cr}),
            (std::vector<double>{5, 5, 2.5}));
  ASSERT_EQ(r.EntArcN, 1);
  const TJwwEntArc& a = r.EntArc[0];
  EXPECT_EQ((std::vector<double>{a.cx, a.cy, a.cr, a.sa, a.ea, a.he, a.ka}),
            (std::vector<double>{5, -5, 2.5, 30, 120, 1.5, 0.25}));

  ASSERT_EQ(r.EntTextN, 10);
  for (int no = 0; no <= 9; ++no) {
    const TJwwEntText& t = r.EntText[static_cast<size_t>(no)];
    EXPECT_EQ(t.no, no);
    EXPECT_EQ(t.st, texts[static_cast<size_t>(no)]);
    EXPECT_EQ((std::vector<double>{t.x1, t.y1, t.x2, t.y2, t.mw, t.mh, t.md}),
              (std::vector<double>{static_cast<double>(no), 1, 10, 0, 2.5, 3, 0.5}))
        << no;
    EXPECT_EQ(t.cn, 0);
    EXPECT_EQ(t.cc, 3);
    EXPECT_EQ(t.fo, font);
    ExpectAtt(t.att, 4, 0, "text");
  }

  ASSERT_EQ(r.EntDimN, 1);
  const TJwwEntDim& d = r.EntDim[0];
  EXPECT_EQ((std::vector<double>{d.lin.x1, d.lin.y1, d.lin.x2, d.lin.y2}),
            (std::vector<double>{0, 0, 1, 1}));
  // The dimension's text was written with "cs", the code of text kind 2.
  EXPECT_EQ(d.txt.no, 2);
  EXPECT_EQ(d.txt.st, u"1.4142135624");
  EXPECT_EQ((std::vector<double>{d.txt.x1, d.txt.y1, d.txt.x2, d.txt.y2}),
            (std::vector<double>{1, 2, 6, 8}));

  ASSERT_EQ(r.EntSld2N, 1);
  ASSERT_EQ(r.EntSld3N, 1);
  ASSERT_EQ(r.EntSld4N, 1);
  const TJwwEntSld2& s2 = r.EntSld2[0];
  const TJwwEntSld3& s3 = r.EntSld3[0];
  const TJwwEntSld4& s4 = r.EntSld4[0];
  EXPECT_EQ((std::vector<double>{s2.x1, s2.y1, s2.x2, s2.y2}), (std::vector<double>{0, 0, 5, 5}));
  EXPECT_EQ((std::vector<double>{s3.x1, s3.y1, s3.x2, s3.y2, s3.x3, s3.y3}),
            (std::vector<double>{0, 0, 5, 0, 5, 5}));
  EXPECT_EQ((std::vector<double>{s4.x1, s4.y1, s4.x2, s4.y2, s4.x3, s4.y3, s4.x4, s4.y4}),
            (std::vector<double>{0, 0, 5, 0, 5, 5, 0, 5}));
  EXPECT_EQ((std::vector<int>{s2.Color, s3.Color, s4.Color}), (std::vector<int>{255, 255, 255}));

  ASSERT_EQ(r.EntSldCN, 1);
  ASSERT_EQ(r.EntSldEN, 1);
  // Both kinds share one structure and were drawn with the same geometry, so only the code in fl,
  // 5 or 100, tells them apart.
  for (const TJwwEntSldC* c : {&r.EntSldC[0], &r.EntSldE[0]}) {
    EXPECT_EQ((std::vector<double>{c->cx, c->cy, c->cr, c->he, c->ka, c->sa, c->da}),
              (std::vector<double>{1, 2, 3, 0.5, 10, 20, 30}));
    EXPECT_EQ(c->Color, 255);
  }
  EXPECT_EQ(r.EntSldC[0].fl, 5);
  EXPECT_EQ(r.EntSldE[0].fl, 100);

  ASSERT_EQ(r.EntSldON, 1);
  ASSERT_EQ(r.EntSldGN, 1);
  const TJwwEntSldD& o = r.EntSldO[0];
  const TJwwEntSldD& sg = r.EntSldG[0];
  EXPECT_EQ((std::vector<double>{o.cx, o.cy, o.cr, o.he, o.ka, o.sa, o.da, o.ri}),
            (std::vector<double>{1, 2, 3, 0.5, 10, 20, 30, 1}));
  // The negative flattening must keep its sign through writing and reading.
  EXPECT_EQ((std::vector<double>{sg.cx, sg.cy, sg.cr, sg.he, sg.ka, sg.sa, sg.da, sg.ri}),
            (std::vector<double>{1, 2, 3, -0.5, 10, 20, 30, 2}));
  EXPECT_EQ((std::vector<int>{o.Color, sg.Color}), (std::vector<int>{255, 255}));
}

}  // namespace
