// The dialog's layout table. Positions are pixels at 96 dpi: left, top, width, height within the
// upper area, or within the bottom band for the two buttons.
#include "Layout.h"

#include <algorithm>

namespace {

using Id = TControlId;
using K = TControlKind;

// Both marker lists take these items, and the settings file stores the position, not the text.
// Reordering or inserting an entry would therefore change what a saved index selects. The text
// could not identify a marker anyway: △ stands at index 1 and again at index 11.
const std::vector<std::u16string> kMarkers = {u"線矢印", u"△", u"□",  u"Ｏ", u"○",  u"■",
                                              u"▲",      u"●", u"～", u"＞", u"／", u"△"};

// Every control starts in the upper band with font size 0, which means no font of its own;
// BuildLayout moves the buttons afterwards. The limit, default index and tab order are all plain
// integers, so swapped arguments still compile.
TControlDesc Control(Id id, K kind, const char* name, int l, int t, int w, int h,
                     std::u16string text, std::vector<std::u16string> items, int limit,
                     int defaultIndex, bool imeOff, int tabOrder) {
  return TControlDesc{
      id,    kind,         name,   TBand::Upper, l,   t, w, h, std::move(text), std::move(items),
      limit, defaultIndex, imeOff, tabOrder,     u"", 0};
}

// All labels share Id::Label, so a single one cannot be looked up by id. They carry no size, and
// the tab order of -1 keeps them out of the numbered stops.
TControlDesc Label(int l, int t, std::u16string text) {
  return TControlDesc{Id::Label,       K::Label, "", TBand::Upper, l,     t,  0,   0,
                      std::move(text), {},       0,  -1,           false, -1, u"", 0};
}

std::vector<TControlDesc> BuildLayout() {
  // For an edit field the text argument is its initial content, for a check box, group or button
  // its caption. The default index counts from 0: 3 in ComboBox4 selects 0.001, and 2 in ComboBox5
  // selects the third rounding choice. Tab orders run from 0 to 21 without a gap and do not follow
  // the screen from top to bottom, so a new stop means renumbering those after it.
  std::vector<TControlDesc> v = {
      Control(Id::ComboBox1, K::DropDown, "ComboBox1", 48, 4, 81, 24, u"", kMarkers, 0, 0, true, 0),
      Control(Id::ComboBox2, K::DropDown, "ComboBox2", 48, 28, 81, 24, u"", kMarkers, 0, 0, true,
              1),
      // The text-type items are built at start-up from the host's text types.
      Control(Id::ComboBox3, K::DropDown, "ComboBox3", 136, 28, 169, 24, u"", {}, 0, -1, true, 2),
      Control(Id::Edit1, K::Edit, "Edit1", 72, 112, 57, 24, u"1", {}, 16, -1, true, 3),
      Control(Id::Edit2, K::Edit, "Edit2", 200, 56, 105, 24, u"", {}, 32, -1, false, 4),
      Control(Id::Edit3, K::Edit, "Edit3", 200, 80, 105, 24, u"", {}, 32, -1, false, 5),
      Control(Id::Edit4, K::Edit, "Edit4", 200, 252, 57, 24, u"0.5", {}, 16, -1, true, 6),
      Control(Id::ComboBox4, K::DropDown, "ComboBox4", 200, 136, 105, 24, u"",
              {u"1", u"0.1", u"0.01", u"0.001", u"0.0001", u"0.00001", u"0.000001", u"0.0000001",
               u"0.00000001"},
              0, 3, true, 7),
      Control(Id::Edit7, K::Edit, "Edit7", 48, 64, 33, 24, u"3", {}, 8, -1, true, 8),
      Control(Id::Edit8, K::Edit, "Edit8", 48, 88, 33, 24, u"15", {}, 8, -1, true, 9),
      Control(Id::CheckBox1, K::CheckBox, "CheckBox1", 8, 232, 145, 17, u"３桁毎カンマ付加", {}, 0,
              0, false, 10),
      Control(Id::CheckBox2, K::CheckBox, "CheckBox2", 152, 232, 105, 17, u"単位の付加", {}, 0, 0,
              false, 11),
      Control(Id::ComboBox5, K::DropDown, "ComboBox5", 200, 160, 105, 24, u"",
              {u"切り捨て", u"切り上げ", u"四捨五入"}, 0, 2, true, 12),
      Control(Id::RadioGroup1, K::RadioGroup, "RadioGroup1", 8, 184, 145, 41, u"小数点以下の０表示",
              {u"無", u"有"}, 0, 0, false, 13),
      Control(Id::RadioGroup2, K::RadioGroup, "RadioGroup2", 160, 184, 145, 41, u"寸法値の単位",
              {u"mm", u"ｍ"}, 0, 0, false, 14),
      Control(Id::CheckBox3, K::CheckBox, "CheckBox3", 256, 232, 129, 17, u"寸法値を全角化", {}, 0,
              0, false, 15),
      Control(Id::CheckBox4, K::CheckBox, "CheckBox4", 384, 232, 105, 17, u"寸法図形化", {}, 0, 0,
              false, 16),
      Control(Id::Edit5, K::Edit, "Edit5", 200, 276, 57, 24, u"2", {}, 16, -1, true, 17),
      Control(Id::Edit6, K::Edit, "Edit6", 200, 300, 57, 24, u"2", {}, 16, -1, true, 18),
      Control(Id::Edit9, K::Edit, "Edit9", 200, 324, 57, 24, u"2", {}, 16, -1, true, 19),
      Control(Id::Button1, K::Button, "Button1", 4, 4, 85, 35, u"ＯＫ (&Y)", {}, 0, -1, false, 20),
      Control(Id::Button2, K::Button, "Button2", 100, 4, 130, 35, u"キャンセル (&N)", {}, 0, -1,
              false, 21),

      Label(8, 8, u"始点"),
      Label(8, 32, u"終点"),
      Label(8, 69, u"長さ"),
      Label(84, 69, u"図寸mm"),
      Label(8, 92, u"角度"),
      Label(84, 90, u"°"),
      Label(8, 116, u"端点倍率"),
      Label(135, 116, u"（点マーカ　線矢印を除く）"),
      Label(136, 8, u"寸法値の文字種"),
      Label(136, 60, u"接頭文字"),
      Label(136, 84, u"接尾文字"),
      Label(8, 140, u"寸法値の精度"),
      Label(8, 164, u"寸法値の丸め"),
      Label(8, 256, u"寸法値と水平線との距離"),
      Label(264, 256, u"図寸mm"),
      Label(8, 280, u"計測点と寸法補助線の距離"),
      Label(264, 280, u"図寸mm"),
      Label(8, 304, u"寸法補助線のはみ出し距離"),
      Label(264, 304, u"図寸mm"),
      Label(8, 328, u"逆矢印の寸法はみだし距離"),
      Label(264, 328, u"図寸mm"),

      Control(Id::Memo1, K::Memo, "Memo1", 312, 0, 177, 225, u"",
              {u"◇線長寸法線の設定は",    u"　平行寸法線の設定と",
               u"　共有利用しています",   u"　",
               u"◇指定した線分のレイヤ",  u"　グループの縮尺を考慮",
               u"　しているのではなく、", u"　現在の(書込み)レイヤ",
               u"　グループの縮尺にて",   u"　計測していますので",
               u"　注意して下さい",       u"　",
               u"◆ブロック図形内のもの",  u"　は処理出来ませんので",
               u"　御注意下さい。",       u"　ブロック編集内で行う",
               u"　場合には、本ソフトを", u"　CADのインストール・",
               u"　フォルダに配置して",   u"　実行を行う必要がある",
               u"　場合があります。"},
              0, -1, true, -1),
      // The status line spans the upper area's width and sits at its bottom.
      Control(Id::LabelM, K::StatusLine, "LabelM", 0, 348, 494, 16, u"", {}, 0, -1, false, -1),
  };
  // Control cannot set the band, so the buttons are moved here. Their top of 4 then counts from
  // the band's own top: in a band starting at 365 they cover 369 to 404 of the client area.
  for (TControlDesc& c : v) {
    if (c.kind == K::Button) c.band = TBand::Bottom;
  }
  // The heading over the two arrow fields uses a smaller Japanese font.
  TControlDesc arrow = Label(8, 52, u"（線矢印）");
  arrow.fontName = u"ＭＳ ゴシック";
  // A size other than 0 is what makes LabelFont take the label's own font instead of the window's
  // 13 pixel one.
  arrow.fontPixels = 11;
  // Appended last, so this heading follows the status line in table order. The table must be
  // complete before it is handed out, because growing the vector later could invalidate pointers
  // to its rows.
  v.push_back(arrow);
  return v;
}

}  // namespace

const TWindowDesc& WindowLayout() {
  // The numbers depend on the table: 494 is also the width of the status line, and 406 - 41 = 365
  // leaves room for that line, which ends at 348 + 16 = 364. A change to the window's height or
  // band has to keep the two in step.
  static const TWindowDesc w{
      494, 406, 41, u"w317－線長寸法線の作図", {192, 220, 192}, {187, 235, 244}, u"Tahoma", 13};
  return w;
}

const std::vector<TControlDesc>& ControlLayout() {
  // Built on the first call and kept until the program ends, so references and pointers to rows
  // can be stored. BuildLayout copies kMarkers, which is initialised at start-up, so the first
  // call must not come from a static initialiser in another source file that may run earlier.
  static const std::vector<TControlDesc> v = BuildLayout();
  return v;
}

const TControlDesc& ControlOf(TControlId id) {
  const std::vector<TControlDesc>& v = ControlLayout();
  // A linear scan that returns the first match: Id::Label yields just the first label, the one at
  // 8, 8. An id without a row would dereference the end of the table.
  return *std::find_if(v.begin(), v.end(), [id](const TControlDesc& c) { return c.id == id; });
}
