// The record codes the writer uses, each with what the host does with it. A record's fields are
// split as the reader splits them, and the meaning names the fields that matter.
#include "RecordMeaning.h"

#include <vector>

#include "../helpers/MyFunc.h"
#include "../helpers/platform/Platform.h"
#include "HostRules.h"
#include "LineFields.h"

namespace {

struct TCode {
  std::u16string_view code;  // the record's first field, or the start of the record
  bool prefix;               // the code is followed by its value ("lg0", "cn\"$font")
  const char* meaning;       // "%" stands for the value after a prefix code
};

// Longer codes before the shorter codes they begin with.
const TCode kCodes[] = {
    {u"hq", false, "nothing to draw: the host reports the transformation as not executed"},
    {u"h#", true, "a notice the host shows: %"},
    {u"hn", false, "the area of the written data"},
    {u"lg", true, "layer group % (hexadecimal) for what follows"},
    {u"ly", true, "layer % (hexadecimal) of that group for what follows"},
    {u"lc10", false, "the colour value of the solids that follow"},
    {u"lc", true, "line colour % for what follows"},
    {u"lt", true, "line type % for what follows"},
    {u"lw", true, "line width % for what follows"},
    {u"pn", true, "point-marker colour % for what follows"},
    {u"cn\"$", true, "font % for the texts that follow"},
    {u"cn0", false, "a free text type for what follows: width, height, spacing, colour"},
    {u"cn", true, "text type No% of the drawing for what follows"},
    {u"cc", true, "text base point % for the texts that follow"},
    {u"z1", false, "the next item gets attribute bit 1"},
    {u"z2", false, "the next item gets attribute bit 2"},
    {u"z3", false, "the next item gets attribute bit 4"},
    {u"z4", false, "the next item gets attribute bit 8"},
    {u"z5", false, "the next item gets attribute bit 16"},
    {u"msg", false, "the line and the text that follow form one dimension entity"},
    {u"pl", false, "a polyline: the lines up to \"#\" are one"},
    {u"#", false, "the end of a polyline"},
    {u"bz", false, "the data after this are re-emitted entities"},
    {u"ci", false, "a circle or arc: centre, radius (then start, end, flatness, tilt)"},
    {u"sl", false, "a solid: its corners"},
    {u"sc", false, "a circular solid"},
    {u"se", false, "a circular solid"},
    {u"so", false, "a circular solid"},
    {u"sg", false, "a circular solid"},
};

std::string Number(const TLineFields& f, int k) {
  return EncodeUtf8(f[k]);
}

std::string Point(const TLineFields& f, int k) {
  return "(" + Number(f, k) + ", " + Number(f, k + 1) + ")";
}

// A number as the writer writes it (FloatToText).
bool IsNumber(std::u16string_view field) {
  return !field.empty() && field.find_first_not_of(u"0123456789.+-E") == field.npos;
}

}  // namespace

std::string RecordMeaning(std::u16string_view record) {
  TLineFields f;
  f.Split(record);
  const std::u16string_view first = f[0];
  if (f.N() == 4 && IsNumber(f[0]) && IsNumber(f[1]) && IsNumber(f[2]) && IsNumber(f[3])) {
    return "a line from " + Point(f, 0) + " to " + Point(f, 2);
  }
  if (first == u"pt") {
    if (f.N() >= 6) {
      return "point marker " + Number(f, 5) + " at " + Point(f, 1) + ", size " + Number(f, 3) +
             ", direction " + Number(f, 4) + "°";
    }
    return "a point at " + Point(f, 1);
  }
  for (const std::u16string_view code : kTextCodes) {
    if (first == code && f.N() >= 6) {
      return "the text \"" + EncodeUtf8(f[5]) + "\" from " + Point(f, 1) + ", along (" +
             Number(f, 3) + ", " + Number(f, 4) + ")";
    }
  }
  for (const TCode& c : kCodes) {
    if (c.prefix ? record.starts_with(c.code) : first == c.code) {
      std::string meaning = c.meaning;
      const size_t mark = meaning.find('%');
      if (mark != std::string::npos) {
        meaning.replace(mark, 1, EncodeUtf8(record.substr(c.code.size())));
      }
      return meaning;
    }
  }
  return "a record the writer does not write";
}
