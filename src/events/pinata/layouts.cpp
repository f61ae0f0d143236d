/*
 * Builds the node trees of the piñata screens in code and dresses the event's two home buttons.
 * The party and pack builders add a layer component to the root, create the widgets under it, and
 * hand those that the layer works with to its public fields. RegisterPinataTemplates ties the
 * builders to their prefab paths, so a tree comes into being when its template is built. The
 * places of the boxes and the ticks are read from ActivityPinataManager at that moment, so the
 * manager needs its reward list and record by then.
 */
#include "events/pinata/layouts.h"

#include "engine/assets/template.h"
#include "engine/motion/tween_animation.h"
#include "engine/motion/tweens.h"
#include "events/pinata/activity_pinata_gift_layer.h"
#include "events/pinata/activity_pinata_icons.h"
#include "events/pinata/activity_pinata_layer.h"
#include "events/pinata/activity_pinata_manager.h"
#include "frame/dialogs/common_help_layer.h"
#include "frame/kit/kit.h"
#include "home/screen/home_icon.h"

namespace {

// The track is centred on its group, so along it x runs from -280 to 280.
constexpr float kTrackLength = 560;

// Covers the event's own atlas. The stick picture lies in the common atlas and goes by
// kPinataStickSprite instead.
std::string Art(const std::string& name) { return "SpriteAtlas/Pinata/" + name; }

// A piñata's box points at the place where the track reaches it. Once it is broken, a tick is left there.
void AddBox(ActivityPinataLayer& layer, kit::Panel track, int index) {
  const ActivityPinataManager& party = ActivityPinataManager::Inst();
  // The lookup gives null past the last piñata and is dereferenced unchecked, so index must stay
  // within the reward list. The loop in AddTrack keeps it below kPinataCount.
  const PinataCfgInfo& pinata = *party.GetPinataCfgByIndex(index);
  // The share of the sticks becomes a share of the length, moved left by half. A piñata that needs
  // half of the maximum lands at 560 / 2 - 280 = 0, and the last one, whose need is the maximum,
  // at 280. The float length comes first in the product, so no integer division cuts the share
  // short.
  const float x = kTrackLength * pinata.m_nNeedPropNum / party.GetMaxPropNum() - kTrackLength / 2;
  const std::string number = std::to_string(pinata.m_nIndex);
  // The index counts from 0 and the break count is a number of piñatas: after one break, index 0
  // alone gets a tick. Node and picture names use m_nIndex instead, which counts from 1.
  if (index < party.GetCurBreakTime()) {
    track.Frame("Broken" + number, "round_amber", {x, 0, 60}).Picture("Tick", "tick", {2, 3, 44});
  }

  Button& button = track.TapArea("Box" + number, {x, 100, 116, 150});
  // The index is captured by value, because this call is long over when a tap comes.
  button.on_click.Add(layer, [&layer, index] { layer.ShowTip(index); });
  const kit::Panel box(button);
  box.Rays("guang", {0, 10, 230});
  box.Picture("Pin", Art("pin"), {0, -86});
  box.Picture("Ground", "card_active", {0, 0, 112, 140});
  box.Picture("Icon", Art("small_" + number), {0, 22, 106});
  box.Label("Text", {}, kit::kAmount.Sized(30), {0, -39, 100});
  // Boxes are appended in the order of the calls, so a place in m_pBoxList equals the piñata's
  // index. Building them in another order would break that match.
  layer.m_pBoxList.push_back(box);
}

// The tip hangs on the track at scale 0, which keeps it out of sight. The kTipShow animation grows
// it from 0 to 1 in a quarter of a second, going a little past full size before it settles. Gold
// and magic each have a row, of which the layer gets both the label and its box.
void AddRewardTip(ActivityPinataLayer& layer, kit::Panel track) {
  const kit::Panel tip = track.Group("m_pBoxRewardTip", {0, 178, 10, 10});
  layer.m_pBoxRewardTip = tip->SetScale(0);
  layer.m_pBoxRewardTipAnim = tip->Add<TweenAnimation>().Add(
      ActivityPinataLayer::kTipShow, ScaleTo(tip.GetNode(), 1, 0.25f).From(0).Ease(Ease::OutBack));
  const kit::Panel bubble = tip.Frame("Bubble", "bubble", {0, 86, 192, 146});
  bubble.Picture("Tail", "bubble_tail", kit::Bottom(0, 1.5f));
  const kit::Style style = kit::kBody.Sized(32).Left().OneLine();
  layer.m_pTipGoldNum = bubble.IconLabel("m_pTipGoldNum", "coin", {}, style, {0, 32, 160});
  layer.m_pTipGold = kit::BoxOf(*layer.m_pTipGoldNum);
  layer.m_pTipMagicNum = bubble.IconLabel("m_pTipMagicNum", "wand", {}, style, {0, -22, 160});
  layer.m_pTipMagic = kit::BoxOf(*layer.m_pTipMagicNum);
}

void AddTrack(ActivityPinataLayer& layer, kit::Panel board) {
  const kit::Panel track = board.Group("Track", {0, 38, kTrackLength, 150});
  // The bar is 10 longer than the track, 5 at either end, while the boxes are placed by
  // kTrackLength alone. The stick picture is centred 22 left of the track's start, at x = -302.
  layer.m_pPropSlider = track.ProgressBar("m_pPropSlider", {0, 0, kTrackLength + 10, 42});
  track.Picture("Stick", kPinataStickSprite, {-kTrackLength / 2 - 22, 8, 112});
  layer.m_pPinataTipTex = board.Label("m_pPinataTipTex", {}, kit::kLight.Sized(28), {0, -50, 660, 104});
  for (int index = 0; index < ActivityPinataManager::kPinataCount; ++index) AddBox(layer, track, index);
  AddRewardTip(layer, track);
}

// The view for breaking a piñata is part of the party screen and starts hidden. Its fade from 0 to
// 1 is set to play by itself, so no name has to be called for it.
void AddBreakView(ActivityPinataLayer& layer, kit::Panel screen) {
  const kit::Panel view = screen.Group("m_pBreakPinataRoot");
  layer.m_pBreakPinataRoot = view->Hidden();
  view->Add<TweenAnimation>().AddAutoplay("FadeIn", FadeTo(view.GetNode(), 1, 0.25f).From(0));
  // The picture fills the screen and takes the input, so that taps do not reach the board and
  // buttons behind it. The break button is added after it.
  view.Picture("Night", Art("spotlight"), kit::Fill()).GetNode().SetBlocksInput();
  view.Rays("Rays", {0, 90, 900}).SetColor(kWhite.WithAlpha(0.5f));
  layer.m_pBreakPinataSpine = view.Group("m_pBreakPinataSpine", {0, 90})->SetScale(1.25f).Add<ClipPlayer>();
  layer.m_pBreakBtn =
      view.Button("m_pBreakBtn", txt::kBreak, {kit::kAmber, kPinataStickSprite}, {0, -400, 400, 124});
  kit::Pulse(*layer.m_pBreakBtn);
}

void BuildPartyLayer(Node& root) {
  auto& layer = root.Add<ActivityPinataLayer>();
  const kit::Overlay screen(layer);
  layer.m_pPinataBg = screen.Picture("m_pPinataBg", Art("plaza"), {0, 0, 768, 1674}).GetNode();
  screen.Clip("Confetti", "Pinata/confetti", {}, "fall");
  layer.m_pPinataSpine = screen.Group("m_pPinataSpine", {0, 150})->Add<ClipPlayer>();
  AddTrack(layer, screen.Frame("Board", Art("board"), kit::Bottom(0, 348, 736, 240)));
  // The hit and play buttons share this one place, so they cover each other if both are active.
  const kit::Place action = kit::Bottom(0, 158, 360, 108);
  layer.m_pHitBtn = screen.Button("m_pHitBtn", txt::kLetsGo, kit::kAmber, action);
  kit::Pulse(*layer.m_pHitBtn);
  layer.m_pPlayBtn = screen.Button("m_pPlayBtn", txt::kPinataPlay, kit::kGreen, action);

  const kit::Panel top = screen.Group("Top");
  layer.m_pTopAdapterTrans = {top};
  top.Ribbon("Title", txt::kPinataParty, kit::kRed, kit::Top(0, -80, 520));
  layer.m_pCdTime = top.Countdown("m_pCdTime", kit::Top(-170, -176, 240));
  layer.m_pStickNumTex = top.Pill("m_pStickNumTex", kPinataStickSprite, kit::Top(176, -176, 240));
  layer.m_pHelpBtn = top.IconButton("m_pHelpBtn", "help", kit::TopLeft(62, -66));
  layer.m_pCloseBtn = top.IconButton("m_pCloseBtn", "close", kit::TopRight(-62, -66));
  // The back key is tied to the close button itself, so m_pCloseBtn must be set before this line.
  layer.AnswerBackKeyWith(*layer.m_pCloseBtn);
  AddBreakView(layer, screen);
}

void BuildGiftLayer(Node& root) {
  auto& layer = root.Add<ActivityPinataGiftLayer>();
  kit::Dialog dialog(layer, {.title = txt::kPartyPack, .height = 780, .accent = kit::kPurple});
  dialog.Rays("Rays", {0, 90, 560});
  kit::Bob(dialog.Picture("Pack", Art("pack"), {0, 104, 420}), 8);
  dialog.Twinkle("Twinkle", {0, 110, 440});
  const kit::Panel sale = dialog.Frame("Sale", Art("rosette"), {-206, 226, 150});
  sale->SetRotation(14);
  sale.Label("Words", txt::kSale, kit::kLight.Sized(34).Outlined(kit::kRed.outline), {0, 2, 112, 70});
  const kit::Panel amount = dialog.Frame("Amount", "card_active", {0, -130, 260, 100});
  amount.Picture("Stick", kPinataStickSprite, {-60, 8, 112});
  layer.m_pStickCount = amount.Label("m_pStickCount", {}, kit::kAmount.Sized(60), {46, 4, 120});
  dialog.Label("OneChance", txt::kOnlyOneChance, kit::kBody, {0, -212, 540});
  // The result of Find is dereferenced at once, so PinataGiftId must be in the product table. The
  // button is built with the default price from there.
  const char* price = products::Find(ActivityPinataManager::PinataGiftId)->m_DefaultPrice;
  layer.m_pBuyBtn = dialog.Button("m_pBuyBtn", price, kit::kAmber);
  layer.m_pCloseBtn = dialog.CloseButton("m_pCloseBtn");
}

void BuildHelpLayer(Node& root) {
  kit::HelpPage page(root.Add<CommonHelpLayer>(), txt::kPinataParty, 3);
  page.Step(txt::kBeatGamesForSticks).Picture("Art", Art("help_win"), {0, 0});
  page.Step(txt::kUseSticks).Picture("Art", Art("help_hit"), {0, 0});
  page.Step(txt::kSmashPinata).Picture("Art", Art("help_prizes"), {0, 0});
}

}  // namespace

// These paths are the keys of the templates. A path changed here must change wherever the layer is
// asked for by it.
void RegisterPinataTemplates() {
  RegisterTemplate("Prefabs/Layer/ActivityPinataLayer", BuildPartyLayer);
  RegisterTemplate("Prefabs/Layer/ActivityPinataGiftLayer", BuildGiftLayer);
  RegisterTemplate("Prefabs/Layer/ActivityPinataHelpLayer", BuildHelpLayer);
}

// The caption and the red dot hang on the button, while the clip, the burst and the gain of sticks
// hang on the medallion. The component is returned so that the caller can go on setting it up.
ActivityPinataIcon& AddPinataIcon(kit::Panel button) {
  auto& icon = button->Add<ActivityPinataIcon>();
  const kit::Panel medallion = home_icon::Medallion(button, kit::kAmber);
  medallion.Clip("Pinata", "Pinata/icon", {}, "idle");
  icon.m_pActivityTime = home_icon::Caption(button, "m_pActivityTime");
  icon.m_pRedDot = button.RedDot("m_pRedDot", home_icon::kBadgePlace).GetNode();
  icon.m_pGetEffect = medallion.Burst("m_pGetEffect").GetNode();
  icon.m_pGetPropNum = medallion.Reward("m_pGetPropNum", kPinataStickSprite, {}, {-170, -20, 170});
  // The gain starts hidden, since a fresh icon may have none to show.
  icon.m_pGetProp = kit::BoxOf(*icon.m_pGetPropNum).Hidden();
  return icon;
}

void AddPinataGiftIcon(kit::Panel button) {
  home_icon::Medallion(button, kit::kRed).Picture("Pack", Art("small_pack"), {0, 8});
  button->Add<ActivityPinataGiftIcon>().m_pActivityTime = home_icon::Caption(button, "m_pActivityTime");
}
