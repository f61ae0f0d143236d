/*
 * Builds one canvas with images, controls, a text field, styled text, several scripts and a
 * scrolling list, then renders it at two window sizes. The small Add helpers create a node with
 * its component and hand back a reference, so the row builders can nest and chain them, and
 * BuildWidgets stacks the results in a column. The test builds the scene from nothing twice and
 * expects identical pixels, then checks that no text overflows and no asset was missing. The first
 * picture of each size is also saved as a PNG.
 */
#include <fmt/core.h>

#include "engine/assets/asset_folder.h"
#include "engine/assets/assets.h"
#include "engine/render/picture_fixture.h"
#include "engine/text/font.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"

namespace {

constexpr Color kInk = Color::Hex(0x1d2433);
constexpr Color kBrown = Color::Hex(0xa8601c);

// The sprite name serves both as the node's name and as the end of the asset path. Leaving the
// size out keeps the native size that was set just before.
Image& AddImage(Node& parent, const std::string& sprite, Vec2 size = {}) {
  auto& image = parent.AddChild(sprite).Add<Image>("SpriteAtlas/Kit/" + sprite).SetNativeSize();
  if (size != Vec2()) image.GetNode().SetSize(size);
  return image;
}

Text& AddText(Node& parent, std::string_view text, Vec2 size, const TextStyle& style) {
  return parent.AddChild("Text").SetSize(size).Add<Text>(text, style);
}

Node& AddRow(Node& column, float height) {
  Node& row = column.AddChild("Row").Sized(720, height);
  row.Add<RowLayout>(RowLayout::Options{.spacing = 14});
  return row;
}

// Unrotated, the seven children take 5 * 90 + 36 + 70 = 556 units, and six gaps of 14 bring that
// to 640 of the row's 720.
void AddImages(Node& row) {
  AddImage(row, "coin", {90, 90});
  AddImage(row, "coin", {90, 90}).SetGreyed(true);
  AddImage(row, "coin", {90, 90}).SetFill(Image::Fill::Radial).SetFillAmount(0.7f);
  AddImage(row, "coin", {90, 90}).SetColor({1, 0.5f, 0.5f, 0.7f});
  AddImage(row, "glow", {90, 90}).SetAdditive();
  AddImage(row, "crown", {36, 36});
  row.AddChild("Card")
      .SetRotation(15)
      .Add<Image>("SpriteAtlas/ThemeLayer/CardFace_0")
      .GetNode()
      .Sized(70, 102);
}

// The three controls take 240 + 120 + 300 units and two gaps of 14, 688 of the row's 720. A wider
// control has to stay within the remaining 32.
void AddControls(Node& row) {
  Node& button = AddImage(row, "button_green", {240, 96}).GetNode();
  button.Add<Button>();
  AddText(button, "Claim", {200, 60},
          {.size = 38, .outline_color = Color::Hex(0x1d7a2c), .outline_width = 4});

  Node& toggle = row.AddChild("Toggle").Sized(120, 64);
  toggle.Add<Toggle>().SetMarks(AddImage(toggle, "switch_on").GetNode(),
                                AddImage(toggle, "switch_off").GetNode());

  Node& track = AddImage(row, "bar_track", {300, 40}).GetNode();
  auto& slider = track.Add<Slider>();
  slider.SetFill(AddImage(track, "bar_amber").GetNode().Stretch());
  slider.SetHandle(AddImage(track, "star", {64, 64}).GetNode());
  slider.SetValue(0.6f);
}

void AddTextField(Node& row) {
  Node& well = AddImage(row, "well", {500, 76}).GetNode();
  // Tags are off so that typed angle brackets show as characters instead of changing the style.
  Text& label = AddText(well, "", {460, 50}, {.color = kInk, .wrap = false, .tags = false});
  auto& field = well.Add<TextField>();
  field.SetParts(label, well.AddChild("Caret").Sized(3, 40).Add<SolidColor>(kInk).GetNode());
  field.SetText("Typed text");
  field.SetFocused(true);
}

void AddTextEffects(Node& row) {
  AddText(row, "+240", {200, 80}, {.size = 68, .outline_color = kBrown, .outline_width = 6});
  AddText(row, "Congrats!", {300, 80},
          {.size = 56,
           .color = Color::Hex(0xffe27a),
           .outline_color = Color::Hex(0x7a1020),
           .outline_width = 5,
           .shadow_color = kBlack.WithAlpha(0.4f),
           .shadow_offset = {0, -5},
           .gradient_bottom = Color::Hex(0xf0a11e)});
  // The test checks this long word for overflow too, so the text has to shrink or break until it
  // fits 180 by 80.
  AddText(row, "Einstellungen", {180, 80}, {.size = 48}).GetNode().SetRotation(10);
}

void AddScripts(Node& panel) {
  // The Han sentences come in several fonts because the font decides the shape of characters that
  // Chinese and Japanese share.
  const std::pair<const char*, const char*> samples[] = {
      {"BangoPro", "<size=24>You beat</size> <size=40><color=#d7263d>97%</color></size> of all players!"},
      {"Russian_sub", "Поздравляем! Вы прошли уровень 12"},
      {"TAHOMABD", "Chúc mừng! Bạn đã vượt qua cấp độ 12"},
      {"Rounded_ja_sub", "おめでとう！レベル12を直ちに達成しました。"},
      {"Ko_sub", "축하합니다! 레벨 12을 완료했습니다"},
      {"BangoPro", "恭喜！你直接通过了第12关，获得骨牌"},
      {"Chinese_Ja_sub", "恭喜！你直接通過了第12關，獲得骨牌"},
      {"BangoPro", "Zażółć gęślą jaźń, ยินดีด้วย ½ × € …"}};
  // Eight samples fill four rows: 4 * 100 + 3 * 6 + 36 = 454 of the dialog's 510 units. Across, 2
  // * 320 + 20 = 660 of 750 are used.
  panel.Add<GridLayout>(
      GridLayout::Options{.columns = 2, .cell = {320, 100}, .spacing = {20, 6}, .padding = {.top = 36}});
  for (const auto& [font, text] : samples) {
    // The size stays empty because the grid gives the child its cell.
    AddText(panel, text, {}, {.color = kInk}).SetFont(LoadAsset<Font>(fmt::format("Font/{}", font)).Result());
  }
}

void AddList(Node& viewport) {
  // The height starts at 0 and the fitting layout sets it: 4 * 90 + 3 * 6 = 378, more than the
  // viewport's 240, so there is something to scroll.
  Node& content = viewport.AddChild("Content").Sized(700, 0);
  content.Add<RowLayout>(RowLayout::Options{.axis = RowLayout::Axis::TopToBottom, .spacing = 6, .fit = true});
  for (const Align align : {Align::Left, Align::Center, Align::Right, Align::Left}) {
    Node& row = AddImage(content, "row", {700, 90}).GetNode();
    AddText(row, "A row of the list\nin two lines", {640, 70}, {.size = 26, .color = kBrown, .align = align});
  }
  // Anchor and pivot are both at the top, so the content hangs from the viewport's upper edge and
  // grows downwards.
  content.Anchored(anchor::kTop).SetPivot(anchor::kTop);
  viewport.Add<ScrollView>().SetContent(content);
}

void BuildWidgets(Node& canvas) {
  // The background is added before the column so that it is drawn behind it.
  canvas.AddChild("Felt").Stretch().Add<SolidColor>(Color::Hex(0x1b8450));
  Node& column = canvas.AddChild("Column").Stretch();
  // The six entries need 110 + 100 + 76 + 90 + 510 + 240 = 1126 units, plus five gaps of 20, 1226
  // in height.
  column.Add<RowLayout>(RowLayout::Options{.axis = RowLayout::Axis::TopToBottom, .spacing = 20});
  AddImages(AddRow(column, 110));
  AddControls(AddRow(column, 100));
  AddTextField(AddRow(column, 76));
  AddTextEffects(AddRow(column, 90));
  AddScripts(AddImage(column, "dialog", {750, 510}).GetNode());
  AddList(column.AddChild("List").Sized(720, 240));
}

class WidgetSceneTest : public PictureTest, public testing::WithParamInterface<Vec2> {};

// The pictures stay in the build folder, for a person to look at.
TEST_P(WidgetSceneTest, ShowsEveryWidgetAndScriptAlikeTwice) {
  const Vec2 window = GetParam();
  // This scale keeps the canvas kCanvasWidth wide at both window sizes, and just its height
  // follows the window's shape.
  const float pixels_per_unit = window.x / kCanvasWidth;
  const auto picture_of_fresh_scene = [&] {
    // Without clearing, the second call would add its widgets to those of the first and the
    // pictures could not match.
    Scene::Inst().Clear();
    Scene::Inst().SetCanvasSize(window / pixels_per_unit);
    BuildWidgets(Canvas());
    engine_.Step();
    return Picture(pixels_per_unit);
  };

  const Bitmap picture = picture_of_fresh_scene();
  // The width in the name keeps the two sizes apart: widgets_480.png and widgets_1080.png.
  EXPECT_TRUE(picture.SavePng(AssetFile(fmt::format("../widgets_{}.png", picture.width))));
  EXPECT_EQ(Vec2(picture.width, picture.height), window);
  // The second call leaves its own scene on the canvas, and the text check below reads that one.
  EXPECT_TRUE(picture == picture_of_fresh_scene());
  for (const Text* text : Canvas().AllInChildren<Text>()) EXPECT_FALSE(text->Overflows()) << text->GetText();
  EXPECT_TRUE(MissingAssets().empty());
}

INSTANTIATE_TEST_SUITE_P(Phones, WidgetSceneTest, testing::Values(Vec2(480, 800), Vec2(1080, 2400)));

}  // namespace
