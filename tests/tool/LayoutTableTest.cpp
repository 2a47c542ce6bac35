// The layout table's invariants: what the front ends, the settings file and the checks of OK rely
// on when they derive their forms from the rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "tool/FrontEnd.h"
#include "tool/Layout.h"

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
  const std::vector<const TControlDesc*>& order = ControlsInTabOrder();
  ASSERT_EQ(order.size(), ControlLayout().size());
  int next = 0;
  for (const TControlDesc* c : order) {
    if (c->tabOrder < 0) break;
    EXPECT_EQ(c->tabOrder, next++) << c->name;
  }
  // After the tab stops only controls outside the tab order.
  for (size_t i = static_cast<size_t>(next); i < order.size(); ++i) {
    EXPECT_EQ(order[i]->tabOrder, -1) << order[i]->name;
  }
  // The memo and the status line are never reached by Tab; OK, Cancel and the preview button
  // are the last stops.
  EXPECT_EQ(ControlOf(TControlId::Memo1).tabOrder, -1);
  EXPECT_EQ(ControlOf(TControlId::LabelM).tabOrder, -1);
  EXPECT_EQ(ControlOf(TControlId::Button3).tabOrder, next - 1);
  EXPECT_EQ(ControlOf(TControlId::Button2).tabOrder, next - 2);
  EXPECT_EQ(ControlOf(TControlId::Button1).tabOrder, next - 3);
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
