// The layout table's invariants: what the front ends, the settings file and the checks of OK rely
// on when they derive their forms from the rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "tool/dialog/FrontEnd.h"
#include "tool/dialog/Layout.h"
#include "tool/dialog/Modes.h"

namespace {

bool Inside(const TRect& r, int width, int height) {
  return r.left >= 0 && r.top >= 0 && r.width > 0 && r.height > 0 && r.left + r.width <= width &&
         r.top + r.height <= height;
}

// The area a row's positions are relative to.
TRect Band(const TControlDesc& c) {
  const TWindowDesc& w = WindowLayout();
  const int upper = w.clientHeight - w.bottomBandHeight;
  return c.band == TBand::Upper ? TRect{0, 0, w.clientWidth, upper}
                                : TRect{0, 0, w.clientWidth, w.bottomBandHeight};
}

TEST(LayoutTable, EveryControlExactlyOnce) {
  std::multiset<TControlId> ids;
  std::set<std::string> names;
  for (const TControlDesc& c : ControlLayout()) {
    ids.insert(c.id);
    names.insert(c.name);
  }
  for (int id = static_cast<int>(TControlId::ComboBox1);
       id <= static_cast<int>(TControlId::Button2); ++id) {
    EXPECT_EQ(ids.count(static_cast<TControlId>(id)), 1u) << id;
  }
  EXPECT_EQ(ids.size(), ControlLayout().size());
  EXPECT_EQ(names.size(), ControlLayout().size());
}

// The front ends find OK, Cancel and the status line by their role, so each role is played by
// exactly one control; OK is the dialog's default button and Cancel its cancel button.
TEST(LayoutTable, EachRoleOnce) {
  std::multiset<TRole> roles;
  for (const TControlDesc& c : ControlLayout()) roles.insert(c.role);
  for (const TRole role : {TRole::Ok, TRole::Cancel, TRole::StatusLine}) {
    EXPECT_EQ(roles.count(role), 1u) << static_cast<int>(role);
  }
  EXPECT_EQ(ControlWithRole(TRole::Ok).id, TControlId::Button1);
  EXPECT_EQ(ControlWithRole(TRole::Cancel).id, TControlId::Button2);
  EXPECT_EQ(ControlWithRole(TRole::StatusLine).id, TControlId::LabelM);
}

TEST(LayoutTable, TabOrdersAreUniqueAndContiguous) {
  std::vector<int> orders;
  for (const TControlDesc& c : ControlLayout()) {
    if (c.tabOrder >= 0) orders.push_back(c.tabOrder);
  }
  std::sort(orders.begin(), orders.end());
  for (size_t i = 0; i < orders.size(); ++i) EXPECT_EQ(orders[i], static_cast<int>(i));
  // The memo and the status line are never reached by Tab.
  EXPECT_EQ(ControlOf(TControlId::Memo1).tabOrder, -1);
  EXPECT_EQ(ControlOf(TControlId::LabelM).tabOrder, -1);
  // In every mode's dialog: the tab stops in their order, then only controls outside it; OK,
  // Cancel and the preview button are the last stops.
  for (const TMode& mode : Modes()) {
    const std::vector<const TControlDesc*>& order = ControlsInTabOrder(mode.id);
    size_t stops = 0;
    while (stops < order.size() && order[stops]->tabOrder >= 0) ++stops;
    for (size_t i = 1; i < stops; ++i) EXPECT_LT(order[i - 1]->tabOrder, order[i]->tabOrder);
    for (size_t i = stops; i < order.size(); ++i) {
      EXPECT_EQ(order[i]->tabOrder, -1) << order[i]->name;
    }
    ASSERT_GE(stops, 3u);
    EXPECT_EQ(order[stops - 1]->id, TControlId::Button3);
    EXPECT_EQ(order[stops - 2]->id, TControlId::Button2);
    EXPECT_EQ(order[stops - 3]->id, TControlId::Button1);
  }
}

// A mode's own rows: only its dialog shows them; they cover nothing that its dialog shows; they
// keep a check box's value in w317.ini and never in w283.dat. Every control of w283.dat, every
// check of OK and every role is in every mode's dialog, and a mode without rows of its own shows
// the plain run's dialog.
TEST(LayoutTable, EachModeShowsItsOwnRows) {
  const std::vector<const TControlDesc*>& plain = ControlsInTabOrder(TSelection::Line);
  for (const TMode& mode : Modes()) {
    SCOPED_TRACE(static_cast<int>(mode.id));
    const std::vector<const TControlDesc*>& shown = ControlsInTabOrder(mode.id);
    for (const TControlId id : mode.dialogRows) {
      const TControlDesc& row = ControlOf(id);
      EXPECT_TRUE(ShownIn(row, mode.id)) << row.name;
      for (const TMode& other : Modes()) {
        if (other.id != mode.id) {
          EXPECT_FALSE(ShownIn(row, other.id)) << row.name;
        }
      }
      EXPECT_EQ(row.datLine, -1) << row.name;
      EXPECT_TRUE(row.toolFile) << row.name;
      EXPECT_EQ(row.kind, TControlKind::CheckBox) << row.name;
      EXPECT_NE(row.field.flag, nullptr) << row.name;
      EXPECT_FALSE(row.text.empty()) << row.name;
      for (const TControlDesc* c : shown) {
        if (c == &row) continue;
        const TRect& a = row.rect;
        const TRect& b = c->rect;
        EXPECT_FALSE(row.band == c->band && a.left < b.left + b.width &&
                     b.left < a.left + a.width && a.top < b.top + b.height &&
                     b.top < a.top + a.height)
            << row.name << " covers " << c->name;
      }
    }
    for (const auto* list : {&StoredControls(), &CheckedControls()}) {
      for (const TControlDesc* c : *list) EXPECT_TRUE(ShownIn(*c, mode.id)) << c->name;
    }
    for (const TRole role : {TRole::Ok, TRole::Cancel, TRole::StatusLine, TRole::Preview}) {
      EXPECT_TRUE(ShownIn(ControlWithRole(role), mode.id)) << static_cast<int>(role);
    }
    if (mode.dialogRows.empty()) {
      EXPECT_EQ(shown, plain);
    }
  }
  // Only the chain mode has rows of its own: 上, 下, 左, 右 and 全体寸法, before OK in the tab
  // order, over the information panel, which its dialog does not show.
  std::vector<const TControlDesc*> chain = plain;
  std::erase(chain, &ControlOf(TControlId::Memo1));
  const auto ok = std::find(chain.begin(), chain.end(), &ControlWithRole(TRole::Ok));
  std::vector<const TControlDesc*> rows;
  for (const TControlId id : {TControlId::CheckBox5, TControlId::CheckBox6, TControlId::CheckBox7,
                              TControlId::CheckBox8, TControlId::CheckBox9}) {
    rows.push_back(&ControlOf(id));
  }
  chain.insert(ok, rows.begin(), rows.end());
  EXPECT_EQ(ControlsInTabOrder(TSelection::Chain), chain);
  std::u16string texts;
  for (const TControlDesc* row : rows) texts += row->text;
  EXPECT_EQ(texts, u"上下左右全体寸法");
  std::set<std::string> toolFields;
  for (const TControlDesc& c : ControlLayout()) {
    if (c.toolFile) toolFields.insert(c.field.name);
  }
  EXPECT_EQ(toolFields, (std::set<std::string>{"ChainBottom", "ChainLeft", "ChainOverall",
                                               "ChainRight", "ChainTop"}));
}

TEST(LayoutTable, EveryRectangleInsideTheClientArea) {
  for (const TControlDesc& c : ControlLayout()) {
    const TRect band = Band(c);
    EXPECT_TRUE(Inside(c.rect, band.width, band.height)) << c.name;
    for (const TLabel& label : c.labels) {
      // A label is sized to its text; its corner stands in its control's band.
      EXPECT_TRUE(label.left >= 0 && label.left < band.width && label.top >= 0 &&
                  label.top < band.height)
          << c.name << " " << label.left << "," << label.top;
      EXPECT_FALSE(label.text.empty()) << c.name;
    }
  }
}

// Every control that gives a value says what it is: a label beside it, or its own text.
TEST(LayoutTable, EveryValueIsLabelled) {
  for (const TControlDesc& c : ControlLayout()) {
    if (c.datLine < 0) continue;
    const bool ownText = c.kind == TControlKind::CheckBox || c.kind == TControlKind::RadioGroup;
    EXPECT_TRUE(ownText ? !c.text.empty() : !c.labels.empty()) << c.name;
  }
}

TEST(LayoutTable, RadioGroupsHoldTheirItems) {
  for (const TControlDesc& c : ControlLayout()) {
    if (c.kind != TControlKind::RadioGroup) continue;
    ASSERT_EQ(c.items.size(), 2u) << c.name;
    EXPECT_FALSE(c.text.empty()) << c.name;
    int right = c.rect.left;
    for (size_t k = 0; k < c.items.size(); ++k) {
      const TRect r = RadioItemRect(c, k);
      EXPECT_TRUE(r.left >= c.rect.left && r.top > c.rect.top &&
                  r.left + r.width <= c.rect.left + c.rect.width &&
                  r.top + r.height <= c.rect.top + c.rect.height)
          << c.name << " item " << k;
      // Side by side, without overlap.
      EXPECT_GE(r.left, right) << c.name << " item " << k;
      right = r.left + r.width;
    }
    EXPECT_GE(c.defaultIndex, 0);
    EXPECT_LT(c.defaultIndex, 2);
  }
}

// Lines 2 to 21 of the settings file hold one control each; every such control feeds one field of
// its kind, and each field is fed once.
TEST(LayoutTable, SettingsLinesAndFields) {
  const std::vector<const TControlDesc*>& stored = StoredControls();
  ASSERT_EQ(stored.size(), 20u);
  std::set<std::string> fields;
  for (size_t i = 0; i < stored.size(); ++i) {
    const TControlDesc& c = *stored[i];
    EXPECT_EQ(c.datLine, static_cast<int>(i) + 2) << c.name;
    const TFieldDesc& f = c.field;
    ASSERT_NE(f.name, nullptr) << c.name;
    EXPECT_TRUE(fields.insert(f.name).second) << f.name;
    const int set =
        (f.index != nullptr) + (f.number != nullptr) + (f.text != nullptr) + (f.flag != nullptr);
    EXPECT_EQ(set, 1) << c.name;
    switch (c.kind) {
      case TControlKind::DropDown:
      case TControlKind::RadioGroup:
        EXPECT_NE(f.index, nullptr) << c.name;
        break;
      case TControlKind::Edit:
        EXPECT_TRUE(f.number || f.text) << c.name;
        break;
      case TControlKind::CheckBox:
        EXPECT_NE(f.flag, nullptr) << c.name;
        break;
      default:
        ADD_FAILURE() << c.name << " cannot be stored";
    }
  }
}

// The checks of OK are numbered 1, 2, 3 … without a gap; each has its message, and a check of a
// number guards an edit that reads as a number.
TEST(LayoutTable, ChecksOfOkInTheirOrder) {
  const std::vector<const TControlDesc*>& checked = CheckedControls();
  ASSERT_EQ(checked.size(), 13u);
  for (size_t i = 0; i < checked.size(); ++i) {
    const TControlDesc& c = *checked[i];
    EXPECT_EQ(c.check.order, static_cast<int>(i) + 1) << c.name;
    EXPECT_FALSE(c.check.message.empty()) << c.name;
    if (c.check.rule == TRule::Selected) {
      EXPECT_NE(c.field.index, nullptr) << c.name;
    } else {
      EXPECT_NE(c.field.number, nullptr) << c.name;
    }
  }
}

// The preview button sits right of Cancel in the bottom band; the pane lies right of the dialog's
// 494 × 406 layout, which stays where it is, and holds its picture above the caption line.
TEST(LayoutTable, ThePreviewButtonAndItsPane) {
  const TControlDesc& button = ControlWithRole(TRole::Preview);
  EXPECT_EQ(button.id, TControlId::Button3);
  EXPECT_EQ(button.kind, TControlKind::Button);
  EXPECT_EQ(button.band, TBand::Bottom);
  EXPECT_EQ(button.rect.left, 360);
  EXPECT_EQ(button.rect.top, 4);
  EXPECT_EQ(button.rect.width, 130);
  EXPECT_EQ(button.rect.height, 35);
  EXPECT_EQ(button.text, u"プレビュー (&P)");
  const TControlDesc& cancel = ControlWithRole(TRole::Cancel);
  EXPECT_GT(button.rect.left, cancel.rect.left + cancel.rect.width);

  const TWindowDesc& w = WindowLayout();
  EXPECT_EQ(ClientWidth(false), 494);
  EXPECT_EQ(ClientWidth(true), 494 + 320);
  EXPECT_EQ(w.clientHeight, 406);
  const TRect pane = PreviewPaneRect();
  EXPECT_EQ(pane.left, 494);
  EXPECT_EQ(pane.top, 0);
  EXPECT_EQ(pane.width, 320);
  EXPECT_EQ(pane.height, 406);
  for (const TRect& part : {PreviewPictureRect(), PreviewCaptionRect()}) {
    EXPECT_TRUE(part.left >= pane.left && part.top >= 0 &&
                part.left + part.width <= pane.left + pane.width &&
                part.top + part.height <= pane.height);
  }
  EXPECT_LE(PreviewPictureRect().top + PreviewPictureRect().height, PreviewCaptionRect().top);
}

// A list's default is one of its items; an edit's default fits its typing limit.
TEST(LayoutTable, DefaultsFitTheirControls) {
  for (const TControlDesc& c : ControlLayout()) {
    if (c.kind == TControlKind::DropDown && !c.items.empty()) {
      EXPECT_GE(c.defaultIndex, 0) << c.name;
      EXPECT_LT(c.defaultIndex, static_cast<int>(c.items.size())) << c.name;
    }
    if (c.kind == TControlKind::Edit) {
      EXPECT_GT(c.limit, 0) << c.name;
      EXPECT_LE(static_cast<int>(c.defaultText.size()), c.limit) << c.name;
    }
  }
}

}  // namespace
