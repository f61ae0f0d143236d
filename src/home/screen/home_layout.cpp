/*
 * Builds the node tree of the home screen in code and fills the references that HomeLayer works
 * with. BuildHomeLayer adds the layer component first, lets a helper fill each region, and then
 * records the show and hide animations from the finished places. Feature buttons start hidden and
 * wait for the layer's methods to show them. The show animation ends by calling DoNext, which
 * starts the pop-up queue.
 */
#include <algorithm>

#include "engine/assets/template.h"
#include "engine/motion/tween_animation.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout.h"
#include "events/dig/activity_treasure_dig_icon.h"
#include "events/dig/layouts.h"
#include "events/merge/screens/home_icons.h"
#include "events/pinata/activity_pinata_icons.h"
#include "events/pinata/layouts.h"
#include "events/travel/layouts.h"
#include "events/wheel/activity_turntable_icon.h"
#include "events/wheel/layouts.h"
#include "frame/kit/kit.h"
#include "home/challenge/challenge_icon.h"
#include "home/challenge/layouts.h"
#include "home/counters/btn_help.h"
#include "home/counters/home_btn_item.h"
#include "home/counters/layouts.h"
#include "home/screen/home_icon.h"
#include "home/screen/home_layer.h"

namespace {

constexpr float kColumnX = 92;
constexpr float kPlayY = 206;
constexpr float kMostSpare = 570;
constexpr float kLogoDrop = 0.3f;
// Growth per unit of spare height, set so that the full 570 units make the logo 12 percent larger.
// The drop at that point is 570 * 0.3 = 171 units.
constexpr float kLogoGrowth = 0.12f / kMostSpare;

Button& IconButton(kit::Panel parent, const std::string& name, kit::Place place = {}) {
  // Replaces any size the caller gave, so the place passed in matters for its position alone.
  place.size = home_icon::kSize;
  return parent.TapArea(name, place);
}

// A feature shows its button once it is open.
Button& FeatureButton(kit::Panel column, const std::string& name) {
  // No place is given, because the column's RowLayout positions its children.
  Button& button = IconButton(column, name);
  button.SetActive(false);
  return button;
}

kit::Panel IconColumn(kit::Panel screen, const std::string& name, kit::Place place) {
  const kit::Panel column = screen.Group(name, place);
  column->Add<RowLayout>(
      RowLayout::Options{.axis = RowLayout::Axis::TopToBottom, .spacing = 22, .align = anchor::kTop});
  return column;
}

void AddTopBar(HomeLayer& layer, kit::Panel bar) {
  layer.m_pBtn_GoldClick = bar.TapArea("m_pBtn_GoldClick", kit::Left(166, 0, 290, 84));
  layer.m_pBtn_Gold = AddShopCounter(*layer.m_pBtn_GoldClick, "m_pBtn_Gold");
  // The flying gold ends on the counter's icon; ShowGoldChange passes this node on together with
  // the start point.
  layer.m_pGoldFlyEnd = layer.m_pBtn_Gold->m_pIcon;
  layer.m_pSetBtn = bar.IconButton("m_pSetBtn", "SpriteAtlas/HomeLayer/settings", kit::Right(-66, 0));
}

void AddDailyFeatures(HomeLayer& layer, kit::Panel column) {
  // The order of these calls is the order of the buttons down the column.
  layer.m_pChallengeBtn = FeatureButton(column, "m_pChallengeBtn");
  layer.m_pChallengeIcon = AddChallengeIcon(*layer.m_pChallengeBtn);

  layer.m_pActivityVayrenBtn = FeatureButton(column, "m_pActivityVayrenBtn");
  DressTravelButton(*layer.m_pActivityVayrenBtn);

  layer.m_pTurntableBtn = FeatureButton(column, "m_pTurntableBtn");
  layer.m_pTurntableIcon = AddWheelIcon(*layer.m_pTurntableBtn);
}

void AddEventsAndOffers(HomeLayer& layer, kit::Panel column) {
  layer.m_pBtn_Cinderella = FeatureButton(column, "m_pBtn_Cinderella");
  layer.m_pCinderellaIcon = AddCinderellaIcon(*layer.m_pBtn_Cinderella);
  layer.m_pCinderellaGiftBtn = FeatureButton(column, "m_pCinderellaGiftBtn");
  AddCinderellaGiftIcon(*layer.m_pCinderellaGiftBtn);

  layer.m_pTreasureDigBtn = FeatureButton(column, "m_pTreasureDigBtn");
  layer.m_pTreasureDigIcon = AddTreasureDigIcon(*layer.m_pTreasureDigBtn);

  layer.m_pPinataBtn = FeatureButton(column, "m_pPinataBtn");
  layer.m_pPinataIcon = AddPinataIcon(*layer.m_pPinataBtn);
  layer.m_pPinataGiftBtn = FeatureButton(column, "m_pPinataGiftBtn");
  AddPinataGiftIcon(*layer.m_pPinataGiftBtn);

  layer.m_pBtn_RemoveAD = FeatureButton(column, "m_pBtn_RemoveAD");
  home_icon::Medallion(*layer.m_pBtn_RemoveAD, kit::kAmber).Picture("Icon", "no_ads", {0, 0, 104});
}

void AddStartButton(HomeLayer& layer, kit::Panel bar) {
  // The holder carries both the button and its light, so the punch for a new level moves them as
  // one, while the draw-mode tween scales just the play picture.
  const kit::Panel holder = bar.Group("Start", kit::Bottom(0, kPlayY, 400, 140));
  const kit::Panel button = holder.Button("m_pStartBtn", {}, kit::kGreen, {0, 0, 400, 140});
  layer.m_pStartBtn = button->Add<BtnHelp>();
  layer.m_pStartBtn->m_pDes = kit::LabelOf(button);
  layer.m_pStartBtn->m_pDes->SetFontSize(60);
  layer.m_pStartBtn->m_pDes->GetNode().Stretch({134, 4, 26, 18});
  layer.m_pStartPlayImage = button.Picture("m_pStartPlayImage", "", kit::Left(84, 8));
  layer.m_pBtnLightSpine = holder.Clip("m_pBtnLightSpine", "Home/start_light");
  // OnDrawMode1ToggleChanged and InviteToPlay play these tweens by the same two constants, so a
  // renamed or dropped entry must be followed there.
  layer.m_pStartBtnTween =
      holder->Add<TweenAnimation>()
          .Add(HomeLayer::kDrawModeChange,
               ScaleTo(layer.m_pStartPlayImage, 1, 0.35f).From(0.4f).Ease(Ease::OutBack))
          .Add(HomeLayer::kNewLevel, PunchScale(holder.GetNode(), 0.12f, 0.7f, /*vibrato=*/5));
}

void AddBottomBar(HomeLayer& layer, kit::Panel bar) {
  const kit::Panel modes = bar.Frame("DrawModes", "plate", kit::Bottom(0, kPlayY + 134, 400, 92));
  // Two tabs of 188 centred at -96 and 96 span -190 to -2 and 2 to 190, which leaves a gap of 4
  // between them and 10 at each end of the 400 wide plate.
  layer.m_pDrawMode1Toggle = modes.Tab("m_pDrawMode1Toggle", txt::kDraw1, {-96, 0, 188, 76});
  layer.m_pDrawMode3Toggle = modes.Tab("m_pDrawMode3Toggle", txt::kDraw3, {96, 0, 188, 76});

  // Theme and statistics mirror each other: the same distance from their edges, at the height of
  // the start button and in line with the icon columns above.
  layer.m_pBtn_Theme = IconButton(bar, "m_pBtn_Theme", kit::BottomLeft(kColumnX, kPlayY));
  const kit::Panel theme(*layer.m_pBtn_Theme);
  home_icon::Medallion(theme, kit::kPurple).Picture("Icon", "SpriteAtlas/HomeLayer/palette", {0, 4});
  home_icon::Caption(theme, "ThemeCaption", txt::kTheme);
  layer.m_pThemeRedDot = theme.RedDot("m_pThemeRedDot", home_icon::kBadgePlace).GetNode();

  layer.m_pStatisticsBtn = IconButton(bar, "m_pStatisticsBtn", kit::BottomRight(-kColumnX, kPlayY));
  const kit::Panel statistics(*layer.m_pStatisticsBtn);
  home_icon::Medallion(statistics, kit::kBlue).Picture("Icon", "SpriteAtlas/HomeLayer/chart", {0, 6});
  home_icon::Caption(statistics, "StatisticsCaption", txt::kStatistics);

  AddStartButton(layer, bar);
  layer.m_pFigureSpine =
      bar.Clip("m_pFigureSpine", "Home/guide", kit::Bottom(150, kPlayY - 14), "idle").GetNode();
}

Tween SlideIn(kit::Panel part, Vec2 offset) {
  // Read while the tween is being built, so the part must already stand in its final place. The
  // top bar, with an offset of 140, starts that far above its place and settles back onto it.
  const Vec2 rest = part->AnchoredPosition();
  return MoveTo(part.GetNode(), rest, 0.4f, Space::Anchored).From(rest + offset).Ease(Ease::OutBack);
}

void BuildHomeLayer(Node& root) {
  auto& layer = root.Stretch().Add<HomeLayer>();
  const kit::Panel screen(root);
  const kit::Panel upper = screen.Group("Upper");
  // The logo, the top bar and both columns hang under this one node, so moving it shifts them
  // together and leaves the bottom bar where it is.
  layer.m_pTopAdapterTrans = {upper};
  // A taller canvas brings the logo down and up in size, towards the middle of the felt above the buttons.
  const float spare = std::min(Scene::Inst().CanvasSize().y - kMinCanvasHeight, kMostSpare);
  const kit::Panel logo = upper.Group("Logo", kit::Top(0, -280 - spare * kLogoDrop));
  Node& title = logo.Clip("Title", "Home/logo", {0, 0, 400}, "loop").GetNode();
  // The growth goes on the title inside the group, because the show animation scales the group
  // itself from 0 to 1 and would overwrite it there. Multiplying keeps the scale that the clip
  // already had.
  title.SetScale(title.Scale() * (1 + spare * kLogoGrowth));
  const kit::Panel top = upper.Group("TopBar", kit::Top(0, -66, 768, 100));
  const kit::Panel left = IconColumn(upper, "DailyFeatures", kit::TopLeft(kColumnX, -146));
  const kit::Panel right = IconColumn(upper, "Events", kit::TopRight(-kColumnX, -146));
  const kit::Panel bottom = screen.Group("BottomBar");
  AddTopBar(layer, top);
  AddDailyFeatures(layer, left);
  AddEventsAndOffers(layer, right);
  AddBottomBar(layer, bottom);
  // Where the gold sets off, near the middle of the screen and outside the parts that slide in.
  layer.m_pGoldFlyStart = screen.Group("m_pGoldFlyStart", {0, 20});

  // The joined tweens run alongside the first, so the whole entry takes 0.4 seconds. DoNext comes
  // after it, which keeps pop-ups and gains from starting while the parts are still moving.
  root.Add<TweenAnimation>()
      .Add("HomeLayer_Show", Sequence(layer)
                                 .Append(SlideIn(top, {0, 140}))
                                 .Join(SlideIn(left, {-200, 0}))
                                 .Join(SlideIn(right, {200, 0}))
                                 .Join(SlideIn(bottom, {0, -400}))
                                 .Join(ScaleTo(logo.GetNode(), 1, 0.4f).From(0).Ease(Ease::OutBack))
                                 .Then([&layer] { layer.DoNext(); }))
      .Add("HomeLayer_Hide", FadeTo(root, 0, VHLayer::kHideSeconds));
}

}  // namespace

void RegisterHomeTemplate() { RegisterTemplate("Prefabs/Layer/HomeLayer", BuildHomeLayer); }
