/*
 * Offers a wand move for a wand, gold or a video, or a restart of the deal. RefreshBtns arranges
 * the buttons by what the player owns, at the start and again after a purchase. All three ways to
 * the move meet in UseWandAndClose, which asks the game for it and closes the popup.
 */
#include "game/screens/no_moves_layer.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/events/event_manager.h"
#include "frame/kit/panel.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "frame/vh_const_data.h"
#include "game/screens/game_layer.h"
#include "services/ads/rewarded_video_button.h"

namespace {

constexpr int kMostWandsShown = 99;
constexpr float kVideoLoadDelay = 3;
constexpr float kHeightWithTextReplay = 800;
constexpr float kHeightWithReplayButton = 848;

Vec2 Row(int row) { return {0, NoMovesLayer::kRows[row]}; }

}  // namespace

void NoMovesLayer::OnInit() {
  OnClick(m_pClose, &NoMovesLayer::CloseitemAction);
  OnClick(m_pMagicStick, &NoMovesLayer::MagicStickAction);
  OnClick(m_pBtn_Gold, &NoMovesLayer::GoldtemAction);
  OnClick(m_pBtn_Replay, &NoMovesLayer::ReplayItemAction);
  OnClick(m_pBtn_TextReplay, &NoMovesLayer::ReplayItemAction);
  OnClick(m_pTopGoldBtn, &NoMovesLayer::OnClickTopGoldBtn);
  RefreshBtns();
  m_pBtn_AD->Offer(*this, {.event = "UseMagic_VideoCompleted",
                           .on_reward = [this] { UseWandAndClose(); },
                           .load_delay = kVideoLoadDelay});
}

void NoMovesLayer::RegisterEvents() {
  EventManager::Register(VHEventType::ShoppingBuySuccess, *this, &NoMovesLayer::OnBuySuccess);
}

void NoMovesLayer::UnRegisterEvents() { EventManager::UnRegisterAll(*this); }

void NoMovesLayer::RefreshBtns() {
  const UserData& player = UserData::Instance();
  const bool has_wand = player.GetMagicNum() > 0;
  kit::SetCount(*m_pGoldBtnText, player.GetGoldNum());
  m_pMagicNum->SetText(std::to_string(std::min(player.GetMagicNum(), kMostWandsShown)));
  m_pMagicStick->SetActive(has_wand);
  // Beside a wand the replay is a large button in the third row; without one it is a line of text
  // in a lower dialog.
  m_pBtn_Replay->SetActive(has_wand);
  m_pBtn_Gold->SetActive(!has_wand);
  m_pBtn_TextReplay->SetActive(!has_wand);
  face->Sized(face->Size().x, has_wand ? kHeightWithReplayButton : kHeightWithTextReplay);
  if (has_wand) {
    // The video stays as it is: a wand may be had either way.
    m_pBtn_AD->GetNode().At(Row(1));
    return;
  }
  m_pBtn_AD->SetActive(true);
  // The way that the player can afford comes first.
  const bool can_pay = player.CheckIsGoldEnough(VHConstData::MagicStickPrice);
  // With too little gold the button moves to the second row but still works, as GoldtemAction then
  // opens the shop.
  m_pBtn_Gold->GetNode().At(Row(can_pay ? 0 : 1));
  m_pBtn_AD->GetNode().At(Row(can_pay ? 1 : 0));
}

bool NoMovesLayer::UseWandAndClose() {
  // Locked first, so that no second choice is taken while the popup closes.
  m_bLock = true;
  const bool moves = GameLayer::RequestMagicStick();
  LayerDismiss();
  // The popup closes either way, and the callers charge a wand or gold only on true.
  return moves;
}

void NoMovesLayer::MagicStickAction() {
  // The lock is tested first, so a late tap asks for no move.
  if (!m_bLock && UseWandAndClose()) UserData::Instance().AddMagicNum(-1);
}

void NoMovesLayer::GoldtemAction() {
  if (m_bLock) return;
  UserData& player = UserData::Instance();
  // Leaves the popup unlocked, so the player can come back from the shop and choose from the
  // refreshed buttons.
  if (!player.CheckIsGoldEnough(VHConstData::MagicStickPrice)) return OnClickTopGoldBtn();
  if (UseWandAndClose()) player.AddGold(-VHConstData::MagicStickPrice);
  kit::SetCount(*m_pGoldBtnText, player.GetGoldNum());
}

void NoMovesLayer::ReplayItemAction() {
  if (m_bLock) return;
  m_bLock = true;
  // True asks for the same deal, as bIsRePlay does in the menu.
  EventManager::Dispatch(VHEventType::GameLayerReplay, true);
  LayerDismiss();
}

void NoMovesLayer::CloseitemAction() {
  if (!m_bLock) LayerDismiss();
}

void NoMovesLayer::OnClickTopGoldBtn() {
  if (!m_bLock) LayerManagement::Instance().ShowLayer(ELayerName::ShoppingLayer);
}
