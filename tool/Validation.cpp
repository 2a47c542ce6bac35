// The checks of OK, in the order they run. Only the first failing one is reported; a text that
// is not a number reads as 0, so it fails the checks that want a positive number and passes the
// ones that only refuse negatives.
#include "Unit1.h"

namespace {

using Id = TControlId;

bool NoSelection(TView& v, Id id) {
  return v.GetIndex(id) < 0;
}
double Number(TView& v, Id id) {
  return TextToFloat(v.GetText(id));
}

}  // namespace

const std::vector<TOkCheck>& OkChecks() {
  static const std::vector<TOkCheck> checks = {
      {[](TView& v) { return NoSelection(v, Id::ComboBox1); },
       u"始点側の端点・矢印を指定して下さい", Id::ComboBox1},
      {[](TView& v) { return NoSelection(v, Id::ComboBox2); },
       u"終点側の端点・矢印を指定して下さい", Id::ComboBox2},
      {[](TView& v) { return !(Number(v, Id::Edit1) > 0); },
       u"端点（点マーカ）の倍率を指定して下さい", Id::Edit1},
      {[](TView& v) {
         const double len = Number(v, Id::Edit7);
         return !(len > 0) || len > 1000;
       },
       u"矢印の長さを入力して下さい", Id::Edit7},
      {[](TView& v) {
         const double angle = Number(v, Id::Edit8);
         return !(angle > 0) || angle >= 180;
       },
       u"矢印の角度を入力して下さい", Id::Edit8},
      {[](TView& v) { return NoSelection(v, Id::ComboBox3); }, u"寸法値の文字種類を指定して下さい",
       Id::ComboBox3},
      {[](TView& v) { return NoSelection(v, Id::ComboBox4); }, u"寸法値の精度を指定して下さい",
       Id::ComboBox4},
      {[](TView& v) { return NoSelection(v, Id::ComboBox5); }, u"寸法値の丸め方法を指定して下さい",
       Id::ComboBox5},
      {[](TView& v) { return NoSelection(v, Id::RadioGroup1); },
       u"寸法値の小数点以下０表示を無しか有りか指定して下さい", Id::RadioGroup1},
      {[](TView& v) { return NoSelection(v, Id::RadioGroup2); },
       u"寸法値の単位をmmかｍか指定して下さい", Id::RadioGroup2},
      {[](TView& v) { return Number(v, Id::Edit5) < 0; },
       u"計測点と寸法補助線の距離　を入力して下さい", Id::Edit5},
      {[](TView& v) { return Number(v, Id::Edit6) < 0; },
       u"寸法補助線のはみ出し距離　を入力して下さい", Id::Edit6},
      {[](TView& v) { return Number(v, Id::Edit9) < 0; },
       u"逆矢印の寸法はみだし距離　を入力して下さい", Id::Edit9},
  };
  return checks;
}

int TForm1::FirstFailingCheck() {
  const std::vector<TOkCheck>& checks = OkChecks();
  for (size_t i = 0; i < checks.size(); ++i) {
    if (checks[i].refuses(view_)) return static_cast<int>(i);
  }
  return -1;
}
