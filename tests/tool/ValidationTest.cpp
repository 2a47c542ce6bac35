// The checks of OK: each case changes the dialog from a state that passes; a refusal shows
// exactly one plain message, moves the focus and keeps the dialog open.
#include <gtest/gtest.h>

#include <optional>

#include "Harness.h"
#include "helpers/platform/Platform.h"

namespace {

using Id = TControlId;

// The test picks the member by the control's kind, not by whether text is empty, so an edit field
// can also be set to an empty text.
struct Change {
  Id id;
  std::u16string text;  // for an edit field
  int index;            // for a list or radio group when text is empty
};

struct ValidationCase {
  const char* name;
  std::vector<Change> changes;
  std::u16string message;  // empty: accepted
  // Must be set whenever message is not empty, since the test dereferences it; an accepted case
  // has none.
  std::optional<Id> focus;
};

Change Text(Id id, std::u16string t) {
  return {id, std::move(t), 0};
}
// Index -1 is the state of a list or radio group with nothing chosen.
Change NoSelection(Id id) {
  return {id, u"", -1};
}

const std::vector<ValidationCase>& Cases() {
  // The limits are tried on both sides: an arrow length of 1000 passes and 1000.5 fails; an angle
  // of 179.9 passes and 180 fails. The distances may be 0 but not negative, except the text gap,
  // which may be. Text that is no number is refused for the marker scale, where 0 is refused too,
  // but accepted for the extension gap, where 0 is allowed. The last case fixes the order of the
  // checks: text type before gap.
  static const std::vector<ValidationCase> cases = {
      {"Defaults", {}, u"", std::nullopt},
      {"NoStartMarker",
       {NoSelection(Id::ComboBox1)},
       u"始点側の端点・矢印を指定して下さい",
       Id::ComboBox1},
      {"NoEndMarker",
       {NoSelection(Id::ComboBox2)},
       u"終点側の端点・矢印を指定して下さい",
       Id::ComboBox2},
      {"MarkScaleZero",
       {Text(Id::Edit1, u"0")},
       u"端点（点マーカ）の倍率を指定して下さい",
       Id::Edit1},
      {"MarkScaleHalf", {Text(Id::Edit1, u"0.5")}, u"", std::nullopt},
      {"MarkScaleNotANumber",
       {Text(Id::Edit1, u"abc")},
       u"端点（点マーカ）の倍率を指定して下さい",
       Id::Edit1},
      {"MarkScaleDecimalComma",
       {Text(Id::Edit1, u"1,5")},
       u"端点（点マーカ）の倍率を指定して下さい",
       Id::Edit1},
      {"ArrowLength1000", {Text(Id::Edit7, u"1000")}, u"", std::nullopt},
      {"ArrowLengthAbove1000",
       {Text(Id::Edit7, u"1000.5")},
       u"矢印の長さを入力して下さい",
       Id::Edit7},
      {"ArrowLengthZero", {Text(Id::Edit7, u"0")}, u"矢印の長さを入力して下さい", Id::Edit7},
      {"ArrowAngleBelow180", {Text(Id::Edit8, u"179.9")}, u"", std::nullopt},
      {"ArrowAngle180", {Text(Id::Edit8, u"180")}, u"矢印の角度を入力して下さい", Id::Edit8},
      {"ArrowAngleZero", {Text(Id::Edit8, u"0")}, u"矢印の角度を入力して下さい", Id::Edit8},
      {"NoTextType",
       {NoSelection(Id::ComboBox3)},
       u"寸法値の文字種類を指定して下さい",
       Id::ComboBox3},
      {"NoPrecision", {NoSelection(Id::ComboBox4)}, u"寸法値の精度を指定して下さい", Id::ComboBox4},
      {"NoRounding",
       {NoSelection(Id::ComboBox5)},
       u"寸法値の丸め方法を指定して下さい",
       Id::ComboBox5},
      {"NoZeroDisplay",
       {NoSelection(Id::RadioGroup1)},
       u"寸法値の小数点以下０表示を無しか有りか指定して下さい",
       Id::RadioGroup1},
      {"NoUnit",
       {NoSelection(Id::RadioGroup2)},
       u"寸法値の単位をmmかｍか指定して下さい",
       Id::RadioGroup2},
      {"ExtGapZero", {Text(Id::Edit5, u"0")}, u"", std::nullopt},
      {"ExtGapNegative",
       {Text(Id::Edit5, u"-0.1")},
       u"計測点と寸法補助線の距離　を入力して下さい",
       Id::Edit5},
      {"ExtGapNotANumber", {Text(Id::Edit5, u"abc")}, u"", std::nullopt},
      {"ExtGapDecimalComma", {Text(Id::Edit5, u"1,5")}, u"", std::nullopt},
      {"ExtOverNegative",
       {Text(Id::Edit6, u"-1")},
       u"寸法補助線のはみ出し距離　を入力して下さい",
       Id::Edit6},
      {"RevOverNegative",
       {Text(Id::Edit9, u"-1")},
       u"逆矢印の寸法はみだし距離　を入力して下さい",
       Id::Edit9},
      {"TextGapNegative", {Text(Id::Edit4, u"-1")}, u"", std::nullopt},
      {"AnyPrefixAndSuffix", {Text(Id::Edit2, u"-abc"), Text(Id::Edit3, u"\"")}, u"", std::nullopt},
      {"TwoFaultsShowOnlyTheFirst",
       {NoSelection(Id::ComboBox3), Text(Id::Edit5, u"-1")},
       u"寸法値の文字種類を指定して下さい",
       Id::ComboBox3},
  };
  return cases;
}

class Validation : public testing::TestWithParam<ValidationCase> {};

// Runs each case on a fresh dialog, so no change carries over to the next.
TEST_P(Validation, RefusesWithTheFirstFailingCheck) {
  const ValidationCase& c = GetParam();
  Harness h;
  h.Show();
  // Comes before the changes, so that the case without a text type can undo it; the case with no
  // changes passes on this state.
  h.view.SetIndex(Id::ComboBox3, 1);
  for (const Change& ch : c.changes) {
    // Edit fields take text and the other kinds an index; a check box has no branch of its own, so
    // a case cannot tick one.
    if (ControlOf(ch.id).kind == TControlKind::Edit) {
      h.view.SetText(ch.id, ch.text);
    } else {
      h.view.SetIndex(ch.id, ch.index);
    }
  }
  h.form.Button1Click();
  if (c.message.empty()) {
    EXPECT_TRUE(h.view.messages.empty());
    // Acceptance needs all of these together: no message, the flag set, one close and no focus
    // moved.
    EXPECT_TRUE(h.form.OKflag);
    EXPECT_EQ(h.view.closeCount, 1);
    EXPECT_TRUE(h.view.focused.empty());
  } else {
    // Ends the test here on a wrong count, so that messages[0] is not read from an empty list.
    ASSERT_EQ(h.view.messages.size(), 1u);
    // Compared as UTF-8 so that a failure prints the Japanese text readably.
    EXPECT_EQ(EncodeUtf8(h.view.messages[0].text), EncodeUtf8(c.message));
    EXPECT_EQ(h.view.messages[0].kind, TMessageKind::Plain);
    // Comparing the whole list also catches a second focus move, as when a later check ran after
    // the first had failed.
    EXPECT_EQ(h.view.focused, std::vector<Id>{*c.focus});
    EXPECT_FALSE(h.form.OKflag);
    EXPECT_EQ(h.view.closeCount, 0);
  }
  h.form.FormClose();
}

INSTANTIATE_TEST_SUITE_P(Ok, Validation, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<ValidationCase>& i) {
                           // Names each test after its case instead of its number, so a failing
                           // check can be picked out and run alone.
                           return i.param.name;
                         });

}  // namespace
