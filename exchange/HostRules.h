// The host's rules that more than one part of the exchange object (and the dimension tool)
// applies: the codes of the text records, how a text type gives a text its sizes and colour, and
// the text a dimension shows when it is given none. Each rule stands here once.
#pragma once

#include <string_view>

#include "JwwGaibu.h"

// ---- Text records ----

// The record codes of the ten text kinds, kind 0 to 9; "cs" (kind 2) is a dimension's text.
inline constexpr std::u16string_view kTextCodes[10] = {u"ch", u"cv", u"cs", u"cr", u"co",
                                                       u"cp", u"ct", u"ck", u"cz", u"c2"};
// The kind of a text record's code; 0 for a code that is none of them.
int TextKindOfCode(std::u16string_view code);
// The code of text kind `no`; a kind outside 1 to 9 is written as kind 0.
std::u16string_view TextCodeOfKind(int no);

// ---- Text types ----
// The host numbers its text types 1 to 10 (the drawing's table Mojisyu); 0 is the free size, a
// text type that carries its own sizes and colour. Three rules pick the sizes of a text, each for
// its own callers; they share only this test.

// One of the drawing's ten numbered text types.
bool IsNumberedTextType(int n);

// A text read or built with text type t.cn: a numbered type brings the drawing's sizes and
// colour, any other number the free sizes and colour in force.
void ApplyTextType(TJwwEntText& t, const TJwwMojisyu (&types)[11], const TJwwMojisyu& freeSize);

// The writer's and the builders' text type: a number outside 0 to 10 becomes the host's current
// text type, which brings the host's own free sizes and colour when it is the free size.
void ReplaceOutOfRangeTextType(const TJGdata& g, int& mjs, TJwwMojisyu& size);

// The text type of a dimension's value: numbered type `textType`, or for any other number the
// host's current one (its free sizes when that is 0; No1 when it is out of range).
struct TChosenTextType {
  int n = 0;
  TJwwMojisyu size;
};
TChosenTextType DimensionTextType(const TJGdata& g, int textType);

// ---- Dimension text ----

// The length of a dimension line as its default text shows it: rounded half up to whole
// multiples of 1e-10 in extended precision, so that binary noise of the distance does not show.
double DimensionLength(double lx1, double ly1, double lx2, double ly2);
