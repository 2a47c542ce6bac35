// The records of the exchange file, one routine each, applied by TJGdata::ReadTempLine to the
// model in file order. Read.cpp holds the dispatch and the environment, layer, attribute and
// indicated-point records; ReadEntities.cpp the entity and grouping records.
#pragma once

#include "JwwGaibu.h"
#include "LineFields.h"

struct TTempReader {
  using Record = void (*)(TJGdata& g, const TLineFields& f);

  // Applies one split line: the first record whose keyword and field count match takes it.
  static void Apply(TJGdata& g, const TLineFields& f);

  // Environment.
  static void FileName(TJGdata& g, const TLineFields& f);
  static void AxisAngle(TJGdata& g, const TLineFields& f);
  static void Scales(TJGdata& g, const TLineFields& f);
  static void SheetSize(TJGdata& g, const TLineFields& f);
  static void TextWidths(TJGdata& g, const TLineFields& f);
  static void TextHeights(TJGdata& g, const TLineFields& f);
  static void TextSpacings(TJGdata& g, const TLineFields& f);
  static void TextColours(TJGdata& g, const TLineFields& f);
  static void Zusun(TJGdata& g, const TLineFields& f);
  static void Area(TJGdata& g, const TLineFields& f);
  static void Colours(TJGdata& g, const TLineFields& f);

  // Layers and attributes.
  static void LayerGroupName(TJGdata& g, const TLineFields& f);
  static void LayerName(TJGdata& g, const TLineFields& f);
  static void LayerGroup(TJGdata& g, const TLineFields& f);
  static void Layer(TJGdata& g, const TLineFields& f);
  static void Colour(TJGdata& g, const TLineFields& f);
  static void LineType(TJGdata& g, const TLineFields& f);
  static void LineWidth(TJGdata& g, const TLineFields& f);
  static void Font(TJGdata& g, const TLineFields& f);
  static void TextType(TJGdata& g, const TLineFields& f);
  static void TextBase(TJGdata& g, const TLineFields& f);
  static void AttrBit(TJGdata& g, const TLineFields& f);
  static void PointColour(TJGdata& g, const TLineFields& f);
  static void IndicatedPoint(TJGdata& g, const TLineFields& f);
  static void PointTie(TJGdata& g, const TLineFields& f);

  // Grouping records.
  static void PolylineStart(TJGdata& g, const TLineFields& f);
  static void DimensionStart(TJGdata& g, const TLineFields& f);
  static void GroupEnd(TJGdata& g, const TLineFields& f);

  // Entities.
  static void Circle(TJGdata& g, const TLineFields& f);
  static void Arc(TJGdata& g, const TLineFields& f);
  static void Text(TJGdata& g, const TLineFields& f);
  static void Point(TJGdata& g, const TLineFields& f);
  static void Mark(TJGdata& g, const TLineFields& f);
  static void Block(TJGdata& g, const TLineFields& f);
  static void Solid2(TJGdata& g, const TLineFields& f);
  static void Solid3(TJGdata& g, const TLineFields& f);
  static void Solid4(TJGdata& g, const TLineFields& f);
  static void SolidC(TJGdata& g, const TLineFields& f);
  static void SolidE(TJGdata& g, const TLineFields& f);
  static void SolidO(TJGdata& g, const TLineFields& f);
  static void SolidG(TJGdata& g, const TLineFields& f);
  static void PlainLine(TJGdata& g, const TLineFields& f);

  // Shared steps of the entity records.
  struct TPoint {
    double x, y;
  };
  static void FillText(TJGdata& g, TJwwEntText& t, int no, const TLineFields& f);
  static void AddSolid2(TJGdata& g, const TPoint& p1, const TPoint& p2);
  static void AddSolid3(TJGdata& g, const TPoint& p1, const TPoint& p2, const TPoint& p3);
  static void AddSolid4(TJGdata& g, const TPoint& p1, const TPoint& p2, const TPoint& p3,
                        const TPoint& p4);
};
