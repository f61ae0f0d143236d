/*
 * Runs the layer that holds the background: it switches between the home and game screens, shows
 * the chosen theme, and handles the back key, pauses and idleness. Events are registered while the
 * layer is enabled, and the input and application hooks are added in Start. Both screen switches
 * go through SwitchTo, which clears the common layers before it shows the new screen. Presses
 * restart a timer whose end marks the player as idle in UserData.
 */
#include "frame/root/game_bg_layer.h"

#include "engine/assets/template.h"
#include "engine/motion/clip_player.h"
#include "engine/platform/application.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frame/events/event_manager.h"
#include "frame/layers/layer_management.h"
#include "frame/layers/vh_layer.h"
#include "frame/player/user_data.h"
#include "frame/root/logo_layer.h"
#include "home/themes/theme_layer_manager.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/store/google_pay_manager.h"

namespace {

constexpr float kIdleSeconds = 30;

}  // namespace

void GameBgLayer::OnEnable() {
  EventManager::Register(VHEventType::ShowHomeLayer, *this, &GameBgLayer::ShowHomeLayer);
  EventManager::Register(VHEventType::ShowGameLayer, *this, &GameBgLayer::ShowGameLayer);
  EventManager::Register(VHEventType::StartPlayGame, *this, &GameBgLayer::PlayGameDelegate);
  EventManager::Register(VHEventType::HideAllLayer, *this, &GameBgLayer::HideAllLayer);
  EventManager::Register(VHEventType::OpenGameLayer, *this, &GameBgLayer::OnOpenGameLayer);
  EventManager::Register(VHEventType::HideGameLayer, *this, &GameBgLayer::OnHideGameLayer);
  EventManager::Register(VHEventType::ThemeGameBgChanged, *this, &GameBgLayer::OnThemeGameBgChanged);
  EventManager::Register(VHEventType::ThemeGameBgEffChanged, *this, &GameBgLayer::OnThemeGameBgEffChanged);
  EventManager::Register(VHEventType::OnOpenFullWindowLayer, *this, &GameBgLayer::OnOpenFullWindow);
  EventManager::Register(VHEventType::OnHideFullWindowLayer, *this, &GameBgLayer::OnHideFullWindow);
}

void GameBgLayer::OnDisable() {
  EventManager::UnRegisterAll(*this);
  m_pGameBgEffectSpine->ClearClip();
}

void GameBgLayer::Start() {
  Input::Inst().on_back.Add(*this, [this] { OnKeyPressed(); });
  Input::Inst().on_press.Add(*this, [this](const PointerEvent&) { RestartIdleWait(); });
  Application::Inst().on_pause.Add(*this, [this](bool paused) { OnApplicationPause(paused); });
  Application::Inst().on_quitting.Add(*this, [] { UserData::Instance().SaveData(); });
  if (m_pTestButton) m_pTestButton->on_click.Add(*this, [this] { OnClickTestButton(); });

  // The callback may come well after Start. If no logo node is made it returns early, so the theme
  // is not applied from here and m_bIsInit stays as it was.
  LoadAssetAsync<Template>("Prefabs/Layer/LogoLayer", *this, [this](const AssetHandle<Template>& handle) {
    Node* logo = m_bIsInit ? nullptr : Instantiate(handle, *GetNode().Parent());
    if (!logo) return;
    logo->SetCanvasPosition(m_pPos->CanvasPosition()).Get<LogoLayer>()->Init();
    Init();
    m_bIsInit = true;
  });
  // The wait starts without a press, so a player who does not touch the screen at all counts as
  // idle after 30 seconds.
  RestartIdleWait();
}

void GameBgLayer::Init() {
  CoverTallCanvas(m_pGameBg->GetNode());
  ApplyChosenTheme();
}

void GameBgLayer::ShowHomeLayer() {
  // Done before the switch, so that the home screen opens with the new day's values.
  UserData::Instance().CheckEveryDayTime();
  SwitchTo(ELayerName::HomeLayer);
}

void GameBgLayer::ShowGameLayer() {
  SwitchTo(ELayerName::GameLayer);
  // The chosen theme gives way to ThemeGameBG_0 without an effect while the hand is on screen;
  // OnHideGameLayer applies the chosen one again.
  if (!FishAreTooCostly()) return;
  OnThemeGameBgChanged(EThemeGameBG::ThemeGameBG_0);
  OnThemeGameBgEffChanged(EThemeGameBgEffect::MapEffect_none);
}

void GameBgLayer::HideAllLayer() { LayerManagement::Instance().RemoveAllCommonLayer(); }

void GameBgLayer::SwitchTo(ELayerName screen) {
  HideAllLayer();
  // Brings the background back if a full window had hidden it, whichever way that window went.
  m_pBgAllRoot->SetOpacity(1);
  LayerManagement::Instance().ShowLayer(screen);
}

void GameBgLayer::OnOpenGameLayer(Node& button) {
  button.SetParent(*m_pBgExtraRoot);
  // As first sibling it is drawn behind the rest of that root. It no longer goes away with its
  // former parent, so it is remembered below for OnHideGameLayer to destroy.
  button.SetAsFirstSibling();
  pGameBgButton = button;
}

void GameBgLayer::OnHideGameLayer() {
  if (pGameBgButton) pGameBgButton->Destroy();
  ThemeLayerManager::Inst().LeaveGame();
  if (FishAreTooCostly()) ApplyChosenTheme();
}

// Hides by opacity alone, so the nodes under it stay active.
void GameBgLayer::OnOpenFullWindow() { m_pBgAllRoot->SetOpacity(0); }

void GameBgLayer::OnHideFullWindow() { m_pBgAllRoot->SetOpacity(1); }

void GameBgLayer::OnClickTestButton() { LayerManagement::Instance().ShowLayer(ELayerName::TestLayer); }

// The screen that the player sees on top answers, in or outside the stack: a popup as its close button,
// the home screen with the quit question, a bare hand with its menu. Sheets and a video being watched take
// the key before it comes here.
void GameBgLayer::OnKeyPressed() {
  const std::vector<Node*> screens = Scene::Inst().FindWithTag(kLayerTag);
  if (screens.empty()) return LayerManagement::Instance().ShowLayer(ELayerName::QuitGameLayer);
  // The last node found is taken as the one on top; if it carries no VHLayer, the key does
  // nothing.
  if (auto* top = screens.back()->Get<VHLayer>()) top->AnswerBackKey();
}

// A pause under an ad saves nothing. On return the showing state is reset first; the click state
// is reset only when no ad was showing and no payment is under way, so it can last until a later
// return.
void GameBgLayer::OnApplicationPause(bool paused) {
  ADMediationManager& ads = ADMediationManager::inst();
  if (paused) {
    if (!ads.GetAdIsShowing()) UserData::Instance().SaveData();
  } else if (ads.GetAdIsShowing()) {
    ads.ResetAdShow();
  } else if (!GooglePayManager::Inst().IsPaying() && ads.GetAdClicked()) {
    ads.ResetAdClickState();
  }
}

void GameBgLayer::RestartIdleWait() {
  // A second wait beside the first would report idleness too early: after a press at second 10,
  // the old one would still end at 30 instead of 40.
  if (bIsWaitingInput) idle_wait_.Stop();
  idle_wait_ = StartRoutine(*this, WaitForInput());
}

Routine GameBgLayer::WaitForInput() {
  bIsWaitingInput = true;
  UserData::Instance().SetIsNoOperationState(false);
  co_await Seconds(kIdleSeconds);
  // Reached only if no press stopped the wait. Clearing the flag tells RestartIdleWait that there
  // is nothing left to stop.
  bIsWaitingInput = false;
  UserData::Instance().SetIsNoOperationState(true);
}
