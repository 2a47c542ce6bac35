// The exchange object's state: initial values, the entity index, attribute records and the
// colour tables.
#include "HostRules.h"
#include "JwwGaibu.h"

TJGdata::TJGdata() {
  DataInit();
}

TJGdata::~TJGdata() {
  DataFree();
}

// Brings the object to its starting state, dropping entities and buffered output. The constructor
// relies on it to size the layer and point tables.
void TJGdata::DataInit() {
  MojiCode = false;
  Jikukaku = 0;
  ZumenFile.clear();
  for (double& s : LGrpScale) s = 1;
  ZumenXsize = 1189;
  ZumenYsize = 841;
  for (TJwwMojisyu& m : Mojisyu) m = TJwwMojisyu{3, 3, 0, 2};
  Zusun = false;
  AreaX1 = AreaY1 = AreaX2 = AreaY2 = 0;
  // The host's current attributes until its records name them: those of every entity, then the
  // font and the text type of texts. The font starts empty.
  CurLGrp = kInitialLGrp;
  CurLay = kInitialLay;
  CurCol = kInitialCol;
  CurLtp = kInitialLtp;
  CurWid = kInitialWid;
  CurFont.clear();
  CurMjs = kInitialMjs;
  SetCurFreeSize(kInitialFreeSize);
  LGrpStat.assign(16, 0);
  LGrpName.assign(16, std::u16string());
  LayStat.assign(256, 0);
  LayName.assign(256, std::u16string());
  IPoints.assign(100, TJwwIndPoint{});
  IPointN = 0;
  WidF = false;

  // The writer's reset gives the attribute state its initial values; the reader-only fields
  // follow.
  S_Init();
  w_IPNo = w_Attr = w_CrvNo = 0;
  w_CrvFl = w_DimFl = false;

  EntSunLine = TJwwEntLine{};
  EntSunLine.att.Col = EntSunLine.att.Ltp = 1;
  // A horizontal line of length 1, from (0, 0) to (1, 0).
  EntSunLine.x2 = 1;

  // The counts must return to 0 together with the release of the lists below. GrowList resizes
  // only when a count reaches 1, 1001 and so on, so a count left at 5 over an emptied list would
  // make the next append write outside it.
  EntN = EntLineN = EntCircN = EntArcN = EntTextN = EntPntN = EntMarkN = EntDimN = EntBlkN = 0;
  EntSld2N = EntSld3N = EntSld4N = EntSldCN = EntSldEN = EntSldON = EntSldGN = 0;
  t_MemN = t_PLineN = 0;
  DataFree();
  aCol = aSCol = 0;
}

// Leaves the counts as they are; a caller that goes on using the object has to zero them, as
// DataInit does.
void TJGdata::DataFree() {
  // The fixed tables are kept sized: DataInit sizes them and they are indexed without checks.
  ReleaseList(EntNo);
  ReleaseList(EntLine);
  ReleaseList(EntCirc);
  ReleaseList(EntArc);
  ReleaseList(EntText);
  ReleaseList(EntPnt);
  ReleaseList(EntMark);
  ReleaseList(EntDim);
  ReleaseList(EntBlk);
  ReleaseList(EntSld2);
  ReleaseList(EntSld3);
  ReleaseList(EntSld4);
  ReleaseList(EntSldC);
  ReleaseList(EntSldE);
  ReleaseList(EntSldO);
  ReleaseList(EntSldG);
  ReleaseList(t_Mem);
  ReleaseList(t_PLine);
}

void TJGdata::SetCurFreeSize(const TJwwMojisyu& size) {
  CurMjsW = size.mw;
  CurMjsH = size.mh;
  CurMjsD = size.md;
  CurMjsC = size.col;
}

void TJGdata::SetFreeSize(const TJwwMojisyu& size) {
  w_MjsW = size.mw;
  w_MjsH = size.mh;
  w_MjsD = size.md;
  w_MjsC = size.col;
}

// The type number goes into t.cn before ApplyTextType, which reads it to choose the sizes. That
// call also overwrites t.att.Col, so the general attributes have to be set before this, or the
// text would lose its type's colour.
void TJGdata::SetPendingTextType(TJwwEntText& t) const {
  t.cc = w_Mbs;
  t.cn = w_Mjs;
  ApplyTextType(t, Mojisyu, FreeSize());
  t.fo = w_Font;
}

// a_no is the zero-based position in the list of kind a_yn: AddEnt passes the count before raising
// it, so the third line is entered as {1, 2}.
void TJGdata::SetEntNo(int a_yn, int a_no) {
  ++EntN;
  GrowList(EntNo, EntN);
  EntNo[static_cast<size_t>(EntN) - 1] = TJwwEntNo{a_yn, a_no};
}

void TJGdata::SetEntAttr(TJwwEntAttr& at) const {
  // The values are matched by position, so their order must follow the fields of TJwwEntAttr.
  at = TJwwEntAttr{w_IPNo, w_LGrp, w_Lay, w_Col, w_Ltp, w_Wid, w_Attr};
}

void TJGdata::CopyEntAttr(TJwwEntAttr& a1, const TJwwEntAttr& a2) {
  a1 = a2;
}

// Turns a list position into a colour number: 1 to 9 stay, 10 becomes 101 and 25 becomes 116, the
// range GetColorDisp looks up in its second table. Zero or less means the host's current colour.
int TJGdata::GetColorItems(int col) const {
  if (col <= 0) return CurCol;
  if (col <= 9) return col;
  return col + 91;
}

// Works like GetColorItems but with two gaps: 9 stays 9, 10 becomes 11, 18 becomes 19, and 19
// jumps to 31.
int TJGdata::GetLtypeItems(int ltp) const {
  if (ltp <= 0) return CurLtp;
  if (ltp <= 9) return ltp;
  if (ltp <= 18) return ltp + 1;
  return ltp + 12;
}

int TJGdata::GetColorDisp(int col) {
  struct Rgb {
    int r, g, b;
  };
  static const Rgb kPen[10] = {{0, 0, 0},     {0, 192, 192},  {0, 0, 0},   {0, 192, 0},
                               {192, 192, 0}, {192, 0, 192},  {0, 0, 255}, {0, 128, 128},
                               {255, 0, 128}, {255, 128, 255}};
  static const Rgb kSxf[16] = {{0, 0, 0},     {255, 0, 0},    {0, 255, 0},     {0, 0, 255},
                               {255, 255, 0}, {255, 0, 255},  {0, 255, 255},   {0, 0, 0},
                               {192, 0, 128}, {192, 128, 64}, {255, 128, 0},   {128, 192, 128},
                               {0, 128, 255}, {128, 64, 255}, {192, 192, 192}, {128, 128, 128}};
  // Black stays for a number in neither range, such as 0, 10 or 117.
  Rgb c{0, 0, 0};
  if (col >= 1 && col <= 9) c = kPen[col];
  if (col >= 101 && col <= 116) c = kSxf[col - 101];
  return RGBValue(c.r, c.g, c.b);
}
