// Reading the exchange file: the file itself, the dispatch of a line to its record, and the
// records that describe the environment, the layers, the attributes in force and the indicated
// points. Entity and grouping records are in ReadEntities.cpp.
#include <iterator>
#include <string_view>
#include <type_traits>
#include <vector>

#include "../helpers/platform/Platform.h"
#include "JwwGaibu.h"
#include "LineFields.h"
#include "TempReader.h"

namespace {

// The host's current value of an attribute is the one of the first record of its kind; `first`
// is still set until that record has been read.
void TakeFirst(bool& first, int& current, int value) {
  if (first) {
    current = value;
    first = false;
  }
}

using R = TTempReader;

// How a record's keyword is matched against field 0.
enum class TForm { Contains, Equals, Starts, Any };

struct TRecordTest {
  std::u16string_view key;
  TForm form;
  int minN, maxN;
  TTempReader::Record apply;
};

constexpr int kAnyN = TLineFields::kMaxFields;

// Tried in this order; the first row whose keyword and field count match takes the line. The
// order settles overlapping keywords ("lgn" before "lg", "cn$" before "cn") and lets a record
// with the wrong field count fall through to later rows, down to the plain line at the end.
const TRecordTest kRecordTests[] = {
    {u"file=", TForm::Contains, 1, kAnyN, R::FileName},
    {u"hk", TForm::Equals, 2, kAnyN, R::AxisAngle},
    {u"hs", TForm::Equals, 17, kAnyN, R::Scales},
    {u"hzs", TForm::Equals, 3, kAnyN, R::SheetSize},
    {u"hcw", TForm::Equals, 11, kAnyN, R::TextWidths},
    {u"hch", TForm::Equals, 11, kAnyN, R::TextHeights},
    {u"hcd", TForm::Equals, 11, kAnyN, R::TextSpacings},
    {u"hcc", TForm::Equals, 11, kAnyN, R::TextColours},
    {u"bz", TForm::Equals, 1, kAnyN, R::Zusun},
    {u"hn", TForm::Equals, 5, kAnyN, R::Area},
    {u"hrgb", TForm::Equals, 9, kAnyN, R::Colours},
    {u"lgn", TForm::Starts, 1, kAnyN, R::LayerGroupName},
    {u"lyn", TForm::Starts, 1, kAnyN, R::LayerName},
    {u"lg", TForm::Starts, 1, kAnyN, R::LayerGroup},
    {u"ly", TForm::Starts, 1, kAnyN, R::Layer},
    {u"lc", TForm::Starts, 1, kAnyN, R::Colour},
    {u"lt", TForm::Starts, 1, kAnyN, R::LineType},
    {u"lw", TForm::Starts, 1, kAnyN, R::LineWidth},
    {u"cn$", TForm::Starts, 1, kAnyN, R::Font},
    {u"cn", TForm::Starts, 1, kAnyN, R::TextType},
    {u"cc", TForm::Starts, 1, kAnyN, R::TextBase},
    {u"z1", TForm::Equals, 1, kAnyN, R::AttrBit},
    {u"z2", TForm::Equals, 1, kAnyN, R::AttrBit},
    {u"z3", TForm::Equals, 1, kAnyN, R::AttrBit},
    {u"z4", TForm::Equals, 1, kAnyN, R::AttrBit},
    {u"z5", TForm::Equals, 1, kAnyN, R::AttrBit},
    {u"pn", TForm::Starts, 1, kAnyN, R::PointColour},
    {u"pl", TForm::Equals, 1, kAnyN, R::PolylineStart},
    {u"msg", TForm::Equals, 1, kAnyN, R::DimensionStart},
    {u"#", TForm::Equals, 1, kAnyN, R::GroupEnd},
    {u"hp", TForm::Starts, 3, kAnyN, R::IndicatedPoint},
    {u"hhp", TForm::Starts, 1, kAnyN, R::PointTie},
    {u"ci", TForm::Equals, 4, 4, R::Circle},
    {u"ci", TForm::Equals, 8, kAnyN, R::Arc},
    {u"ch", TForm::Equals, 6, kAnyN, R::Text},
    {u"cv", TForm::Equals, 6, kAnyN, R::Text},
    {u"cs", TForm::Equals, 6, kAnyN, R::Text},
    {u"cr", TForm::Equals, 6, kAnyN, R::Text},
    {u"co", TForm::Equals, 6, kAnyN, R::Text},
    {u"cp", TForm::Equals, 6, kAnyN, R::Text},
    {u"ct", TForm::Equals, 6, kAnyN, R::Text},
    {u"ck", TForm::Equals, 6, kAnyN, R::Text},
    {u"cz", TForm::Equals, 6, kAnyN, R::Text},
    {u"c2", TForm::Equals, 6, kAnyN, R::Text},
    {u"pt", TForm::Equals, 3, 3, R::Point},
    {u"pt", TForm::Equals, 6, kAnyN, R::Mark},
    {u"BL", TForm::Equals, 4, kAnyN, R::Block},
    {u"sl", TForm::Equals, 5, 5, R::Solid2},
    {u"sl", TForm::Equals, 7, 7, R::Solid3},
    {u"sl", TForm::Equals, 9, kAnyN, R::Solid4},
    {u"sc", TForm::Equals, 9, kAnyN, R::SolidC},
    {u"se", TForm::Equals, 9, kAnyN, R::SolidE},
    {u"so", TForm::Equals, 9, kAnyN, R::SolidO},
    {u"sg", TForm::Equals, 9, kAnyN, R::SolidG},
    {u"", TForm::Any, 4, 4, R::PlainLine},
};

bool KeywordMatches(const TRecordTest& t, std::u16string_view f0) {
  switch (t.form) {
    case TForm::Contains:
      return f0.find(t.key) != std::u16string_view::npos;
    case TForm::Equals:
      return f0 == t.key;
    case TForm::Starts:
      return f0.starts_with(t.key);
    case TForm::Any:
      return true;
  }
  return false;
}

// Layer group or layer: the one code unit after the keyword read as a hexadecimal digit.
int LayerNumber(std::u16string_view f0, size_t keyLen) {
  const char16_t hex[2] = {u'$', f0.size() > keyLen ? f0[keyLen] : u'\0'};
  const int n = TextToInt(std::u16string_view(hex, f0.size() > keyLen ? 2 : 1));
  return n >= 0 && n <= 15 ? n : 0;
}

// The decimal value that follows the keyword in field 0 ("lc12" gives 12).
int ValueAfter(const TLineFields& f, size_t keyLen) {
  return TextToInt(f[0].substr(keyLen));
}

// A name record: the rest of field 0 after the keyword, then every further field after one blank.
std::u16string JoinedName(const TLineFields& f) {
  std::u16string name(f[0].substr(3));
  for (int k = 1; k < f.N(); ++k) {
    name += u' ';
    name += f[k];
  }
  return name;
}

}  // namespace

bool TJGdata::OpenTempFile(const std::u16string& fn) {
  MojiCode = false;
  if (!FileExistsSafe(fn)) return false;
  // Each line is applied as soon as its block has been read and decoded, so the file is never
  // held whole.
  TTextEncoding encoding = TTextEncoding::Ansi;
  bool applied = false;
  const bool read =
      ReadTextLines(TextToPath(fn), encoding, [this, &applied](std::u16string_view line) {
        applied = true;
        ReadTempLine(line);
      });
  if (!read) {
    // A file that cannot be read to its end leaves the model as Create made it, also when its
    // first lines had already been applied.
    if (applied) DataInit();
    return false;
  }
  MojiCode = encoding == TTextEncoding::Utf8;
  return false;
}

void TJGdata::ReadTempLine(std::u16string_view line) {
  // One buffer per thread, reused for every line, so that reading allocates nothing per line.
  thread_local TLineFields fields;
  fields.Split(line);
  if (fields.Empty()) return;
  TTempReader::Apply(*this, fields);
}

namespace {

// For each first code unit of field 0 (ASCII; 128 for any other or none), the rows of
// kRecordTests that can take the line, in table order: the rows whose keyword begins with that
// unit plus the rows that do not look at the beginning ("contains" and the plain line). Most
// lines then meet two or three rows instead of every one.
struct TRowIndex {
  static constexpr size_t kOther = 128;
  std::vector<unsigned char> rows[kOther + 1];

  TRowIndex() {
    for (size_t r = 0; r < std::size(kRecordTests); ++r) {
      const TRecordTest& t = kRecordTests[r];
      const bool anyStart = t.form == TForm::Contains || t.form == TForm::Any;
      for (size_t c = 0; c <= kOther; ++c) {
        if (anyStart || (c < kOther && t.key[0] == c)) {
          rows[c].push_back(static_cast<unsigned char>(r));
        }
      }
    }
  }
  const std::vector<unsigned char>& For(std::u16string_view f0) const {
    return rows[f0.empty() || f0[0] >= kOther ? kOther : f0[0]];
  }
};

}  // namespace

void TTempReader::Apply(TJGdata& g, const TLineFields& f) {
  static const TRowIndex index;
  const std::u16string_view f0 = f[0];
  for (unsigned char r : index.For(f0)) {
    const TRecordTest& t = kRecordTests[r];
    if (f.N() >= t.minN && f.N() <= t.maxN && KeywordMatches(t, f0)) {
      t.apply(g, f);
      return;
    }
  }
}

// ---- Environment ----

void TTempReader::FileName(TJGdata& g, const TLineFields& f) {
  g.ZumenFile = TextFrom(f[0], 5);
}

void TTempReader::AxisAngle(TJGdata& g, const TLineFields& f) {
  g.Jikukaku = f.F(1);
}

void TTempReader::Scales(TJGdata& g, const TLineFields& f) {
  for (int k = 0; k < 16; ++k) g.LGrpScale[k] = f.F(k + 1);
}

void TTempReader::SheetSize(TJGdata& g, const TLineFields& f) {
  g.ZumenXsize = f.F(1);
  g.ZumenYsize = f.F(2);
}

void TTempReader::TextWidths(TJGdata& g, const TLineFields& f) {
  for (int k = 1; k <= 10; ++k) g.Mojisyu[k].mw = f.F(k);
}

void TTempReader::TextHeights(TJGdata& g, const TLineFields& f) {
  for (int k = 1; k <= 10; ++k) g.Mojisyu[k].mh = f.F(k);
}

void TTempReader::TextSpacings(TJGdata& g, const TLineFields& f) {
  for (int k = 1; k <= 10; ++k) g.Mojisyu[k].md = f.F(k);
}

void TTempReader::TextColours(TJGdata& g, const TLineFields& f) {
  for (int k = 1; k <= 10; ++k) g.Mojisyu[k].col = f.I(k);
}

void TTempReader::Zusun(TJGdata& g, const TLineFields&) {
  g.Zusun = true;
}

void TTempReader::Area(TJGdata& g, const TLineFields& f) {
  g.AreaX1 = f.F(1);
  g.AreaY1 = f.F(2);
  g.AreaX2 = f.F(3);
  g.AreaY2 = f.F(4);
}

void TTempReader::Colours(TJGdata& g, const TLineFields& f) {
  // RGB holds 356 values, element k for the k-th value; further values are ignored.
  constexpr int kMaxColours = static_cast<int>(std::extent_v<decltype(TJGdata::RGB)>) - 1;
  for (int k = 1; k < f.N() && k <= kMaxColours; ++k) g.RGB[k] = f.I(k);
}

// ---- Layers ----

void TTempReader::LayerGroupName(TJGdata& g, const TLineFields& f) {
  g.LGrpName[static_cast<size_t>(g.w_LGrp)] = JoinedName(f);
}

void TTempReader::LayerName(TJGdata& g, const TLineFields& f) {
  g.LayName[static_cast<size_t>(g.w_LGrp * 16 + g.w_Lay)] = JoinedName(f);
}

void TTempReader::LayerGroup(TJGdata& g, const TLineFields& f) {
  const int n = LayerNumber(f[0], 2);
  TakeFirst(g.w_FlgLGrp, g.CurLGrp, n);
  g.w_LGrp = n;
  if (f.N() >= 2) g.LGrpStat[static_cast<size_t>(g.w_LGrp)] = f.I(1);
  g.w_CrvFl = false;
}

void TTempReader::Layer(TJGdata& g, const TLineFields& f) {
  const int n = LayerNumber(f[0], 2);
  TakeFirst(g.w_FlgLay, g.CurLay, n);
  g.w_Lay = n;
  if (f.N() >= 2) g.LayStat[static_cast<size_t>(g.w_LGrp * 16 + g.w_Lay)] = f.I(1);
  g.w_CrvFl = false;
}

// ---- Attributes ----

void TTempReader::Colour(TJGdata& g, const TLineFields& f) {
  const int v = ValueAfter(f, 2);
  TakeFirst(g.w_FlgCol, g.CurCol, v);
  g.w_Col = v;
  // Colour 10 carries the colour value that solids use.
  if (v == 10 && f.N() >= 2) g.w_SlCol = f.I(1);
  g.w_CrvFl = false;
}

void TTempReader::LineType(TJGdata& g, const TLineFields& f) {
  const int v = ValueAfter(f, 2);
  TakeFirst(g.w_FlgLtp, g.CurLtp, v);
  g.w_Ltp = v;
  g.w_CrvFl = false;
}

void TTempReader::LineWidth(TJGdata& g, const TLineFields& f) {
  const int v = ValueAfter(f, 2);
  TakeFirst(g.w_FlgWid, g.CurWid, v);
  g.w_Wid = v;
  g.WidF = true;
  g.w_CrvFl = false;
}

void TTempReader::Font(TJGdata& g, const TLineFields& f) {
  const std::u16string_view name = f[0].substr(3);
  if (g.CurFont.empty()) g.CurFont = name;
  g.w_Font = name;
  g.w_CrvFl = false;
}

void TTempReader::TextType(TJGdata& g, const TLineFields& f) {
  const int v = ValueAfter(f, 2);
  // Type 0 is a free size whose width, height, spacing and colour follow.
  const bool freeSize = v == 0 && f.N() >= 5;
  const TJwwMojisyu size{f.F(1), f.F(2), f.F(3), f.I(4)};
  if (g.w_FlgMjs) {
    g.CurMjs = v;
    if (freeSize) g.SetCurFreeSize(size);
    g.w_FlgMjs = false;
  }
  g.w_Mjs = v;
  if (freeSize) g.SetFreeSize(size);
  g.w_CrvFl = false;
}

void TTempReader::TextBase(TJGdata& g, const TLineFields& f) {
  const int v = TextToInt(f[0].substr(2, 1));
  g.w_Mbs = v >= 0 && v <= 8 ? v : 0;
  g.w_CrvFl = false;
}

void TTempReader::AttrBit(TJGdata& g, const TLineFields& f) {
  // "z1" ... "z5" set bits 1, 2, 4, 8, 16 for the next entity only.
  g.w_Attr |= 1 << (f[0][1] - u'1');
}

void TTempReader::PointColour(TJGdata& g, const TLineFields& f) {
  g.w_PtCol = ValueAfter(f, 2);
  g.w_CrvFl = false;
}

// ---- Indicated points ----

void TTempReader::IndicatedPoint(TJGdata& g, const TLineFields& f) {
  // "hp" + number + optional kind suffix; each suffix found overrides the ones before it, so
  // "hp2-ln" leaves the number text "2-".
  static constexpr std::u16string_view kSuffixes[] = {u"-", u"ln", u"ci", u"ch"};
  const std::u16string_view f0 = f[0];
  std::u16string_view number = f0.substr(2);
  int kind = 0;
  for (int k = 0; k < 4; ++k) {
    const size_t p = f0.find(kSuffixes[k]);
    if (p == std::u16string_view::npos) continue;
    number = f0.substr(2, p - 2);  // no suffix can begin inside "hp"
    kind = k + 1;
  }
  const int n = TextToInt(number);
  if (n < 1 || n > 99) return;
  g.IPoints[static_cast<size_t>(n)] = TJwwIndPoint{true, f.F(1), f.F(2), kind};
  ++g.IPointN;
}

void TTempReader::PointTie(TJGdata& g, const TLineFields& f) {
  static constexpr std::u16string_view kSuffixes[] = {u"ln", u"ci", u"ch"};
  const std::u16string_view f0 = f[0];
  size_t len = f0.size();
  for (std::u16string_view s : kSuffixes) {
    const size_t p = f0.find(s);
    if (p != std::u16string_view::npos && p >= 3) len = p - 3;
  }
  g.w_IPNo = TextToInt(f0.substr(3, len));
}
