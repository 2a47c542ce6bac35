// Every value that reading leaves in the exchange object, one line each, so that two reads can be
// compared to the last bit: numbers by their binary representation, texts by their code units,
// each list up to its count together with the length of its array, and the private attribute
// state. Shared by the reader tests and the fuzz target of the reader.
#pragma once

#include <bit>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Probe.h"
#include "exchange/JwwGaibu.h"

class TModelDump {
 public:
  // The dump of `g`; the object is only read (the probe needs a non-const reference).
  static std::string Of(const TJGdata& g) {
    TModelDump d;
    d.text_.reserve(1 << 16);
    d.Model(const_cast<TJGdata&>(g));
    return d.text_;
  }

  // The first line in which two dumps differ, or an empty text when they are the same.
  static std::string FirstDifference(const std::string& a, const std::string& b) {
    size_t start = 0;
    for (;;) {
      const size_t endA = a.find('\n', start), endB = b.find('\n', start);
      const std::string_view lineA = std::string_view(a).substr(start, endA - start);
      const std::string_view lineB = std::string_view(b).substr(start, endB - start);
      if (lineA != lineB) return std::string(lineA) + " | " + std::string(lineB);
      if (endA == std::string::npos || endB == std::string::npos) {
        return endA == endB ? std::string() : "one dump ends earlier";
      }
      start = endA + 1;
    }
  }

 private:
  // Numbers go in as their digits (doubles as the hexadecimal digits of their bits), written with
  // to_chars: a dump is made for every input of the reader's fuzz target.
  template <typename T>
  void Number(T v, int base) {
    char buf[24];
    text_.append(buf, std::to_chars(buf, buf + sizeof buf, v, base).ptr);
  }
  void Name(const char* name) {
    if (list_ != nullptr) {
      text_ += list_;
      text_ += '[';
      Number(element_, 10);
      text_ += "].";
    }
    text_ += name;
    text_ += '=';
  }
  void Put(const char* name, double v) {
    Name(name);
    Number(std::bit_cast<uint64_t>(v), 16);
    text_ += '\n';
  }
  void Put(const char* name, int v) {
    Name(name);
    Number(v, 10);
    text_ += '\n';
  }
  void Put(const char* name, bool v) {
    Name(name);
    text_ += v ? "true\n" : "false\n";
  }
  void Put(const char* name, std::u16string_view v) {
    Name(name);
    for (const char16_t c : v) {
      Number(static_cast<unsigned>(c), 10);
      text_ += ',';
    }
    text_ += '\n';
  }

  void Put(const TJwwEntAttr& a) {
    for (int v : {a.IPNo, a.LGrp, a.Lay, a.Col, a.Ltp, a.Wid, a.Attr}) Put("att", v);
  }
  void Put(const TJwwEntLine& e) {
    Put(e.att);
    Put("CrvNo", e.CrvNo);
    for (double v : {e.x1, e.y1, e.x2, e.y2}) Put("xy", v);
  }
  void Put(const TJwwEntCircle& e) {
    Put(e.att);
    for (double v : {e.cx, e.cy, e.cr}) Put("c", v);
  }
  void Put(const TJwwEntArc& e) {
    Put(e.att);
    for (double v : {e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka}) Put("c", v);
  }
  void Put(const TJwwEntText& e) {
    Put(e.att);
    for (int v : {e.no, e.cc, e.cn}) Put("n", v);
    for (double v : {e.mw, e.mh, e.md, e.x1, e.y1, e.x2, e.y2}) Put("v", v);
    Put("fo", e.fo);
    Put("st", e.st);
  }
  void Put(const TJwwEntPnt& e) {
    Put(e.att);
    for (double v : {e.px, e.py}) Put("p", v);
  }
  void Put(const TJwwEntMark& e) {
    Put(e.att);
    for (double v : {e.px, e.py, e.bai, e.ang}) Put("v", v);
    Put("cod", e.cod);
  }
  void Put(const TJwwEntDim& e) {
    Put(e.att);
    Put(e.lin);
    Put(e.txt);
  }
  void Put(const TJwwEntBlk& e) {
    Put(e.att);
    for (double v : {e.px, e.py}) Put("p", v);
    Put("nam", e.nam);
  }
  void Put(const TJwwEntSld2& e) {
    Put(e.att);
    Put("Color", e.Color);
    for (double v : {e.x1, e.y1, e.x2, e.y2}) Put("xy", v);
  }
  void Put(const TJwwEntSld3& e) {
    Put(e.att);
    Put("Color", e.Color);
    for (double v : {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3}) Put("xy", v);
  }
  void Put(const TJwwEntSld4& e) {
    Put(e.att);
    Put("Color", e.Color);
    for (double v : {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4}) Put("xy", v);
  }
  void Put(const TJwwEntSldC& e) {
    Put(e.att);
    Put("Color", e.Color);
    for (double v : {e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da}) Put("v", v);
    Put("fl", e.fl);
  }
  void Put(const TJwwEntSldD& e) {
    Put(e.att);
    Put("Color", e.Color);
    for (double v : {e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri}) Put("v", v);
  }
  void Put(const TJwwEntNo& e) {
    Put("yn", e.yn);
    Put("no", e.no);
  }
  void Put(const TJwwIndPoint& p) {
    Put("flg", p.flg);
    for (double v : {p.x, p.y}) Put("xy", v);
    Put("sta", p.sta);
  }
  void Put(const TJwwMojisyu& m) {
    for (double v : {m.mw, m.mh, m.md}) Put("m", v);
    Put("col", m.col);
  }

  // A list up to its count, and the length of its array (the growth rule fixes it).
  template <typename T>
  void List(const char* name, int count, const std::vector<T>& list) {
    Put(name, count);
    Put("size", static_cast<int>(list.size()));
    list_ = name;
    for (element_ = 0; element_ < count && static_cast<size_t>(element_) < list.size();
         ++element_) {
      Put(list[static_cast<size_t>(element_)]);
    }
    list_ = nullptr;
  }
  template <typename T>
  void Table(const char* name, const std::vector<T>& table) {
    List(name, static_cast<int>(table.size()), table);
  }

  void Model(TJGdata& g) {
    Put("MojiCode", g.MojiCode);
    Put("Jikukaku", g.Jikukaku);
    Put("ZumenFile", g.ZumenFile);
    for (double v : g.LGrpScale) Put("LGrpScale", v);
    Put("ZumenXsize", g.ZumenXsize);
    Put("ZumenYsize", g.ZumenYsize);
    for (const TJwwMojisyu& m : g.Mojisyu) Put(m);
    for (int v : g.RGB) Put("RGB", v);
    Put("Zusun", g.Zusun);
    for (double v : {g.AreaX1, g.AreaY1, g.AreaX2, g.AreaY2}) Put("Area", v);
    for (int v : {g.CurLGrp, g.CurLay, g.CurCol, g.CurLtp, g.CurWid, g.CurMjs, g.CurMjsC})
      Put("Cur", v);
    for (double v : {g.CurMjsW, g.CurMjsH, g.CurMjsD}) Put("CurMjs", v);
    Put("CurFont", g.CurFont);
    Table("IPoints", g.IPoints);
    Put("IPointN", g.IPointN);
    Put("WidF", g.WidF);
    for (int v : g.LGrpStat) Put("LGrpStat", v);
    for (const std::u16string& v : g.LGrpName) Put("LGrpName", v);
    for (int v : g.LayStat) Put("LayStat", v);
    for (const std::u16string& v : g.LayName) Put("LayName", v);

    List("EntNo", g.EntN, g.EntNo);
    List("EntLine", g.EntLineN, g.EntLine);
    List("EntCirc", g.EntCircN, g.EntCirc);
    List("EntArc", g.EntArcN, g.EntArc);
    List("EntText", g.EntTextN, g.EntText);
    List("EntPnt", g.EntPntN, g.EntPnt);
    List("EntMark", g.EntMarkN, g.EntMark);
    List("EntDim", g.EntDimN, g.EntDim);
    List("EntBlk", g.EntBlkN, g.EntBlk);
    List("EntSld2", g.EntSld2N, g.EntSld2);
    List("EntSld3", g.EntSld3N, g.EntSld3);
    List("EntSld4", g.EntSld4N, g.EntSld4);
    List("EntSldC", g.EntSldCN, g.EntSldC);
    List("EntSldE", g.EntSldEN, g.EntSldE);
    List("EntSldO", g.EntSldON, g.EntSldO);
    List("EntSldG", g.EntSldGN, g.EntSldG);
    Put(g.EntSunLine);
    Put("t_MemN", g.t_MemN);
    Put("t_PLineN", g.t_PLineN);
    Put("aCol", g.aCol);
    Put("aSCol", g.aSCol);

    TJGdataProbe w(g);
    for (bool v : {w.FlgLGrp(), w.FlgLay(), w.FlgCol(), w.FlgLtp(), w.FlgWid(), w.FlgMjs(),
                   w.FlgMbs(), w.FlgFont(), w.FlgPCol(), w.FlgSCol(), w.CrvFl(), w.DimFl()})
      Put("w_Flg", v);
    for (int v : {w.IPNo(), w.LGrp(), w.Lay(), w.Col(), w.Ltp(), w.Wid(), w.Mjs(), w.MjsC(),
                  w.Mbs(), w.Attr(), w.CrvNo(), w.PtCol(), w.SlCol()})
      Put("w_", v);
    for (double v : {w.MjsW(), w.MjsH(), w.MjsD()}) Put("w_Mjs", v);
    Put("w_Font", w.Font());
  }

  std::string text_;
  const char* list_ = nullptr;  // the list whose element `element_` is being dumped
  int element_ = 0;
};
