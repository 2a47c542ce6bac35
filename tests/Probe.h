// Test access to the exchange object's private attribute state.
#pragma once

#include "exchange/JwwGaibu.h"

// Hands out mutable references to the pending attribute fields of one TJGdata, so a test can set a
// value without a setter or read it back after a builder has run. This compiles only while TJGdata
// grants the struct access to its private members. The probe keeps no values of its own, so a
// temporary around the object serves for a single expression.
struct TJGdataProbe {
  explicit TJGdataProbe(TJGdata& g) : g_(g) {}
  bool& FlgLGrp() { return g_.w_FlgLGrp; }
  bool& FlgLay() { return g_.w_FlgLay; }
  bool& FlgCol() { return g_.w_FlgCol; }
  bool& FlgLtp() { return g_.w_FlgLtp; }
  bool& FlgWid() { return g_.w_FlgWid; }
  bool& FlgMjs() { return g_.w_FlgMjs; }
  bool& FlgMbs() { return g_.w_FlgMbs; }
  bool& FlgFont() { return g_.w_FlgFont; }
  bool& FlgPCol() { return g_.w_FlgPCol; }
  bool& FlgSCol() { return g_.w_FlgSCol; }
  int& IPNo() { return g_.w_IPNo; }
  int& LGrp() { return g_.w_LGrp; }
  int& Lay() { return g_.w_Lay; }
  int& Col() { return g_.w_Col; }
  int& Ltp() { return g_.w_Ltp; }
  int& Wid() { return g_.w_Wid; }
  int& Mjs() { return g_.w_Mjs; }
  double& MjsW() { return g_.w_MjsW; }
  double& MjsH() { return g_.w_MjsH; }
  double& MjsD() { return g_.w_MjsD; }
  int& MjsC() { return g_.w_MjsC; }
  int& Mbs() { return g_.w_Mbs; }
  std::u16string& Font() { return g_.w_Font; }
  int& Attr() { return g_.w_Attr; }
  int& CrvNo() { return g_.w_CrvNo; }
  bool& CrvFl() { return g_.w_CrvFl; }
  bool& DimFl() { return g_.w_DimFl; }
  int& PtCol() { return g_.w_PtCol; }
  int& SlCol() { return g_.w_SlCol; }

 private:
  // Held by reference, so the object must outlive the probe.
  TJGdata& g_;
};
