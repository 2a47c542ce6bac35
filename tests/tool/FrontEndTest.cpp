// What both dialogs do alike beyond the layout table: where a window is pulled onto the screen,
// and how a message is broken into lines in the preview pane.
#include <gtest/gtest.h>

#include "tool/dialog/FrontEnd.h"

namespace {

TEST(FrontEnd, AWindowIsPulledOntoTheWorkArea) {
  const TRect work{0, 0, 1280, 1000};
  struct Case {
    TRect window;
    int left, top;
  };
  const Case cases[] = {
      {{100, 50, 814, 446}, 100, 50},     // inside: stays
      {{600, 50, 814, 446}, 466, 50},     // widened past the right edge: moved left
      {{600, 800, 814, 446}, 466, 554},   // and past the bottom
      {{-20, 5, 814, 446}, 0, 5},         // past the left edge: moved right
      {{-5000, 9000, 814, 446}, 0, 554},  // off every screen: the nearest corner
      {{200, 10, 1400, 446}, 0, 10},      // wider than the screen: its left edge shows
  };
  for (const Case& c : cases) {
    const TRect r = PulledOnScreen(c.window, work);
    EXPECT_EQ(r.left, c.left) << c.window.left << "," << c.window.top;
    EXPECT_EQ(r.top, c.top) << c.window.left << "," << c.window.top;
    EXPECT_EQ(r.width, c.window.width);
    EXPECT_EQ(r.height, c.window.height);
  }
  // A work area that does not start at 0 (a second screen on the left).
  const TRect left{-1920, 40, 1920, 1040};
  const TRect r = PulledOnScreen({-600, 0, 814, 446}, left);
  EXPECT_EQ(r.left, -814);
  EXPECT_EQ(r.top, 40);
}

TEST(FrontEnd, APreviewMessageIsBrokenToFitThePicture) {
  // The picture is 304 pixels wide, the window's font 13 pixels: 46 half-width characters.
  struct Case {
    std::u16string message;
    std::vector<std::u16string> lines;
  };
  const std::u16string x46(46, u'x');
  const Case cases[] = {
      {u"矢印の長さを入力して下さい", {u"矢印の長さを入力して下さい"}},
      {u"寸法値の小数点以下０表示を無しか有りか指定して下さい",
       {u"寸法値の小数点以下０表示を無しか有りか指定して", u"下さい"}},
      {x46 + u"y", {x46, u"y"}},
      {x46, {x46}},
      {u"one\ntwo", {u"one", u"two"}},
      // A character outside the basic plane stays whole.
      {std::u16string(45, u'x') + u"\U00020B9F", {std::u16string(45, u'x'), u"\U00020B9F"}},
      {u"", {u""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PreviewMessageLines(c.message), c.lines) << c.message.size();
  }
}

}  // namespace
