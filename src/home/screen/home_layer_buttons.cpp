/*
 * Connects the home screen's buttons to the layers they open, to the start of a game and to the
 * choice of draw mode. Taps wired through OnTap first count as a touch of the screen and are then
 * dropped while m_bIsLuck is set, which the pop-up queue does while it runs. StartGame checks the
 * same flag but leaves the guides alone.
 */
#include "engine/motion/tween_animation.h"
#include "engine/scene/node.h"
#include "engine/ui/toggle.h"
#include "frame/events/event_manager.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "home/challenge/challenge_icon.h"
#include "home/counters/btn_help.h"
#include "home/screen/home_layer.h"
#include "home/themes/theme_layer_manager.h"

void HomeLayer::RegisterButtons() {
  m_pDrawMode1Toggle->on_changed.Add(*this, [this](bool on) { OnDrawMode1ToggleChanged(on); });
  OnClick(m_pStartBtn->GetNode().Get<Button>(), &HomeLayer::StartGame);
  OnTapOpen(m_pSetBtn, ELayerName::SetLayer);
  OnTapOpen(m_pStatisticsBtn, ELayerName::StatisticsLayer);
  OnTapOpen(m_pBtn_Theme, ELayerName::ThemeLayer);
  OnTapOpen(m_pBtn_RemoveAD, ELayerName::RemoveADLayer);
  OnTapOpen(m_pBtn_GoldClick, ELayerName::ShoppingLayer);
  OnTapOpen(m_pChallengeBtn, ELayerName::ChallengeLayer);
  OnTapOpen(m_pActivityVayrenBtn, ELayerName::ActivityVayrenMainLayer);
  OnTapOpen(m_pTurntableBtn, ELayerName::ActivityTurntableLayer);
  OnTap(m_pTreasureDigBtn, [this] { OnClickTreasureDigBtn(); });
  OnTapOpen(m_pPinataBtn, ELayerName::ActivityPinataLayer);
  OnTap(m_pPinataGiftBtn, [this] { OnClickPinataGiftBtn(); });
  OnTapOpen(m_pBtn_Cinderella, ELayerName::MergeActivityLayer);
  OnTap(m_pCinderellaGiftBtn, [this] { OnClickCinderellaGiftBtn(); });
}

void HomeLayer::OnTap(const Ref<Button>& button, Action action) {
  // The flag is read at the moment of the tap, so a button wired once follows the queue's state
  // from then on.
  OnClick(button, [this, action = std::move(action)] {
    OnTouchHomeLayer();
    if (!m_bIsLuck) action();
  });
}

void HomeLayer::OnTapOpen(const Ref<Button>& button, ELayerName screen) {
  OnTap(button, [screen] { LayerManagement::Instance().ShowLayer(screen); });
}

void HomeLayer::OnTouchHomeLayer() {
  m_pFigureSpine->SetActive(false);
  m_pChallengeIcon->HideFirstGuide();
  // Marks the daily greeting as given, so a guide timer still running ends in OnEveryDayShowGuide
  // without showing the figure.
  UserData::Instance().m_pSolitaireMainData->m_bEveryDayFirstEnter = true;
}

void HomeLayer::StartGame() {
  if (m_bIsLuck) return;
  ThemeLayerManager::Inst().InitGameSpriteAtlas(*this, [] {
    // Reset before the dispatch, so listeners of ShowGameLayer find the draw type already up to
    // date.
    UserData::Instance().ResetDrawType();
    EventManager::Dispatch(VHEventType::ShowGameLayer);
  });
}

void HomeLayer::OnDrawMode1ToggleChanged(bool isOn) {
  OnTouchHomeLayer();
  UserData& player = UserData::Instance();
  // Draw one switched on while it is already stored changes nothing, so no tween plays. With draw
  // three stored, switching on stores false; switching off stores true.
  if (isOn && !player.Get3CardSetPattern()) return;
  m_pStartBtnTween->Play(kDrawModeChange);
  player.Set3CardPattern(!isOn);
  player.ResetDrawType();
  ShowDrawMode();
}
