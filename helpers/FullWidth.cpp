// ToFullWidth: half-width ASCII and katakana to their full-width forms, with a half-width kana and
// its voiced or semi-voiced mark joined into one full-width kana.
#include <string_view>

#include "MyFunc.h"

namespace {

// The 26 pairs, two code units each; pair k becomes character k of kVoicedResults.
constexpr std::u16string_view kVoicedPairs =
    u"ｳﾞｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ";
constexpr std::u16string_view kVoicedResults =
    u"ヴガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポ";

// U+0021…U+007E in code order, then the blank U+0020.
constexpr std::u16string_view kAsciiTo =
    u"！”＃＄％＆’（）＊＋，－．／０１２３４５６７８９：；＜＝＞？＠ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯ"
    u"ＰＱＲＳＴＵＶＷ"
    u"ＸＹＺ［￥］＾＿｀ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ｛｜｝～　";

// U+FF61…U+FF9F in code order.
constexpr std::u16string_view kKanaFrom =
    u"｡｢｣､･ｦｧｨｩｪｫｬｭｮｯｰｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝﾞﾟ";
constexpr std::u16string_view kKanaTo =
    u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホ"
    u"マミムメモヤユヨラリルレロワン゛°";

static_assert(kVoicedPairs.size() == 52 && kVoicedResults.size() == 26);
static_assert(kAsciiTo.size() == 95);
static_assert(kKanaFrom.size() == 63 && kKanaTo.size() == 63);

// Position of the pair starting at text[p] in kVoicedPairs, or npos.
size_t VoicedPair(std::u16string_view text, size_t p) {
  if (p + 1 >= text.size()) return std::u16string_view::npos;
  for (size_t k = 0; k < kVoicedPairs.size(); k += 2) {
    if (kVoicedPairs[k] == text[p] && kVoicedPairs[k + 1] == text[p + 1]) return k / 2;
  }
  return std::u16string_view::npos;
}

char16_t FullWidthUnit(char16_t c) {
  if (c >= u'!' && c <= u'~') return kAsciiTo[c - u'!'];
  if (c == u' ') return kAsciiTo.back();
  const size_t k = kKanaFrom.find(c);
  return k == std::u16string_view::npos ? c : kKanaTo[k];
}

}  // namespace

std::u16string ToFullWidth(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  size_t p = 0;
  while (p < text.size()) {
    const size_t pair = VoicedPair(text, p);
    if (pair != std::u16string_view::npos) {
      out += kVoicedResults[pair];
      p += 2;
    } else {
      out += FullWidthUnit(text[p]);
      ++p;
    }
  }
  return out;
}
