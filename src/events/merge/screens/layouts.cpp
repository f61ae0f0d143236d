/*
 * Builds the node trees of the merge event's screens in code and registers them as templates. A
 * builder adds its layer component to the root, creates the pictures, labels and buttons, and
 * stores in the layer's references those the layer will drive. Texts and sprites that depend on
 * the offer or the piece are left for the layer to set when it opens. Parts that take turns, such
 * as a button and its used-up twin, are given the same place here, and the layer picks the one to
 * show.
 */
#include "engine/assets/template.h"
#include "events/merge/merge_art.h"
#include "events/merge/merge_cfg.h"
#include "events/merge/screens/activity_new_merge_layer.h"
#include "events/merge/screens/cinderella_earn_more_layer.h"
#include "events/merge/screens/merge_new_item_layer.h"
#include "events/merge/screens/one_and_one_layer.h"
#include "events/merge/screens/purchase_success_layer.h"
#include "events/merge/templates.h"
#include "frame/kit/kit.h"
#include "services/ads/rewarded_video_button.h"

namespace {

void BuildActivityNewMergeLayer(Node& root) {
  auto& layer = root.Add<ActivityNewMergeLayer>();
  kit::Dialog dialog(layer, {.title = txt::kMergeTitle, .height = 780, .accent = kit::kPurple});
  const kit::Panel scene =
      dialog.Frame("Ballroom", merge_art::kScenery + std::string("vignette"), kit::Top(0, -250));
  scene.Clip("Heroine", "Merge/heroine", {0, -26, 204}, "idle");
  // Adds the glow before the piece and on the same centre, so that it lies behind.
  const auto show_off = [&](int level, kit::Place place) {
    scene.Picture("Glow", "glow", {place.at.x, place.at.y, 200}).SetColor(kit::kGold);
    kit::Bob(scene.Picture("Piece", merge_art::Piece(MergeCfg::kMain, level), place), 8);
  };
  show_off(9, {-186, -84, 140});
  show_off(MergeCfg::kTopMainLevel, {186, -84, 156});
  layer.m_pActivityTime = dialog.Countdown("m_pActivityTime", kit::Top(0, -468));
  dialog.Message(txt::kJoinMergeEvent, 440).SetFontSize(30);
  layer.m_pStartBtn = dialog.Button("m_pStartBtn", txt::kPlay, kit::kGreen);
}

void BuildMergeNewItemLayer(Node& root) {
  auto& layer = root.Add<MergeNewItemLayer>();
  const kit::Overlay screen(layer, 0);
  layer.m_pShadow = screen.Dim("m_pShadow", 0.82f);
  layer.m_pBtn_Close = screen.TapArea("m_pBtn_Close");
  // The back key does what a tap does, so it too ends in Close and hands the picture to the board.
  layer.AnswerBackKeyWith(*layer.m_pBtn_Close);
  // The picture and the burst further down are added to the screen, not to this group, so the
  // group can fade without them.
  const kit::Panel show = screen.Group("m_NodeCanvasGroup");
  layer.m_NodeCanvasGroup = show;
  show.Rays("Rays", {0, 20, 700});
  show.Picture("Glow", "glow", {0, 20, 560}).SetColor(kit::kGold);
  layer.m_pAnimation_Cd = show.Clip("m_pAnimation_Cd", "Merge/discovery", {0, 20});
  show.Twinkle("Twinkle", {0, 20, 520});
  show.Ribbon("m_pText_Title", txt::kNewItemFound, kit::kPurple, {0, 370, 660}, 720);
  kit::Pulse(show.Label("m_pText_Top", txt::kTapToContinue, kit::kLight.Colored(kit::kGold), {0, -370, 640}));
  layer.m_pImageIcon = screen.Picture("m_pImageIcon", "", {0, 20, 126, 126});
  // The 126 wide picture is shown at 378. OnShow grows the node from 0 to whatever scale is set
  // here, so the animation follows a change to this number.
  layer.m_pItemNode = layer.m_pImageIcon->GetNode().SetScale(3);
  layer.m_pAnimation_Boom = screen.Clip("m_pAnimation_Boom", "Merge/lights");
}

void BuildCinderellaEarnMoreLayer(Node& root) {
  auto& layer = root.Add<CinderellaEarnMoreLayer>();
  const kit::Dialog dialog(layer,
                           {.title = txt::kInsufficientFairyWand, .height = 700, .accent = kit::kPurple});
  dialog.Rays("Rays", kit::Top(0, -200, 340));
  kit::Bob(dialog.Picture("Wand", merge_art::Currency(), kit::Top(0, -205, 240)));
  dialog.Label("m_pTextDec", txt::kBeatGamesForFairyWands, kit::kBody, kit::Top(0, -376, 540, 96));
  layer.m_pBtn_Play = dialog.Button("m_pBtn_Play", txt::kPlay, kit::kGreen, kit::Bottom(0, 206, 380, 104));

  const kit::Place video = kit::Bottom(0, 84, 380, 104);
  layer.m_pBtn_Ad = AddVideoButton(dialog, "m_pBtn_Ad", txt::kFree, video, "m_pBtn_Loading");
  Button& used_up = dialog.Button("m_pHui", txt::kFree, {kit::kAmber, "video"}, video);
  // It only looks like the video button, and must not answer taps.
  used_up.SetInteractable(false);
  layer.m_pHui = used_up.GetNode();
  // The label is made from the constant that PayVideo pays, so the two can't drift apart; at 5 it
  // reads +5.
  kit::Panel(layer.m_pBtn_Ad->ReadyButton())
      .Reward("Amount", merge_art::Currency(), "+" + std::to_string(CinderellaEarnMoreLayer::kVideoCurrency),
              kit::Right(48, 4, 124));
  layer.m_pBtn_Close = dialog.CloseButton("m_pBtn_Close");
}

// Builds what the paid and the free pack have in common and hands the two amount labels back
// through the references. The number ends the node names, so "1" gives Pack1 and m_pText_GoldNum1.
// The card is returned for the caller to add its own button.
kit::Panel AddPack(kit::Panel dialog, const std::string& number, float x, const char* coins, Ref<Text>& gold,
                   Ref<Text>& currency) {
  const kit::Panel card = dialog.Frame("Pack" + number, "card", kit::Bottom(x, 286, 280, 520));
  card.Picture("Glow", "glow", {0, 60, 280}).SetColor(kit::kGold);
  gold = card.Reward("m_pText_GoldNum" + number, coins, {}, kit::Top(0, -118, 176));
  currency = card.Reward("m_pText_ActivityNum" + number, merge_art::Currency(), {}, kit::Top(0, -304, 160));
  return card;
}

void BuildOneAndOneLayer(Node& root) {
  auto& layer = root.Add<OneAndOneLayer>();
  const kit::Dialog dialog(
      layer, {.title = txt::kLimitedOffer, .width = 650, .height = 780, .accent = kit::kPurple});
  dialog.Label("m_pText_Dec", txt::kBuyOneGetOneFree, kit::kHeading, kit::Top(0, -104, 580, 76));
  layer.m_pText_Time = dialog.Countdown("m_pText_Time", kit::Top(0, -172));
  // One place on either card, and on the paid card also for the label that replaces the button
  // after a purchase.
  const kit::Place foot = kit::Bottom(0, 68, 244, 96);

  const kit::Panel paid =
      AddPack(dialog, "1", -156, "coins_4", layer.m_pText_GoldNum1, layer.m_pText_ActivityNum1);
  layer.m_pBtn_Pay = paid.Button("m_pBtn_Pay", {}, kit::kAmber, foot);
  // The button is made without a text; OnShow writes the store's price into this label.
  layer.m_pText_Product = kit::LabelOf(*layer.m_pBtn_Pay);
  // Added after the amounts and the button but before the purchased label, so it dims the first
  // two and leaves the label clear.
  Image& cover = paid.Picture("m_pHui", "rounded", kit::Fill({4, 4, 4, 8}));
  cover.SetColor(Color::Hex(0x3a2a52, 0.55f));
  layer.m_pHui = cover.GetNode();
  kit::Panel(cover).Picture("Tick", "tick", {0, 168, 120});  // on the picture, leaving the amounts readable
  layer.m_pText_DidPay = paid.Label("m_pText_DidPay", txt::kPurchased, kit::kOutlined.Sized(36), foot);

  const kit::Panel free =
      AddPack(dialog, "2", 156, "coins_2", layer.m_pText_GoldNum2, layer.m_pText_ActivityNum2);
  layer.m_pBtn_Free = free.Button("m_pBtn_Free", txt::kFree, kit::kGreen, foot);
  // Seen only while the paid pack is unbought; PaySuccess plays its opening.
  layer.m_pAnimation_unlock = free.Clip("m_pAnimation_unlock", "Merge/lock", kit::BottomRight(-28, 118, 76));
  // The sprite depends on the player's language, so OnShow loads it.
  layer.m_pImage_Free = free.Picture("m_pImage_Free", "", kit::TopRight(-66, -6));
  layer.m_pImage_Free->GetNode().SetRotation(-12);
  dialog.Label("Plus", "+", kit::kTitle.Sized(96), kit::Bottom(0, 330, 120));
  layer.m_pBtn_Close = dialog.CloseButton("m_pBtn_Close");

  // Made on the root after the dialog, so it covers both packs and the close button while a
  // purchase runs. It starts hidden, and the layer also reads its active state to tell whether a
  // purchase is pending.
  const kit::Panel loading = kit::Panel(root).Dim("m_pLoading", 0.4f);
  loading.Spinner("Spinner");
  layer.m_pLoading = loading->Hidden();
}

}  // namespace

void RegisterMergeScreenTemplates() {
  RegisterTemplate("Prefabs/Layer/ActivityNewMergeLayer", BuildActivityNewMergeLayer);
  RegisterTemplate("Prefabs/Layer/MergeNewItemLayer", BuildMergeNewItemLayer);
  RegisterTemplate("Prefabs/Layer/CinderellaEarnMoreLayer", BuildCinderellaEarnMoreLayer);
  RegisterTemplate("Prefabs/Layer/OneAndOneLayer", BuildOneAndOneLayer);
  RegisterTemplate("Prefabs/Layer/PurchaseSuccessLayer", BuildPurchaseSuccessLayer);
}
