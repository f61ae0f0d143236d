// The dig board and the pooled items on it.

#include "engine/assets/template.h"
#include "engine/motion/clip_player.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "events/dig/activity_treasure_dig_items.h"
#include "events/dig/activity_treasure_digging_layer.h"
#include "events/dig/dig_art.h"
#include "frame/kit/kit.h"

using dig_art::Art;

namespace {

// Shared with the layer, though InitChessGrid writes its 100 units per cell out by itself; the two
// must stay equal or the stones will not fit the frame.
constexpr float kCell = ActivityTreasureDiggingLayer::m_nGridWidth;
// Where the board's centre lies above the foot of the screen.
constexpr float kBoardY = 420;

void BuildChessItem(Node& root) {
  root.SetSize({kCell, kCell});
  auto& cell = root.Add<ActivityTreasureDigChessItem>();
  const kit::Panel item(root);
  cell.m_pBtn = item.TapArea("m_pBtn");
  cell.m_pCover = item.Picture("m_pCover", Art("stone"), kit::Fill()).GetNode();
  cell.m_pOpenAnim = item.Clip("m_pOpenAnim", "TreasureDig/stone", {0, 0, kCell});
  cell.m_pHand = item.Clip("m_pHand", "Home/guide", {26, -34, 150}, "idle").GetNode();
}

// The root gets no size here. CollectPicture measures m_pImage instead, and switches the star
// effect on when the picture takes off.
void BuildChessTargetItem(Node& root) {
  auto& picture = root.Add<ActivityTreasureDigChessTargetItem>();
  const kit::Panel item(root);
  picture.m_pStarEffect = item.Twinkle("m_pStarEffect", {0, 0, 220}).GetNode();
  picture.m_pImage = item.Picture("m_pImage", "");
}

void BuildRewardShowItem(Node& root) {
  root.SetSize({112, 112});
  auto& entry = root.Add<ActivityTreasureDigRewardShowItem>();
  const kit::Panel item(root);
  item.Frame("Chip", Art("chip"), kit::Fill());
  // This width sets how far a flying picture shrinks: one of 200 by 100 ends at 78 / 200 = 0.39 of
  // its size, so its longer side just fits the icon.
  entry.m_pIcon = item.Picture("m_pIcon", "", {0, 10, 78, 78});
  entry.m_pCount = item.Label("m_pCount", {}, kit::kOutlined.Sized(26), {0, -38, 108, 34});
  entry.m_pDone = item.Picture("m_pDone", "tick", {30, -30, 50}).GetNode();
  entry.m_pGainEffect = item.Burst("m_pGainEffect", {0, 0, 200}).GetNode();
}

void BuildLevelUpEffectItem(Node& root) {
  root.SetSize({kCell, kCell});
  // PlayLevelUpOverlay looks for the ClipPlayer among the children and picks the clip to play
  // itself, so none is named here.
  kit::Panel(root).Clip("Effect", "TreasureDig/levelup", {0, 0, kCell});
}

void AddTop(ActivityTreasureDiggingLayer& layer, kit::Overlay& screen) {
  const kit::Panel top = screen.Group("Top");
  layer.m_pTopAdapterTrans = {top};
  top.Ribbon("Title", txt::kTreasureHunt, kit::kTeal, kit::Top(0, -80, 520));
  layer.m_pHelpBtn = &top.IconButton("m_pHelpBtn", "help", kit::TopLeft(62, -66));
  layer.m_pCloseBtn = &top.IconButton("m_pCloseBtn", "close", kit::TopRight(-62, -66));
  // The button must exist before the back key is tied to it.
  layer.AnswerBackKeyWith(*layer.m_pCloseBtn);
  layer.m_pCdTime = &top.Countdown("m_pCdTime", kit::Top(0, -168, 250));
  layer.m_pGoldNum = &top.Pill("m_pGoldCounter", "coin", kit::TopRight(-130, -168, 210));
  // The counter stays hidden until a coin flies. CollectCoin shows it, hangs the coin on its
  // parent, this top group, and hides it again after landing.
  layer.m_pGoldCounter = kit::BoxOf(*layer.m_pGoldNum).Hidden();
  layer.m_pGoldIcon = kit::IconOf(kit::BoxOf(*layer.m_pGoldNum)).GetNode();
  // As a child of the counter the effect vanishes along with it, even before CollectCoin switches
  // it off.
  layer.m_pGoldEffect = kit::Panel(*layer.m_pGoldCounter).Burst("m_pGoldEffect", {-70, 0, 200}).GetNode();

  // The level text, the bar, the reward and the target row are all children of this panel, so
  // PlayClosing clears them away by scaling it alone.
  const kit::Panel level = top.Frame("m_pLevelPanel", Art("panel"), kit::Top(0, -318, 736, 210));
  layer.m_pLevelPanel = level;
  layer.m_pLevelText = &level.Label("m_pLevelText", {}, kit::kOutlined.Sized(30).Left().OneLine(),
                                    kit::TopLeft(160, -30, 280, 44));
  layer.m_pProgress = &level.ProgressBar("m_pProgress", kit::TopLeft(286, -70, 520, 34));
  layer.m_pProgressText = &kit::Panel(*layer.m_pProgress)
                               .Label("m_pProgressText", {}, kit::kOutlined.Sized(24).OneLine(), kit::Fill());
  const kit::Panel reward = level.Frame("m_pRewardPanel", Art("plate"), kit::TopRight(-70, -64, 120, 120));
  layer.m_pRewardPanel = reward;
  // Both pictures take the same place, and InitTargetInfo shows the one that matches the level's
  // reward.
  layer.m_pRewardGold = reward.Picture("Gold", "coin", {0, 10, 82}).GetNode();
  layer.m_pRewardMagic = reward.Picture("Magic", "wand", {0, 10, 82}).GetNode();
  layer.m_pRewardNum = &reward.Label("m_pRewardNum", {}, kit::kAmount.Sized(30), {0, -36, 110, 40});
  // The row starts without entries; InitTargetInfo adds one for each kind of picture, as high as
  // the row's 112.
  layer.m_pTargetPanel = level.Row("m_pTargetPanel", kit::Bottom(-60, 70, 560, 112), 10);
}

void AddBoard(ActivityTreasureDiggingLayer& layer, kit::Overlay& screen) {
  // The small group is only a centre point. Its parts are placed around it, and PlayClosing sinks
  // them all by moving it.
  const kit::Panel board = screen.Group("m_pBoard", kit::Bottom(0, kBoardY, 10, 10));
  layer.m_pBoard = board;
  // The sizes of frame and soil are those of a 3 by 3 board and hold only until InitChessGrid sets
  // them for the level.
  layer.m_pBoardBg = board.Frame("m_pBoardBg", Art("board"), {0, 0, 316, 316});
  const kit::Panel soil = board.Group("m_pSoil", {0, 0, 300, 300});
  layer.m_pSoil = soil->SetClipsChildren();
  // The ground is larger than the soil that clips it, so a bigger board uncovers more of it
  // instead of stretching it. It is enough for 7 by 6 cells.
  soil.Picture("Ground", Art("soil"), {0, 0, 700, 600});
  // The order matters: the treasures come before the stones that hide them, and the level-up
  // effects come last, over both.
  layer.m_pTargetRoot = board.Group("m_pTargetRoot", {0, 0, 10, 10});
  layer.m_pChessGrid = board.Group("m_pChessGrid", {0, 0, 10, 10});
  layer.m_pLevelUpGrid = board.Group("m_pLevelUpGrid", {0, 0, 10, 10})->Hidden();

  // The hammers hang on the screen, not on the board, but with the same anchor, so InitChessGrid
  // can work out their place from the board's position. PlayClosing has to shrink them separately
  // for the same reason.
  layer.m_pHammerNum = &screen.Pill("m_pHammerNum", dig_art::kPickaxe, kit::Bottom(0, kBoardY, 220));
  layer.m_pHammerPanel = kit::BoxOf(*layer.m_pHammerNum);
}

void AddGuide(ActivityTreasureDiggingLayer& layer, kit::Overlay& screen) {
  const kit::Panel mask = screen.Dim("m_pGuideMask", 0.6f);
  layer.m_pGuideMask = mask->Hidden();
  // Text and height are starting values; RefreshGuide sets both for the step and for the board's
  // size.
  layer.m_pGuideText =
      &mask.Bubble("m_pGuideText", txt::kBreakStonesWithPickaxes, kit::Bottom(0, 800, 620, 150));
}

void AddEnding(ActivityTreasureDiggingLayer& layer, kit::Overlay& screen) {
  layer.m_pBottomMask = screen.Dim("m_pBottomMask", 0.7f)->Hidden();
  const kit::Panel closing = screen.Group("m_pClosing", {0, 60, 700, 700});
  layer.m_pClosing = closing->Hidden();
  layer.m_pClosingEffect = &closing.Clip("m_pClosingEffect", "TreasureDig/closing", {0, 80, 700});
  closing.Picture("Chest", Art("chest"), {0, 80, 380});
  closing.Label("Words", txt::kAllTreasuresUncovered, kit::kTitle.Sized(44), {0, -210, 660, 140});

  // The icon starts from the centre of this group, which is the middle of the screen.
  const kit::Panel fly = screen.Group("m_pFlyNode", {0, 0, 10, 10});
  layer.m_pFlyNode = fly->Hidden();
  layer.m_pFlyIcon = fly.Picture("m_pFlyIcon", dig_art::kPickaxe, {0, 0, 120}).GetNode();
  // The burst lies outside the fly group, and ShowFlyAction moves it to the hammers before it
  // plays.
  layer.m_pFlyBurst = &screen.Burst("m_pFlyBurst", {0, 0, 220});
}

}  // namespace

void BuildTreasureDigBoard(Node& root) {
  auto& layer = root.Add<ActivityTreasureDiggingLayer>();
  kit::Overlay screen(layer);
  // A tall window stretches the sky.
  screen.Picture("Site", Art("site"), kit::Fill()).GetNode().SetBlocksInput();
  // The parts are added from back to front, so the guide's dimming covers the board and the top,
  // and the ending covers everything.
  AddBoard(layer, screen);
  AddTop(layer, screen);
  AddGuide(layer, screen);
  AddEnding(layer, screen);
}

// These have to be registered before the board is first shown, because the layer asks for its
// items by these template names.
void RegisterTreasureDigItemTemplates() {
  RegisterTemplate(ActivityTreasureDigChessItem::kTemplate, BuildChessItem);
  RegisterTemplate(ActivityTreasureDigChessTargetItem::kTemplate, BuildChessTargetItem);
  RegisterTemplate(ActivityTreasureDigRewardShowItem::kTemplate, BuildRewardShowItem);
  // The same path is spelled out as kLevelUpEffect where the overlay is played, so a change to one
  // needs the other.
  RegisterTemplate("Prefabs/Components/ActivityTreasureDigging/LevelUpEffectItem", BuildLevelUpEffectItem);
}
