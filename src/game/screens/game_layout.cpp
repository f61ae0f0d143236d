// What the game screen looks like.

#include "engine/assets/template.h"
#include "engine/motion/tween_animation.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene.h"
#include "frame/kit/kit.h"
#include "frame/player/user_data.h"
#include "game/screens/game_layer.h"
#include "game/screens/game_top_layer.h"
#include "game/table/card_layer.h"
#include "game/table/table_layout.h"
#include "services/ads/ad_mediation_manager.h"

namespace {

// Builds the node tree of the game screen and registers it with the other table templates under
// the paths by which they are instantiated. BuildGameLayer adds the GameLayer component first, and
// each section then creates its nodes and stores them in the layer's references. Some nodes are
// also looked up by name at run time, so names are part of the contract. Heights for the bottom
// bar, the table and the floating buttons derive from BottomBarTop, so a change there moves them
// together.
constexpr float kTopBarHeight = GameLayer::kTopBarHeight;
constexpr float kTopRowFoot = 290;  // from the top of the canvas
constexpr float kBannerHeight = 100;
constexpr Vec2 kBottomBarSize{744, 118};
constexpr float kRussianBannerLift = 80;
constexpr float kTableFadeSeconds = 0.3f;
constexpr float kBarButtonPitch = 180;

constexpr kit::Style kCaption = kit::kLight.Sized(22).OneLine().Colored(Color::Hex(0xdcebe4));
constexpr kit::Style kScore = kit::kTitle.Sized(50).OneLine().Outlined(kit::kInk);

std::string Art(std::string_view name) { return "SpriteAtlas/GameLayer/" + std::string(name); }

// Heights above the foot of the canvas.
float BottomBarTop() {
  // Gives 100 + 4 + 118 = 222, or 302 when isRu is set.
  return kBannerHeight + 4 + kBottomBarSize.y + (ADMediationManager::inst().isRu ? kRussianBannerLift : 0);
}
// A centre line for the buttons that float over the bar. The 88-high finish button, centred at
// 272, has its foot at 228, which is 6 clear of the bar at 222.
float AboveBottomBar() { return BottomBarTop() + 50; }

// Puts a caption over a number and returns the number's label, which starts empty and is filled by
// the GameTopLayer that holds it.
Text& AddReading(kit::Panel bar, const std::string& name, int caption, float x) {
  bar.Label(name + "Dec", caption, kCaption, {x, 23, 138, 30});
  return bar.Label(name + "Num", {}, kit::kLight.Sized(36).OneLine(), {x, -14, 138, 50});
}

void AddTopBar(GameLayer& layer) {
  const kit::Panel bar =
      kit::Panel(layer).Group("TopBar", kit::Top(0, -kTopBarHeight / 2, kCanvasWidth, kTopBarHeight));
  // Reaches up behind a notch.
  bar.Picture("Shade", Art("top_bar"), kit::Fill({0, -200, 0, -10}));
  auto& readings = bar->Add<GameTopLayer>();
  // Columns 138 wide at a pitch of 142 leave a gap of 4 between the readings.
  readings.m_pScoreNum = AddReading(bar, "m_pScore", txt::kTableScore, -142);
  readings.m_pTimeNum = AddReading(bar, "m_pTime", txt::kTableTime, 0);
  readings.m_pMoveNum = AddReading(bar, "m_pMove", txt::kTableMoves, 142);
  layer.m_pGameTopLayer = readings;
  layer.m_pTopAdapterTrans.push_back(bar);

  layer.m_pSeting = bar.IconButton("m_pSeting", Art("settings"), kit::Left(48, 0, 62));
  layer.m_pTheme = bar.IconButton("m_pTheme", Art("theme"), kit::Left(124, 0, 62));
  const kit::Panel level = bar.Column("Level", kit::Right(-88, 0, 150, kTopBarHeight), 0);
  layer.m_pTextLv = level.Label("m_pTextLv", {}, kCaption.Sized(26).Colored(kit::kGold), {0, 0, 150, 36});
  layer.m_pIQText = level.Label("m_pIQText", {}, kCaption.Sized(24), {0, 0, 150, 34});
}

Button& AddBarButton(kit::Panel bar, const std::string& name, const std::string& caption_name, int caption,
                     int position) {
  // Subtracting 1.5 centres four buttons on the bar: positions 0 to 3 give x of -270, -90, 90 and
  // 270. Each is 176 wide, so neighbours stay 4 apart.
  Button& button =
      bar.TapArea(name, {(position - 1.5f) * kBarButtonPitch, 0, kBarButtonPitch - 4, kBottomBarSize.y});
  kit::Panel(button).Label(caption_name, caption, kit::kLight.Sized(23).OneLine(),
                           {0, -36, kBarButtonPitch - 10, 32});
  return button;
}

void AddBottomBar(GameLayer& layer) {
  const kit::Panel screen(layer);
  // The bar is placed by its centre, half its height below its top: 222 - 59 = 163.
  const float y = BottomBarTop() - kBottomBarSize.y / 2;
  // The two markers share the bar's parent, because SlideBottomLayer copies their local positions
  // to the bar. This one matches the bar's starting place.
  layer.m_pBottomLayerPos1 = screen.Group("m_pBottomLayerPos1", kit::Bottom(0, y));
  // With its centre 118 below the foot of the canvas, the bar's upper edge is 59 below it and
  // nothing shows.
  layer.m_pBottomLayerPos2 = screen.Group("m_pBottomLayerPos2", kit::Bottom(0, -kBottomBarSize.y));
  const kit::Panel bar = screen.Frame("m_pBottomLayer", Art("bottom_bar"),
                                      kit::Bottom(0, y, kBottomBarSize.x, kBottomBarSize.y));
  // A tap between the buttons stops at the bar and does not reach the bare table, where it would
  // hide the bar.
  layer.m_pBottomLayer = bar->SetBlocksInput();

  layer.m_pMenu = AddBarButton(bar, "m_pMenu", "m_pMenuDec", txt::kTablePause, 0);
  layer.m_pHint = AddBarButton(bar, "m_pHint", "m_pHinDec", txt::kHints, 1);
  layer.m_pUndo = AddBarButton(bar, "m_pUndo", "m_pUndoDec", txt::kUndo, 2);
  layer.m_pBtn_MagicStick = AddBarButton(bar, "m_pBtn_MagicStick", "m_pMagicDec", txt::kWand, 3);

  const kit::Place icon{0, 16, 72};
  kit::Panel(*layer.m_pMenu).Picture("Icon", Art("pause"), icon);
  // Rests in "stop"; HintItemAcotin plays "play" once and goes back to looping "stop".
  layer.m_pAnimation_Hit =
      kit::Panel(*layer.m_pHint).Clip("m_pAnimation_Hit", "Table/hint_button", icon, "stop");
  kit::Panel(*layer.m_pUndo).Picture("Icon", Art("undo"), icon);
  const kit::Panel wand(*layer.m_pBtn_MagicStick);
  wand.Picture("Icon", "wand", icon);
  layer.m_pMagicNum = wand.Badge("m_pMagicNum", {54, 29, 48});
  // The box around the number, so that UptaeMagicNum hides the whole badge when no stick is left.
  layer.m_pMagicNode = kit::BoxOf(*layer.m_pMagicNum);
}

void AddTable(GameLayer& layer) {
  const kit::Panel screen(layer);
  // The scene root knows it by this name. It stays clear of the top row, where a miss must do nothing.
  const Vec2 bare = Scene::Inst().CanvasSize() - Vec2(0, kTopRowFoot);
  // The height lost at the top moves the centre down by half as much, so the area still ends at
  // the foot of the canvas.
  layer.m_pBtn_BottomLayer = screen.Group("Button", {0, -kTopRowFoot / 2, bare.x, bare.y})->Add<Button>();
  layer.m_pBtn_Help = screen.IconButton("m_pBtn_Help", "help", kit::BottomRight(-56, AboveBottomBar(), 68));
  layer.m_pPos = screen.Group("m_pPos", {0, -20});

  const kit::Panel table = screen.Group("Table", kit::Fill({0, kTopBarHeight, 0, 0}));
  const float top = kTopBarHeight + UserData::Instance().m_nBangsHeight;
  // The cards get the height between the two bars, less the notch. On a canvas 1280 high, with no
  // notch and isRu unset, that is 1280 - 92 - 222 = 966.
  layer.m_pCardLayer = BuildCardLayer(table.GetNode(), Scene::Inst().CanvasSize().y - top - BottomBarTop());
  layer.m_pCardLayerAnim =
      table->Add<TweenAnimation>().Add("Show", FadeTo(table.GetNode(), 1, kTableFadeSeconds).From(0));
  layer.m_pTopAdapterTrans.push_back(table);
}

void AddHints(GameLayer& layer) {
  const kit::Panel screen(layer);
  const kit::Panel ghosts = screen.Group("m_pHintNode", {})->Hidden();
  layer.m_pHintNode = ghosts;
  // No place or size is given, as ShowGhostCards fits the box to each hint.
  layer.m_pHintNodeBox = ghosts.Frame("m_pHintNodeBox", Art("hint_box"), {});
  // FlashStockButton puts it over the stock before it is seen.
  layer.m_pDecBtnHint = screen.Frame("m_pDecBtnHint", Art("hint_redeal"), {})->Hidden();
}

void AddAchieveTip(GameLayer& layer) {
  const kit::Panel tip = kit::Panel(layer).Group("m_pWinAchieveTipObj")->Hidden();
  layer.m_pWinAchieveTipObj = tip;
  // ShowWinAchieveTip finds "Shadow" and "root" by these names, so a renaming has to be made there
  // too. The shadow is kept outside the root, so it fades without being scaled.
  tip.Dim("Shadow", 0.35f);
  const kit::Panel root = tip.Group("root", {0, -20});
  layer.m_pWinAchieveSpine = root.Clip("m_pWinAchieveSpine", "Table/achievement");
  layer.m_pWinAchieveTipTex = root.Label(
      "m_pWinAchieveTipTex", {}, kit::kLight.Sized(50).Outlined(kit::kRed.outline), {0, -46, 540, 136});
}

void BuildGameLayer(Node& root) {
  // Has to come first, as the sections below write their nodes into this component.
  auto& layer = root.Add<GameLayer>();
  const kit::Panel screen(layer);
  AddTopBar(layer);
  AddTable(layer);
  AddBottomBar(layer);
  layer.m_pAutoWin =
      screen.Button("m_pAutoWin", txt::kAutoComplete, kit::kGreen, kit::Bottom(0, AboveBottomBar(), 400, 88));
  kit::LabelOf(*layer.m_pAutoWin).GetNode().SetName("m_pAutoWinDex");
  kit::Pulse(*layer.m_pAutoWin, 1.04f);
  AddHints(layer);
  layer.m_pCollectCards = screen.Group("m_pCollectCards");
  layer.m_pMagicStickAnimation = screen.Clip("m_pMagicStickAnimation", "Table/magic_stick");
  AddAchieveTip(layer);
  // Uses VHLayer's own hiding time, so that the fade and the hiding keep the same length.
  root.Add<TweenAnimation>().Add("GameLayer_Hide", FadeTo(root, 0, VHLayer::kHideSeconds));
}

// The style is captured by value, because the builder runs later, when the caller's style may be
// gone.
void RegisterScoreText(const char* path, const kit::Style& style) {
  // Low on its card, so that a score from the top row still rises within the canvas.
  RegisterTemplate(path, [style](Node& root) {
    kit::Panel(root).Label("Text", {}, style, {0, -40, 140, 70});
  });
}

}  // namespace

void RegisterTableTemplates() {
  RegisterTemplate("Prefabs/Layer/GameLayer", BuildGameLayer);
  RegisterCardTemplates();
  RegisterCelebrationTemplates();
  // The same constants are used by GameLayerShowScoreActionDelegate to ask the pool for a label,
  // so the two sides cannot drift apart.
  RegisterScoreText(GameLayer::kAddScoreText, kScore);
  RegisterScoreText(GameLayer::kNegativeScoreText,
                    kit::kLight.Sized(46).OneLine().Outlined(kit::kRed.outline));
  for (const std::string_view path : GameLayer::kCollectBursts) {
    // The skin's name is the part after the last underscore: "sp_fx_blue" gives "blue". A new
    // burst path must therefore end in the name of a skin.
    const std::string_view colour = path.substr(path.rfind('_') + 1);
    // Capturing a view is enough, as it points into a string literal that lives as long as the
    // program.
    RegisterTemplate(path, [colour](Node& root) {
      // Played on showing and not once at creation, so a burst lent again by the pool starts anew.
      root.Add<ClipPlayer>("Table/collect").SetSkin(colour).PlayOnShow("burst");
    });
  }
}
