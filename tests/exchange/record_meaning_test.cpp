// The meanings of the records the writer writes, as w317-batch --explain prints them.
#include <gtest/gtest.h>

#include "exchange/RecordMeaning.h"

namespace {

// Passes sample records to RecordMeaning one at a time and compares the returned sentence
// literally, so wording, punctuation and number format are all part of the contract. Each call
// sees a single record without its neighbours, and the sentence must make sense from that alone.
TEST(RecordMeaning, NamesEveryRecordTheDimensionToolWrites) {
  struct Case {
    std::u16string record;
    std::string meaning;
  };
  // The bit named for z is 1 shifted left by the digit less one: z3 gives 4 and z5 gives 16.
  // Numbers are quoted as the record spells them, so -1.5E-12 stays as it is. A text is everything
  // after the quote, blanks included, as in L=1 000mm.
  const Case cases[] = {
      {u"hq", "nothing to draw: the host reports the transformation as not executed"},
      {u"lg0", "layer group 0 (hexadecimal) for what follows"},
      {u"lyA", "layer A (hexadecimal) of that group for what follows"},
      {u"lc2", "line colour 2 for what follows"},
      {u"lc10 255", "the colour value of the solids that follow"},
      {u"pn2", "point-marker colour 2 for what follows"},
      {u"lt1", "line type 1 for what follows"},
      {u"lw3", "line width 3 for what follows"},
      {u"cn\"$ＭＳ ゴシック", "font ＭＳ ゴシック for the texts that follow"},
      {u"cn0 4 6 1 2", "a free text type for what follows: width, height, spacing, colour"},
      {u"cn10", "text type No10 of the drawing for what follows"},
      {u"cc0", "text base point 0 for the texts that follow"},
      {u"z3", "the next item gets attribute bit 4"},
      {u"z5", "the next item gets attribute bit 16"},
      {u"msg", "the line and the text that follow form one dimension entity"},
      {u"0 800 1000 800", "a line from (0, 800) to (1000, 800)"},
      {u"-1.5E-12 2 3 4", "a line from (-1.5E-12, 2) to (3, 4)"},
      {u"pt 1 2", "a point at (1, 2)"},
      {u"pt 0 800 1 180 6", "point marker 6 at (0, 800), size 1, direction 180°"},
      {u"cs 200 850 10 0 \"L=1 000mm", "the text \"L=1 000mm\" from (200, 850), along (10, 0)"},
      {u"ch 0 0 10 0 \"x", "the text \"x\" from (0, 0), along (10, 0)"},
      {u"h#done", "a notice the host shows: done"},
      // Not the writer's: four fields that are not all numbers, and an unknown code.
      {u"a b c d", "a record the writer does not write"},
      {u"hp2 500 800", "a record the writer does not write"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RecordMeaning(c.record), c.meaning);
  }
}

}  // namespace
