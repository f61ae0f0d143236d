/*
 * Checks how large counts are shortened to text, and how a text field of fixed width chooses
 * between the whole number and the short form.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/render/picture_fixture.h"
#include "engine/ui/text.h"
#include "frame/kit/panel.h"

namespace {

constexpr int kLargest = std::numeric_limits<int>::max();

TEST(CountText, IsWholeUpToFiveFiguresAndThenThreeThatNeverSayMore) {
  const struct {
    long long count;
    const char* text;
  } kCases[] = {
      {0, "0"},          {2682, "2682"},      {99999, "99999"},   {100000, "100K"},
      {123999, "123K"},  {999999, "999K"},    {1000000, "1M"},    {1999999, "1.9M"},
      {12345678, "12M"}, {999999999, "999M"}, {kLargest, "2.1B"},
  };
  // Figures are cut off, not rounded, so the text never claims more than there is: 1999999 gives
  // 1.9M, not 2M, and 999999 stays 999K.
  for (const auto& [count, text] : kCases) EXPECT_EQ(kit::CountText(count), text) << count;
  EXPECT_EQ(kit::CountText(99999, /*with_thousands=*/true), "99,999");
}

class SetCountTest : public PictureTest {
 protected:
  static Text& Counter(float width) {
    TextStyle style;
    // Without wrapping, a number that is too long must shrink or be shortened, as it cannot run on
    // to a second line.
    style.wrap = false;
    return Canvas().AddChild("Counter").SetSize({width, 40}).Add<Text>("", style);
  }
};

TEST_F(SetCountTest, ACounterIsWholeWhileItFitsShrunkAndCutDownOnlyWhenItCannot) {
  Text& wide = Counter(300);
  Text& narrow = Counter(70);
  kit::SetCount(wide, kLargest);
  EXPECT_EQ(wide.GetText(), "2147483647");
  kit::SetCount(wide, 1200, /*with_thousands=*/true);
  EXPECT_EQ(wide.GetText(), "1,200");
  kit::SetCount(narrow, 2682);
  EXPECT_EQ(narrow.GetText(), "2682");
  // Ten figures do not fit into a width of 70 even when shrunk, so the short form is used, while
  // the four figures before stayed whole.
  kit::SetCount(narrow, kLargest);
  EXPECT_EQ(narrow.GetText(), "2.1B");
  EXPECT_FALSE(narrow.Overflows());
}

}  // namespace
