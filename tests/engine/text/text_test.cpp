/*
 * Checks text from markup to pixels: parsing of rich text tags, wrapping and shrinking in a box,
 * preferred sizes, and the painted result. The layout tests read what a Text component reports,
 * while the painting tests compare texture ids or count pixels in a rendered picture. TextTest
 * gives them a canvas of 400 by 200 and a helper that puts a text on it.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/render/picture_fixture.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"

namespace {

constexpr Color kRed{1, 0, 0};

TEST(RichTextTest, ReadsNestedTagsAndLeavesTheRestAsText) {
  using Spans = std::vector<TextSpan>;
  // The tags overlap instead of nesting: closing size before color leaves d red but without the
  // size of 40.
  EXPECT_EQ(ParseRichText("a<size=40>b<color='#FF0000'>c</size>d</color>e"),
            (Spans{{"a"}, {"b", 40}, {"c", 40, kRed}, {"d", {}, kRed}, {"e"}}));
  // The last two of eight hex digits are the alpha, here 0, and a tag left open runs to the end of
  // the text.
  EXPECT_EQ(ParseRichText("<color=#ff000000>open"), (Spans{{"open", {}, kRed.WithAlpha(0)}}));
  // Unknown, unmatched, out of range or unfinished tags stay in the text as they were typed.
  for (const char* text :
       {"1 < 2 > 0", "<b>", "</color>", "<size=-4>", "<size=99999>", "<color=#12>", "<size=4"}) {
    EXPECT_EQ(ParseRichText(text), Spans{{text}});
  }
}

class TextTest : public PictureTest {
 protected:
  TextTest() { Scene::Inst().SetCanvasSize({400, 200}); }

  static Text& Add(std::string_view text, Vec2 box, const TextStyle& style = {}) {
    return Canvas().AddChild("Text").SetSize(box).Add<Text>(text, style);
  }
  // The division drops the fraction, so line spacing somewhat above the font size does no harm:
  // two lines at 1.2 times the size give 2.4, hence 2.
  static int LinesOf(const Text& text) { return static_cast<int>(text.ShownSize().y / text.ShownFontSize()); }
  // Reads the first batch, so it suits tests that put a single text on the canvas.
  static std::uint64_t TextureId() { return Frame().Batches().at(0).texture_id; }
};

TEST_F(TextTest, WrapsThenShrinksAndBreaksAWordOnlyAsALastResort) {
  const struct {
    const char* text;
    Vec2 box;
    int lines;
    bool shrunk;
    bool overflows;
  } cases[] = {
      {"New game", {}, 1, false, false},
      {"New game", {120, 100}, 2, false, false},
      {"New game", {120, 32}, 1, true, false},
      {"Einstellungen", {170, 200}, 1, true, false},
      {"완료했습니다", {150, 200}, 1, true, false},
      {"恭喜你通过了", {150, 200}, 2, false, false},
      {"Einstellungen", {100, 200}, 2, true, false},
      {"Einstellungen", {100, 30}, 2, true, true},
      {"\U0010fffd", {200, 200}, 1, false, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.text << " in " << each.box.x << "x" << each.box.y);
    const Text& text = Add(each.text, each.box);
    EXPECT_EQ(LinesOf(text), each.lines);
    EXPECT_EQ(text.ShownFontSize() < text.FontSize(), each.shrunk);
    EXPECT_EQ(text.Overflows(), each.overflows);
  }
}

TEST_F(TextTest, FitsItsPreferredSizeExactlyAndFollowsItsBox) {
  Text& text = Add("Collect <size=50>all</size> the stars", {});
  // A box of exactly the preferred size must not cause shrinking through rounding.
  text.GetNode().SetSize(text.PreferredSize());
  EXPECT_EQ(text.ShownFontSize(), text.FontSize());
  const float one_line = text.PreferredHeight();

  text.GetNode().Sized(200, 20);
  EXPECT_GT(text.PreferredHeight(), one_line);
  EXPECT_TRUE(text.Overflows());
}

TEST_F(TextTest, ASmallLongLineIsPaintedToItsEnd) {
  const Bitmap picture =
      TextLayout("HHHHHHHHHHHHHHHHHHHHHHHHHHHHHH", {.size = 12}, nullptr, {}).Paint(1, kWhite);
  Pixel ink = 0;
  // Combines the last eight columns of the middle row, so ink in one of them is enough to show
  // that the line was not cut off.
  for (int x = picture.width - 8; x < picture.width; ++x) ink |= picture.At(x, picture.height / 2);
  EXPECT_NE(ink, 0u);
}

TEST_F(TextTest, CentredLinesAreBalanced) {
  const auto size = [](Align align) {
    return TextLayout("one two six ten net", {.align = align}, nullptr, {290, 0}).Size();
  };
  // Centring must not add a line. It moves words so that the widest line becomes narrower.
  EXPECT_EQ(size(Align::Center).y, size(Align::Left).y);
  EXPECT_LT(size(Align::Center).x, size(Align::Left).x);
}

TEST_F(TextTest, TypedTextIsNeitherMarkupNorTrustedToBeUtf8) {
  EXPECT_GT(Add("<size=9>x", {}, {.tags = false}).PreferredWidth(), 100);
  // Bytes that are not valid UTF-8 still take up width instead of vanishing or ending the text.
  EXPECT_GT(Add("a\xff\xe3", {}).PreferredWidth(), Add("a", {}).PreferredWidth());
}

TEST_F(TextTest, IsPaintedAgainOnlyWhenItsLooksChange) {
  Text& text = Add("120", {200, 60}, {.outline_width = 3});
  const auto first = TextureId();
  // The same string, a new alpha, and a move or scale of the node leave the painted texture in
  // use.
  text.SetText("120");
  text.SetAlpha(0.5f);
  text.GetNode().At(10.3f, 0).SetScale(1.2f);
  EXPECT_EQ(TextureId(), first);

  text.SetNumber(121);
  const auto second = TextureId();
  EXPECT_NE(second, first);
  // A picture at two pixels per unit needs its own texture, although the text is the same.
  EXPECT_NE(Frame(2).Batches().at(0).texture_id, second);
}

TEST_F(TextTest, ColourFillsTheLettersAndSparesTheOutline) {
  Text& text = Add("H", {400, 200},
                   {.size = 90, .align = Align::Left, .outline_color = {0, 0, 1}, .outline_width = 5});
  text.SetColor(kRed);
  const Bitmap picture = Picture();
  // Pixels are packed as alpha, red, green, blue, so the first count is the fill and the second
  // the outline.
  EXPECT_GT(std::ranges::count(picture.pixels, 0xffff0000), 500);
  EXPECT_GT(std::ranges::count(picture.pixels, 0xff0000ff), 500);
  EXPECT_EQ(picture.At(35, 100), 0xffff0000);  // the crossbar
}

TEST_F(TextTest, TheFontChoosesTheShapeOfHanCharacters) {
  Text& text = Add("骨直", {}, {.size = 80});
  std::vector<Bitmap> pictures;
  for (const char* font : {"Font/BangoPro", "Font/Chinese_Ja_sub", "Font/Rounded_ja_sub"}) {
    text.SetFont(LoadAsset<Font>(font).Result());
    pictures.push_back(Picture());
    // A count of 1 means the newest picture matches none of the earlier fonts' pictures.
    EXPECT_EQ(std::ranges::count(pictures, pictures.back()), 1) << font;
  }
}

}  // namespace
