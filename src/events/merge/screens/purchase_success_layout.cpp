/*
 * Builds the node tree of the reward screen and hands its parts to the layer's references, through
 * which the layer fills and animates them later. The prizes stand in three groups, and the
 * counters at the top give the flights their targets.
 */
#include "engine/motion/clip_player.h"
#include "events/merge/merge_art.h"
#include "events/merge/screens/purchase_success_layer.h"
#include "frame/kit/kit.h"
#include "home/counters/home_btn_item.h"
#include "home/counters/layouts.h"

namespace {

void AddPrizes(PurchaseSuccessLayer& layer, kit::Panel screen) {
  const kit::Panel gold = screen.Group("m_pGoldNode", {-165, 0});
  // One group plays both roles here: the coins fly out of it, and it fades as a whole at the end.
  layer.m_pGoldNode = layer.m_pRewardNodeCanvasGroup = gold;
  gold.Clip("m_pAnimation_Light", "Shop/light", {0, 14}, "loop");
  layer.m_pText_RewardNum = gold.Reward("m_pText_RewardNum", "coins_3", {}, {0, 0, 260});

  const kit::Panel currency = screen.Group("m_pActivityNode", {165, 0});
  layer.m_pActivityNode = currency;
  layer.m_pAnimation_ActivityLight =
      currency.Clip("m_pAnimation_ActivityLight", "Shop/light", {0, 14}, "loop");
  layer.m_pText_Activity = currency.Reward("m_pText_Activity", merge_art::Currency(), {}, {0, 0, 260});
  // Only the amount's own box fades for the currency. The light lies outside it, which is why the
  // layer copies the box's opacity to the light in each Update.
  layer.m_pRewardActivityNodeCanvasGroup = kit::BoxOf(*layer.m_pText_Activity);

  const kit::Panel no_ads = screen.Group("m_pRemoveAdNode", {0, -270});
  // Stays hidden until Init finds that the pack removes ads.
  layer.m_pRemoveAdNode = no_ads->Hidden();
  layer.m_pRemoveAdIcon = no_ads.Picture("m_pRemoveAdIcon", "no_ads", {0, 0, 170}).GetNode();
  layer.m_pRemoveAdGuang = no_ads.Clip("m_pRemoveAdGuang", "Home/landing", {0, 0, 240});
  layer.m_pRemoveAdGuang->SetActive(false);
}

}  // namespace

void BuildPurchaseSuccessLayer(Node& root) {
  auto& layer = root.Add<PurchaseSuccessLayer>();
  const kit::Overlay screen(layer, 0.9f);
  layer.m_pBtn_Close = screen.TapArea("m_pBtn_Close");
  layer.m_pText_Reward = screen.Ribbon("m_pText_Reward", txt::kCongrats, kit::kRed, {0, 320, 580}, 700);
  layer.m_pText_Top =
      screen.Label("m_pText_Top", txt::kTapToContinue, kit::kLight.Colored(kit::kGold), kit::Bottom(0, 136));
  kit::Pulse(*layer.m_pText_Top);
  AddPrizes(layer, screen);

  layer.m_pBtn_Gold = AddCounter(screen, "m_pBtn_Gold", "coin", kit::TopLeft(140, -60));
  // Flights end at the counter's icon, not at the middle of the whole counter.
  layer.m_pGoldFlyEnd = layer.m_pBtn_Gold->m_pIcon;
  layer.m_pBtn_Activity =
      AddCounter(screen, "m_pBtn_Activity", merge_art::Currency(), kit::TopRight(-134, -60));
  layer.m_pActivityFlyEnd = layer.m_pBtn_Activity->m_pIcon;
  layer.m_pTopAdapterTrans = {layer.m_pBtn_Gold->GetNode(), layer.m_pBtn_Activity->GetNode()};
}
