/*
 * Runs the home screen's life cycle and keeps its buttons in line with the player's data and the
 * managers of events, themes and challenges. OnInit sets up the gold counter, the start button and
 * the draw mode; OnShow locks the buttons and refreshes what may have changed since. While the
 * screen is up, the events from RegisterEvents call the same refresh methods, so these have to
 * bear being run again and again.
 */
#include "home/screen/home_layer.h"

#include "engine/assets/atlas.h"
#include "engine/motion/clip_player.h"
#include "engine/motion/tween_animation.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "events/wheel/activity_turntable_icon.h"
#include "events/wheel/activity_turntable_manager.h"
#include "frame/events/event_manager.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "home/challenge/challenge_manager.h"
#include "home/counters/btn_help.h"
#include "home/counters/home_btn_item.h"
#include "home/themes/theme_layer_manager.h"
#include "services/ads/ad_mediation_manager.h"

void HomeLayer::OnInit() {
  m_bIsLuck = false;
  m_bShowChangeFly = false;
  m_pBtn_Gold->Init(DataConstant::kHomeBtnItemType_Gold);
  m_pStartBtn->Init(EHomeBtnType::StartGame);
  ShowDrawMode();
}

void HomeLayer::RegisterEvents() {
  // The handlers are registered with *this as their owner, so that UnRegisterEvents can drop them
  // in one call.
  EventManager::Register(VHEventType::LayerDismiss, *this, &HomeLayer::LayerDismissDelegate);
  EventManager::Register(VHEventType::RefreshHomeLayer, *this, &HomeLayer::RefreshAllUI);
  EventManager::Register(VHEventType::ThemeGameBgRedRefresh, *this, &HomeLayer::RefreshThemeBtnState);
  EventManager::Register(VHEventType::ActivityOneAndOneClosed, *this, &HomeLayer::RefreshOneAndOneState);
  RegisterTravelEvents();
  EventManager::Register(VHEventType::OnActivityPinataClosed, *this, &HomeLayer::RefreshPinataActivityState);
  EventManager::Register(VHEventType::OnTreasureDelayEnd, *this, &HomeLayer::RefreshTreasureDigActivityState);
  EventManager::Register(VHEventType::OnTreasureDelayPaySuccess, *this,
                         &HomeLayer::OnTreasureDidDelayPaySuccess);
  RegisterButtons();
}

void HomeLayer::UnRegisterEvents() { EventManager::UnRegisterAll(*this); }

void HomeLayer::OnShow() {
  ADMediationManager::inst().TryLoadAllADInRu();
  // IsUnlocked is false from here until the flag is cleared, which keeps taps from cutting into
  // the pop-up queue.
  m_bIsLuck = true;
  m_pFigureSpine->SetActive(false);
  m_pBtnLightSpine->SetActive(false);
  m_pChallengeBtn->SetActive(ChallengeManager::Inst().ChallengeHasOpen());
  RefreshVayrenActivityState();
  m_pBtn_RemoveAD->SetActive(!UserData::Instance().GetADIsRemoved());
  RefreshTreasureDigActivityState();
  RefreshEventButtons();
  RefreshThemeBtnState();
  bIsPlayingClockAnim = false;
}

void HomeLayer::OnBackKey() { LayerManagement::Instance().ShowLayer(ELayerName::QuitGameLayer); }

void HomeLayer::OnHideLayer() {
  // ShowDrawMode checks the handle and loads the atlas again when it next needs it.
  m_pHomeSpriteAtlasHandle.Release();
  m_pStartBtnTween->Kill();
}

void HomeLayer::OnEnable() {
  // The flag changes before the event goes out, so that a listener that asks for it gets the new
  // state. OnDisable keeps the same order.
  UserData::Instance().SetIsInHomeScene(true);
  EventManager::Dispatch(VHEventType::OnEnterHome);
}

void HomeLayer::OnDisable() {
  UserData::Instance().SetIsInHomeScene(false);
  EventManager::Dispatch(VHEventType::OnLeaveHome);
}

// Answers RefreshHomeLayer, which RewardManager sends after adding gold; that is why the gold
// counter is set up again here.
void HomeLayer::RefreshAllUI() {
  RefreshEventButtons();
  RefreshVayrenActivityState();
  RefreshThemeBtnState();
  m_pBtn_RemoveAD->SetActive(!UserData::Instance().GetADIsRemoved());
  // Ads may have been removed while home was showing, and hiding the button alone would not take
  // the banner away.
  if (UserData::Instance().GetADIsRemoved()) ADMediationManager::inst().HideBanner();
  m_pBtn_Gold->Init(DataConstant::kHomeBtnItemType_Gold);
  ShowDrawMode();
}

// An event may have opened or closed while home was on screen.
void HomeLayer::RefreshEventButtons() {
  RefreshMergeActivityState();
  m_pTurntableBtn->SetActive(ActivityTurntableManager::Inst().IsActivityOpen());
  m_pTurntableIcon->RefreshIcon();
  RefreshPinataActivityState();
}

void HomeLayer::RefreshThemeBtnState() {
  m_pThemeRedDot->SetActive(ThemeLayerManager::Inst().GetGameBgBtnCanShowRedAll());
}

void HomeLayer::ShowDrawMode() {
  const bool draw_three = UserData::Instance().Get3CardSetPattern();
  (draw_three ? m_pDrawMode3Toggle : m_pDrawMode1Toggle)->SetOn(true);
  // The atlas is loaded once and serves the later refreshes, until OnHideLayer releases it.
  if (!m_pHomeSpriteAtlasHandle.IsValid())
    m_pHomeSpriteAtlasHandle = LoadAsset<Atlas>("SpriteAtlas/HomeLayer");
  const char* picture = draw_three ? "pai3bai" : "pai1bai";
  // The image takes on the size of the new picture, as the two need not be equally large.
  m_pStartPlayImage->SetSprite(ThemeLayerManager::LoadSprite(m_pHomeSpriteAtlasHandle.Result(), picture))
      .SetNativeSize();
}
