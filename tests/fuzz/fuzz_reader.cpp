// Fuzz target: the exchange reader on arbitrary bytes, decoded and split exactly as a real
// JWC_TEMP.TXT is (DecodeText, ForEachLine, ReadTempLine), then every entity read is written back
// through both re-emission operations.
//
// Besides crashes and sanitizer reports, the model must stay consistent: no count may exceed its
// list, and every entry of the entity index must name an element that exists, because the
// re-emission and the generator index the lists through it without further checks.
//
// The file is also read as OpenTempFile reads it, block by block, in blocks of 1 to 64 bytes
// chosen by the input: the model must be the same to the last bit whatever the block size.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "exchange/JwwGaibu.h"
#include "exchange/read_ModelDump.h"
#include "helpers/platform/Platform.h"

namespace {

bool NoEscape() {
  return false;
}

template <typename T>
void CheckList(int count, const std::vector<T>& list) {
  if (count < 0 || static_cast<size_t>(count) > list.size()) std::abort();
}

int CountOf(const TJGdata& g, int kind) {
  switch (kind) {
    case kLine:
      return g.EntLineN;
    case kCircle:
      return g.EntCircN;
    case kArc:
      return g.EntArcN;
    case kText:
      return g.EntTextN;
    case kPoint:
      return g.EntPntN;
    case kMark:
      return g.EntMarkN;
    case kDim:
      return g.EntDimN;
    case kBlock:
      return g.EntBlkN;
    case kSolid2:
      return g.EntSld2N;
    case kSolid3:
      return g.EntSld3N;
    case kSolid4:
      return g.EntSld4N;
    case kSolidC:
      return g.EntSldCN;
    case kSolidE:
      return g.EntSldEN;
    case kSolidO:
      return g.EntSldON;
    case kSolidG:
      return g.EntSldGN;
    default:
      return -1;
  }
}

void CheckModel(const TJGdata& g) {
  CheckList(g.EntN, g.EntNo);
  CheckList(g.EntLineN, g.EntLine);
  CheckList(g.EntCircN, g.EntCirc);
  CheckList(g.EntArcN, g.EntArc);
  CheckList(g.EntTextN, g.EntText);
  CheckList(g.EntPntN, g.EntPnt);
  CheckList(g.EntMarkN, g.EntMark);
  CheckList(g.EntDimN, g.EntDim);
  CheckList(g.EntBlkN, g.EntBlk);
  CheckList(g.EntSld2N, g.EntSld2);
  CheckList(g.EntSld3N, g.EntSld3);
  CheckList(g.EntSld4N, g.EntSld4);
  CheckList(g.EntSldCN, g.EntSldC);
  CheckList(g.EntSldEN, g.EntSldE);
  CheckList(g.EntSldON, g.EntSldO);
  CheckList(g.EntSldGN, g.EntSldG);
  for (int k = 0; k < g.EntN; ++k) {
    const TJwwEntNo& e = g.EntNo[static_cast<size_t>(k)];
    if (e.no < 0 || e.no >= CountOf(g, e.yn)) std::abort();
  }
}

// The model read in blocks of `size` bytes, decoded and split as they come.
std::string StreamedModel(std::string_view bytes, size_t size) {
  TJGdata g;
  TLineReader reader([&g](std::u16string_view line) { g.ReadTempLine(line); });
  for (size_t at = 0; at < bytes.size(); at += size) reader.Feed(bytes.substr(at, size));
  reader.Finish();
  g.MojiCode = reader.Encoding() == TTextEncoding::Utf8;
  return TModelDump::Of(g);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TJGdata g;
  g.EscPoll = NoEscape;
  TTextEncoding encoding;
  const std::u16string text = DecodeText(bytes, encoding);
  g.MojiCode = encoding == TTextEncoding::Utf8;
  ForEachLine(text, [&g](std::u16string_view line) { g.ReadTempLine(line); });
  CheckModel(g);
  const std::string whole = TModelDump::Of(g);
  const size_t block = 1 + (size * 7 + (size > 0 ? data[size / 2] : 0)) % 64;
  if (StreamedModel(bytes, block) != whole) std::abort();

  g.S_Init();
  g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  g.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  CheckList(g.t_MemN, g.t_Mem);
  return 0;
}
