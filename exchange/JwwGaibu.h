// JwwGaibu: the exchange object between the tool and the host CAD program.
//
// TJGdata holds what the host describes in JWC_TEMP.TXT (environment, layer tables, indicated
// points, the selected entities in typed lists plus one index in reading order), the attribute
// state used while entities are read or added, and the writer's buffer of output records.
//
// General principles:
// - Every list is a std::vector plus an int count. The count is the single source of truth; the
//   vector may be longer. When a count reaches 1, 1001, 2001, ... the vector is resized to
//   count + 999 (GrowList), so the new element always lies inside it.
// - The private w_ fields are shared by reader and writer: while reading they hold the attribute
//   in force for the next entity; after S_Init they hold the value last written.
// - Nothing here throws or reports; bad input reads as 0 or is dropped, nothing is ever read or
//   written past an array.
#pragma once

#include <string>
#include <vector>

#include "../helpers/MyFunc.h"

struct TJwwIndPoint {
  bool flg = false;
  double x = 0, y = 0;
  int sta = 0;
};

struct TJwwEntNo {
  int yn = 0;
  int no = 0;
};

struct TJwwEntAttr {
  int IPNo = 0, LGrp = 0, Lay = 0, Col = 0, Ltp = 0, Wid = 0, Attr = 0;
};

struct TJwwEntLine {
  TJwwEntAttr att;
  int CrvNo = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct TJwwEntCircle {
  TJwwEntAttr att;
  double cx = 0, cy = 0, cr = 0;
};

struct TJwwEntArc {
  TJwwEntAttr att;
  double cx = 0, cy = 0, cr = 0, sa = 0, ea = 0, he = 0, ka = 0;
};

struct TJwwEntText {
  TJwwEntAttr att;
  int no = 0, cc = 0, cn = 0;
  double mw = 0, mh = 0, md = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::u16string fo, st;
};

struct TJwwEntPnt {
  TJwwEntAttr att;
  double px = 0, py = 0;
};

struct TJwwEntMark {
  TJwwEntAttr att;
  double px = 0, py = 0, bai = 0, ang = 0;
  int cod = 0;
};

struct TJwwEntDim {
  TJwwEntAttr att;
  TJwwEntLine lin;
  TJwwEntText txt;
};

struct TJwwEntBlk {
  TJwwEntAttr att;
  double px = 0, py = 0;
  std::u16string nam;
};

struct TJwwEntSld2 {
  TJwwEntAttr att;
  int Color = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct TJwwEntSld3 {
  TJwwEntAttr att;
  int Color = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
};

struct TJwwEntSld4 {
  TJwwEntAttr att;
  int Color = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
};

struct TJwwEntSldC {
  TJwwEntAttr att;
  int Color = 0;
  double cx = 0, cy = 0, cr = 0, he = 0, ka = 0, sa = 0, da = 0;
  int fl = 0;
};

struct TJwwEntSldD {
  TJwwEntAttr att;
  int Color = 0;
  double cx = 0, cy = 0, cr = 0, he = 0, ka = 0, sa = 0, da = 0, ri = 0;
};

struct TJwwPLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct TJwwMojisyu {
  double mw = 0, mh = 0, md = 0;
  int col = 0;
};

// Entity kind codes (yn of TJwwEntNo).
enum TJwwKind : int {
  kLine = 1,
  kCircle = 2,
  kArc = 3,
  kText = 4,
  kPoint = 5,
  kMark = 6,
  kDim = 7,
  kBlock = 8,
  kSolid2 = 9,
  kSolid3 = 10,
  kSolid4 = 11,
  kSolidC = 12,
  kSolidE = 13,
  kSolidO = 14,
  kSolidG = 15,
};

// "<ＭＳ ゴシック>": the host's default font; the blank is U+0020.
inline constexpr char16_t kJwwDefaultFont[] = u"<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>";

// The attributes in force before any record names them: the host's current attributes (Cur...)
// of a fresh object, and the writer's state (w_...) after S_Init. The fonts differ: the host's
// current font starts empty, the writer's as kJwwDefaultFont.
inline constexpr int kInitialLGrp = 0;
inline constexpr int kInitialLay = 0;
inline constexpr int kInitialCol = 1;
inline constexpr int kInitialLtp = 1;
inline constexpr int kInitialWid = 0;
inline constexpr int kInitialMjs = 1;
// The free text size: width 2, height 2, spacing 0, colour 1.
inline constexpr TJwwMojisyu kInitialFreeSize{2, 2, 0, 1};

// Empties a list and gives its storage back (assigning {} would keep the capacity).
template <typename T>
void ReleaseList(std::vector<T>& list) {
  std::vector<T>().swap(list);
}

// The growth rule of every list except t_PLine: call after the count was incremented.
template <typename T>
void GrowList(std::vector<T>& list, int count) {
  if (count % 1000 == 1) list.resize(static_cast<size_t>(count) + 999);
}

class TJGdata {
 public:
  TJGdata();           // Create
  virtual ~TJGdata();  // Destroy
  TJGdata(const TJGdata&) = delete;
  TJGdata& operator=(const TJGdata&) = delete;

  // ---- Model state ----
  void DataInit();
  void DataFree();
  void SetEntNo(int a_yn, int a_no);
  void SetEntAttr(TJwwEntAttr& at) const;
  static void CopyEntAttr(TJwwEntAttr& a1, const TJwwEntAttr& a2);
  int GetColorItems(int col) const;
  int GetLtypeItems(int ltp) const;
  static int GetColorDisp(int col);

  // ---- Reading ----
  bool OpenTempFile(const std::u16string& fn);
  // Splits one line and applies it to the model; public so that a run's own output can be read
  // back record by record (the preview does this).
  void ReadTempLine(std::u16string_view line);

  // ---- List builders ----
  void A_LGrp(int lgrp);
  void A_Lay(int lay);
  void A_Col(int col, int mode);
  void A_Ltp(int ltp, int mode);
  void A_Wid(int wid);
  void A_Mjs(int mjs, double mw, double mh, double md, int col, int mode);
  void A_Mbs(int mbs);
  void A_Font(const std::u16string& fnt);
  void A_PCol(int col, int mode);
  void A_SCol(int col);
  void A_SColRGB(int r, int g, int b);
  void A_Attr(int att);

  void A_Line(double ax1, double ay1, double ax2, double ay2);
  void A_Line(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2);
  void A_Ten(double ax, double ay);
  void A_Ten(const TJwwEntAttr& at, double ax, double ay);
  void A_Mark(double ax, double ay, double abai, double aang, int acod);
  void A_Mark(const TJwwEntAttr& at, double ax, double ay, double abai, double aang, int acod);
  void A_Circle(double ax, double ay, double ar);
  void A_Circle(const TJwwEntAttr& at, double ax, double ay, double ar);
  void A_Arc(double ax, double ay, double ar, double asa, double aea, double ah, double aka);
  void A_Arc(const TJwwEntAttr& at, double ax, double ay, double ar, double asa, double aea,
             double ah, double aka);
  void A_Text(int ano, double ax1, double ay1, double ax2, double ay2, const std::u16string& am);
  void A_Text(const TJwwEntAttr& at, int ano, double ax1, double ay1, double ax2, double ay2,
              const std::u16string& am);
  void A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
             double ty2, const std::u16string& m);
  void A_Dim(const TJwwEntAttr& at, double lx1, double ly1, double lx2, double ly2, double tx1,
             double ty1, double tx2, double ty2, const std::u16string& m);
  void A_Solid2(double ax1, double ay1, double ax2, double ay2);
  void A_Solid2(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2);
  void A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3);
  void A_Solid3(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2, double ax3,
                double ay3);
  void A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3, double ax4,
                double ay4);
  void A_Solid4(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2, double ax3,
                double ay3, double ax4, double ay4);
  void A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                int acod);
  void A_SolidC(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, int acod);
  void A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                int acod);
  void A_SolidD(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, int acod);
  void A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                double ari);
  void A_SolidO(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, double ari);
  void A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                double ari);
  void A_SolidG(const TJwwEntAttr& at, double ax, double ay, double ar, double ah, double aka,
                double asa, double ada, double ari);

  // ---- Output buffer and attribute commands ----
  void S_Init();
  void SendMem(const std::u16string& s);
  void S_Comment(const std::u16string& s);
  void S_Area();
  void S_LGrp(int lgrp);
  void S_Lay(int lay);
  void S_Col(int col, int mode);
  void S_Ltp(int ltp, int mode);
  void S_Wid(int wid);
  void S_Mjs(int mjs, double mw, double mh, double md, int col, int mode);
  void S_Mbs(int mbs);
  void S_Font(const std::u16string& fnt);
  void S_PCol(int col, int mode);
  void S_SCol(int col);
  void S_SColRGB(int r, int g, int b);
  void S_Attr(int att);
  void S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5);
  void S_Attr(int at1, int at2, int at3, int at4, int at5);
  // True when saved; on failure `reason` (when given) receives the system's description.
  bool SaveTempFile(const std::u16string& fn, std::u16string* reason = nullptr);
  void StopJwwGaibu();

  // ---- Drawing commands ----
  void S_Line(double x1, double y1, double x2, double y2);
  void S_PLineStart();
  void S_PLineEnd();
  void S_PLineSet(double px1, double py1, double px2, double py2);
  void S_PLineReset();
  void S_PLine();
  void S_Ten(double x, double y);
  void S_Mark(double x, double y, double bai, double ang, int cod);
  void S_Circle(double x, double y, double r);
  void S_Arc(double x, double y, double r, double sa, double ea, double h, double ka);
  void S_Text(int no, double x1, double y1, double x2, double y2, const std::u16string& m);
  void S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
             double ty2, const std::u16string& m);
  void S_Solid2(double x1, double y1, double x2, double y2);
  void S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3);
  void S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                double y4);
  void S_SolidC(double x, double y, double r, double h, double ka, double sa, double da, int cod);
  void S_SolidD(double x, double y, double r, double h, double ka, double sa, double da, int cod);
  void S_SolidO(double x, double y, double r, double h, double ka, double sa, double da, double ri);
  void S_SolidG(double x, double y, double r, double h, double ka, double sa, double da, double ri);

  // ---- Entity re-emission ----
  void S_EntAll(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8);
  void S_EntAllp(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8);
  void S_EntLine(int i, int a1, int a2, int a3, int a4, int a5);
  void S_EntLine(int i, int j, int& cn, int a1, int a2, int a3, int a4, int a5);
  void S_EntCircle(int i, int a1, int a2, int a3, int a4, int a5);
  void S_EntArc(int i, int a1, int a2, int a3, int a4, int a5);
  void S_EntTen(int i, int a1, int a2, int a3, int a5);
  void S_EntMark(int i, int a1, int a2, int a3, int a5);
  void S_EntText(int i, int a1, int a2, int a3, int a4);
  void S_EntDim(int i, int a1, int a2, int a3, int a4, int a5, int a6, int a7);
  void S_EntSolid2(int i, int a1, int a2, int a3, int a4, int a5);
  void S_EntSolid3(int i, int a1, int a2, int a3, int a4);
  void S_EntSolid4(int i, int a1, int a2, int a3, int a4);
  void S_EntSolidC(int i, int a1, int a2, int a3, int a4);
  void S_EntSolidD(int i, int a1, int a2, int a3, int a4, int a5);
  void S_EntSolidO(int i, int a1, int a2, int a3, int a4);
  void S_EntSolidG(int i, int a1, int a2, int a3, int a4);

  // The Esc poll of the re-emission loops; tests replace it.
  bool (*EscPoll)() = EscapePressed;

  // ---- Environment from the host ----
  bool MojiCode = false;
  double Jikukaku = 0;
  std::u16string ZumenFile;
  double LGrpScale[16] = {};
  double ZumenXsize = 0, ZumenYsize = 0;
  TJwwMojisyu Mojisyu[11];  // indexed 1 to 10
  int RGB[357] = {};        // indexed 1 to 356 as the "hrgb" record counts them
  bool Zusun = false;
  double AreaX1 = 0, AreaY1 = 0, AreaX2 = 0, AreaY2 = 0;
  int CurLGrp = 0, CurLay = 0, CurCol = 0, CurLtp = 0, CurWid = 0, CurMjs = 0;
  double CurMjsW = 0, CurMjsH = 0, CurMjsD = 0;
  int CurMjsC = 0;
  std::u16string CurFont;

  // ---- Indicated points ----
  std::vector<TJwwIndPoint> IPoints;  // 100 elements, 1 to 99 used
  int IPointN = 0;

  bool WidF = false;

  // ---- Layer tables ----
  std::vector<int> LGrpStat;             // 16
  std::vector<std::u16string> LGrpName;  // 16
  std::vector<int> LayStat;              // 256, group * 16 + layer
  std::vector<std::u16string> LayName;   // 256

  // ---- Entity index and lists ----
  int EntN = 0;
  std::vector<TJwwEntNo> EntNo;
  int EntLineN = 0;
  std::vector<TJwwEntLine> EntLine;
  int EntCircN = 0;
  std::vector<TJwwEntCircle> EntCirc;
  int EntArcN = 0;
  std::vector<TJwwEntArc> EntArc;
  int EntTextN = 0;
  std::vector<TJwwEntText> EntText;
  int EntPntN = 0;
  std::vector<TJwwEntPnt> EntPnt;
  int EntMarkN = 0;
  std::vector<TJwwEntMark> EntMark;
  int EntDimN = 0;
  std::vector<TJwwEntDim> EntDim;
  int EntBlkN = 0;
  std::vector<TJwwEntBlk> EntBlk;
  int EntSld2N = 0;
  std::vector<TJwwEntSld2> EntSld2;
  int EntSld3N = 0;
  std::vector<TJwwEntSld3> EntSld3;
  int EntSld4N = 0;
  std::vector<TJwwEntSld4> EntSld4;
  int EntSldCN = 0;
  std::vector<TJwwEntSldC> EntSldC;
  int EntSldEN = 0;
  std::vector<TJwwEntSldC> EntSldE;
  int EntSldON = 0;
  std::vector<TJwwEntSldD> EntSldO;
  int EntSldGN = 0;
  std::vector<TJwwEntSldD> EntSldG;
  TJwwEntLine EntSunLine;

  // ---- Writer state ----
  int t_MemN = 0;
  std::vector<std::u16string> t_Mem;
  int t_PLineN = 0;
  std::vector<TJwwPLine> t_PLine;
  int aCol = 0, aSCol = 0;

 private:
  friend struct TJGdataProbe;  // tests inspect the attribute state
  friend struct TTempReader;   // the exchange-file reader applies records to the w_ state

  // Appends an entity of kind yn to `list` (index entry, count, growth, attribute from the w_
  // state) and returns the new element.
  template <typename T>
  T& AddEnt(int yn, std::vector<T>& list, int& count);
  // Clears the one-entity attribute state after an entity record.
  void ResetAfterEntity(bool plainLine);
  // A new text's kind of base point, text type with its sizes and colour, and font: the pending
  // ones of the w_ state.
  void SetPendingTextType(TJwwEntText& t) const;
  // The free text size of the host's current text type (CurMjsW, CurMjsH, CurMjsD, CurMjsC),
  // and the one in force for the next text (w_MjsW, w_MjsH, w_MjsD, w_MjsC).
  void SetCurFreeSize(const TJwwMojisyu& size);
  void SetFreeSize(const TJwwMojisyu& size);
  TJwwMojisyu FreeSize() const { return {w_MjsW, w_MjsH, w_MjsD, w_MjsC}; }

  bool w_FlgLGrp = true, w_FlgLay = true, w_FlgCol = true, w_FlgLtp = true, w_FlgWid = true,
       w_FlgMjs = true, w_FlgMbs = true, w_FlgFont = true, w_FlgPCol = true, w_FlgSCol = true;
  int w_IPNo = 0, w_LGrp = 0, w_Lay = 0, w_Col = 1, w_Ltp = 1, w_Wid = 0;
  int w_Mjs = 1;
  double w_MjsW = 2, w_MjsH = 2, w_MjsD = 0;
  int w_MjsC = 1;
  int w_Mbs = 0;
  std::u16string w_Font;
  int w_Attr = 0;
  int w_CrvNo = 0;
  bool w_CrvFl = false;
  bool w_DimFl = false;
  int w_PtCol = 1;
  int w_SlCol = 0;
};

template <typename T>
T& TJGdata::AddEnt(int yn, std::vector<T>& list, int& count) {
  SetEntNo(yn, count);
  ++count;
  GrowList(list, count);
  T& e = list[static_cast<size_t>(count) - 1];
  e = T{};
  SetEntAttr(e.att);
  return e;
}
