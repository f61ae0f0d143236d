/*
 * Notes what the player picks in the in-game menu and acts on it in OnHideLayer. The buttons all
 * go through CloseWithChoice, where m_bLock lets just the first press through, and the handlers
 * then set the flags that OnHideLayer reads.
 */
#include "game/screens/menu_item_layer.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "frame/events/event_manager.h"
#include "frame/player/user_data.h"
#include "home/fish/fish_speak_type.h"
#include "services/ads/ad_mediation_manager.h"

void MenuItemLayer::OnInit() {
  OnClick(m_pBtn_Replay, &MenuItemLayer::ReplayItemAction);
  OnClick(m_pBtn_NewGame, &MenuItemLayer::NewGameItemAction);
  OnClick(m_pBtn_BackHome, &MenuItemLayer::BackHomeItemAction);
  OnClick(m_pBtn_Close, [this] { CloseWithChoice(); });
}

void MenuItemLayer::OnShow() {
  // A challenge or a travel level is one fixed deal.
  const EDrawType type = UserData::Instance().GetDrawType();
  const bool has_next_deal = type == EDrawType::Draw1Cfg || type == EDrawType::Draw3Cfg;
  m_pBtn_NewGame->SetActive(has_next_deal);
  m_pLayerRootRect->Sized(m_pLayerRootRect->Size().x, has_next_deal ? kHeight : kHeightWithoutNewDeal);
}

bool MenuItemLayer::CloseWithChoice() {
  if (m_bLock || m_bIsDismiss) return false;
  m_bLock = true;
  LayerDismiss();
  return true;
}

void MenuItemLayer::Restart(bool same_deal) {
  if (!CloseWithChoice()) return;
  // Set after LayerDismiss has been called, which relies on OnHideLayer running later, when the
  // menu has closed.
  bIsReStart = true;
  bIsRePlay = same_deal;
}

void MenuItemLayer::BackHomeItemAction() {
  if (!CloseWithChoice()) return;
  bIsBackToHome = true;
  EventManager::Dispatch(VHEventType::OnSetFishSpeak, EFishSpeakType::BackHome);
}

void MenuItemLayer::OnHideLayer() {
  // The close button sets neither flag, so nothing is sent and the hand goes on.
  if (bIsReStart) {
    ADMediationManager::inst().ShowInterstitial();
    EventManager::Dispatch(VHEventType::GameLayerReplay, bIsRePlay);
  } else if (bIsBackToHome) {
    EventManager::Dispatch(VHEventType::ShowHomeLayer);
  }
}
