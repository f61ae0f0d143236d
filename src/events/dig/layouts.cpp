/*
 * Builds the treasure dig's smaller dialogs and dresses its home button. The dialog builders add a
 * layer to the root they are given, lay a kit dialog over it and store the controls in the layer's
 * fields, through which the layer's own code reaches them; the help screen leaves its layout to a
 * help page instead. RegisterTreasureDigTemplates ties the builders to prefab paths and has to run
 * before such a path is loaded. AddTreasureDigIcon is called directly and returns the icon it has
 * filled.
 */
#include "events/dig/layouts.h"

#include "engine/assets/template.h"
#include "engine/motion/clip_player.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/dig/activity_treasure_dig_icon.h"
#include "events/dig/activity_treasure_dig_mananger.h"
#include "events/dig/activity_treasure_dig_side_layers.h"
#include "events/dig/dig_art.h"
#include "frame/dialogs/common_help_layer.h"
#include "frame/kit/busy.h"
#include "frame/kit/kit.h"
#include "home/screen/home_icon.h"
#include "services/ads/rewarded_video_button.h"
#include "services/store/products.h"

using dig_art::Art;

namespace {

constexpr kit::Accent kAccent = kit::kTeal;

void BuildNewLayer(Node& root) {
  auto& layer = root.Add<ActivityNewTreasureDiggingLayer>();
  kit::Dialog dialog(layer, {.title = txt::kTreasureHunt, .height = 800, .accent = kAccent});
  // Rays, picture and twinkle share the point (0, -250), so they have to be moved together.
  dialog.Rays("Rays", kit::Top(0, -250, 520)).SetColor(kit::kGold.WithAlpha(0.6f));
  kit::Bob(dialog.Picture("Site", Art("announce"), kit::Top(0, -250, 440)), 6);
  dialog.Twinkle("Twinkle", kit::Top(0, -250, 440));
  dialog.Label("Begins", txt::kNewEventBegins, kit::kHeading, kit::Top(0, -482, 560, 60));
  layer.m_pActivityTime = dialog.Countdown("m_pActivityTime", kit::Top(0, -552));
  layer.m_pStartBtn = dialog.Button("m_pStartBtn", txt::kEventStart, kit::kGreen);
}

void BuildFinishLayer(Node& root) {
  auto& layer = root.Add<ActivityFinishTreasureDiggingLayer>();
  kit::Dialog dialog(layer, {.title = txt::kTreasureHunt, .height = 720, .accent = kAccent});
  dialog.Rays("Rays", kit::Top(0, -230, 460)).SetColor(kit::kGold.WithAlpha(0.5f));
  dialog.Picture("Chest", Art("chest"), kit::Top(0, -230, 360));
  layer.m_pMessage = &dialog.Message(txt::kEventOver, 330, "m_pMessage");
  layer.m_pOKBtn = dialog.Button("m_pOKBtn", txt::kEventOk, kit::kGreen);
}

// Fills two of the caller's fields through the references, so one call sets up a whole reward
// card. The clip lies at the prize's own spot, at 130 to the picture's 120, and so covers it.
kit::Panel AddLoss(kit::Panel row, const std::string& name, std::string_view icon, Ref<Node>& reward,
                   Ref<ClipPlayer>& no_sign) {
  const kit::Panel card = row.Frame(name, "card", {0, 0, 170, 170});
  reward = card.Picture("Prize", icon, {0, 6, 120}).GetNode();
  no_sign = card.Clip("No", "TreasureDig/no_sign", {0, 6, 130});
  return card;
}

void BuildDelayTimeLayer(Node& root) {
  auto& layer = root.Add<ActivityTreasureDigDelayTimeLayer>();
  kit::Dialog dialog(layer, {.title = txt::kEventExtension, .height = 860, .accent = kAccent});
  // Takes the parent of the dialog's node, not the node itself.
  layer.m_pPanel = dialog->Parent();
  const kit::Panel clock = dialog.Group("m_pClock", kit::Top(0, -190, 220, 220));
  layer.m_pClock = clock;
  layer.m_pClockAnim = clock.Clip("Clock", "TreasureDig/clock", {0, 0, 220}, "idle");
  dialog.Label("Warning", txt::kGiveUpExtensionWarning, kit::kBody.Sized(28), kit::Top(0, -370, 560, 110));
  // Two cards of 170 with a gap of 40 take 380 of the row's 400, so a third would not fit.
  const kit::Panel losses = dialog.Row("Losses", kit::Top(0, -530, 400, 170), 40);
  AddLoss(losses, "Gold", "coin", layer.m_pGoldReward, layer.m_pGoldNo);
  AddLoss(losses, "Magic", "wand", layer.m_pMagicReward, layer.m_pMagicNo);
  const kit::Panel expires = dialog.Row("Expires", kit::Top(0, -650, 560, 50), 8);
  expires.Label("Words", txt::kChanceExpiresIn, kit::kBody.Sized(28).OneLine(), {0, 0, 300, 50});
  // Starts without text; the time is written later through m_pLeftTime.
  layer.m_pLeftTime = expires.Label(
      "m_pLeftTime", {}, kit::kBody.Sized(30).Colored(Color::Hex(0xd7263d)).OneLine(), {0, 0, 150, 50});
  layer.m_pCancelBtn = dialog.Button("m_pCancelBtn", txt::kGiveUp, kit::kRed);
  // The result of Find is used at once, so DelayTimePayId has to stay in the product table. The
  // default price is what the button shows until another is written.
  const char* price = products::Find(ActivityTreasureDigMananger::DelayTimePayId)->m_DefaultPrice;
  layer.m_pBuyBtn = dialog.Button("m_pBuyBtn", price, kit::kAmber);
  // The button's own label, kept so that the price can be replaced without rebuilding the button.
  layer.m_pPrice = kit::LabelOf(*layer.m_pBuyBtn);
  layer.m_pCloseBtn = dialog.CloseButton("m_pCloseBtn");
  layer.m_pLoading = kit::Busy(root, "m_pLoading");
}

void BuildTipLayer(Node& root) {
  auto& layer = root.Add<ActivityTreasureDigTipLayer>();
  kit::Dialog dialog(layer, {.title = txt::kNotEnough, .height = 760, .accent = kAccent});
  dialog.Rays("Rays", kit::Top(0, -200, 340));
  kit::Bob(dialog.Picture("Pickaxe", dig_art::kPickaxe, kit::Top(0, -200, 220)));
  dialog.Label("Words", txt::kWinGamesForPickaxes, kit::kBody, kit::Top(0, -366, 540, 90));

  // Shared by the video button and by the greyed one below, so a change here moves both. The 40 to
  // the left leaves room for the badge on the right edge.
  const kit::Place video = kit::Bottom(-40, 236, 380, 104);
  layer.m_pAdBtn = AddVideoButton(dialog, "m_pAdBtn", txt::kFree, video, "m_pAdLoading");
  // The badge hangs on the ready button and so is shown and hidden with it. Its number is made
  // from kVideoHammers and follows a change there.
  kit::Panel(layer.m_pAdBtn->ReadyButton())
      .Reward("Amount", dig_art::kPickaxe, "+" + std::to_string(ActivityTreasureDigTipLayer::kVideoHammers),
              kit::Right(48, 4, 110));
  // Looks like the video button but cannot be pressed: one call stops the taps, the other greys
  // it. The layer gets only the node, which is enough to show or hide it.
  Button& used_up = dialog.Button("m_pHui", txt::kFree, {kit::kAmber, "video"}, video);
  used_up.SetInteractable(false);
  kit::SetGreyed(used_up, true);
  layer.m_pHui = used_up.GetNode();
  // At 250 wide and 140 to either side of the middle, the two draw buttons end at -15 and 15,
  // which leaves 30 between them.
  layer.m_pDraw1Btn = dialog.Button("m_pDraw1Btn", txt::kDraw1, kit::kGreen, kit::Bottom(-140, 92, 250, 104));
  layer.m_pDraw3Btn = dialog.Button("m_pDraw3Btn", txt::kDraw3, kit::kGreen, kit::Bottom(140, 92, 250, 104));
  layer.m_pCloseBtn = dialog.CloseButton("m_pCloseBtn");
}

void BuildHelpLayer(Node& root) {
  // The 3 equals the number of Step calls below; keep the two in step when a page is added or
  // dropped.
  kit::HelpPage page(root.Add<CommonHelpLayer>(), txt::kTreasureHunt, 3, kAccent);
  page.Step(txt::kWinGamesForPickaxes).Picture("Art", Art("help_win"), {0, 0});
  page.Step(txt::kBreakStones).Picture("Art", Art("help_dig"), {0, 0});
  page.Step(txt::kCollectTreasures).Picture("Art", Art("help_collect"), {0, 0});
}

}  // namespace

// Declared here and not in layouts.h, so a changed parameter list must be repeated here by hand,
// or the program fails to link.
void BuildTreasureDigBoard(Node& root);
void RegisterTreasureDigItemTemplates();

void RegisterTreasureDigTemplates() {
  // These strings are the keys by which screens are loaded, so they must match the loading code
  // letter for letter.
  RegisterTemplate("Prefabs/Layer/ActivityTreasureDiggingLayer", BuildTreasureDigBoard);
  RegisterTemplate("Prefabs/Layer/ActivityNewTreasureDiggingLayer", BuildNewLayer);
  RegisterTemplate("Prefabs/Layer/ActivityFinishTreasureDiggingLayer", BuildFinishLayer);
  RegisterTemplate("Prefabs/Layer/ActivityTreasureDigDelayTimeLayer", BuildDelayTimeLayer);
  RegisterTemplate("Prefabs/Layer/ActivityTreasureDigTipLayer", BuildTipLayer);
  RegisterTemplate("Prefabs/Layer/ActivityTreasureDigHelpLayer", BuildHelpLayer);
  RegisterTreasureDigItemTemplates();
}

ActivityTreasureDigIcon& AddTreasureDigIcon(kit::Panel button) {
  auto& icon = button->Add<ActivityTreasureDigIcon>();
  const kit::Panel medallion = home_icon::Medallion(button, kAccent);
  medallion.Clip("Dig", "TreasureDig/icon", {0, 6, 128}, "idle");
  icon.m_pActivityTime = home_icon::Caption(button, "m_pActivityTime");
  // Caption hands back only the text, so its plate is reached through the text's parent. The state
  // label fills that same plate.
  icon.m_pStateLabel =
      kit::Panel(*icon.m_pActivityTime->GetNode().Parent())
          .Label("m_pStateLabel", txt::kExtend, kit::kLight.Sized(23).OneLine(), kit::Fill({7, 0, 7, 3}));
  // Hidden at first, as it would otherwise lie over the countdown.
  icon.m_pStateLabel->GetNode().SetActive(false);
  icon.m_pRedDot = button.RedDot("m_pRedDot", home_icon::kBadgePlace).GetNode();
  icon.m_pGetEffect = medallion.Burst("m_pGetEffect").GetNode();
  icon.m_pGetPropNum = medallion.Reward("m_pGetPropNum", dig_art::kPickaxe, {}, {-170, -20, 170});
  // Keeps the box around the number rather than the number, so that the whole reward can be shown
  // at once.
  icon.m_pGetProp = kit::BoxOf(*icon.m_pGetPropNum).Hidden();
  return icon;
}
