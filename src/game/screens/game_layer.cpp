/*
 * Runs the game screen: it resumes the unfinished hand or deals a new one, then drives the clock,
 * the idle hint, the IQ text and the automatic finish button frame by frame. Opening the screen
 * and replaying both end in ShowHand, which clears what the previous hand left behind and passes
 * m_pGameData to the card layer and the top layer. ResumeHand and DealHand therefore set
 * m_pGameData and m_bIsOldCardData before they call it. Leaving or pausing the game first settles
 * a magic stick move that is still under way.
 */
#include "game/screens/game_layer.h"

#include <fmt/core.h>

#include "engine/assets/template.h"
#include "engine/motion/clip_player.h"
#include "engine/motion/tween_animation.h"
#include "engine/platform/application.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/events/event_manager.h"
#include "frame/layers/scene_roots.h"
#include "frame/player/user_data.h"
#include "game/deals/level_cfg_helper.h"
#include "game/rules/game_data.h"
#include "game/screens/game_top_layer.h"
#include "game/table/card_layer.h"
#include "game/table/hint_card_sprite.h"
#include "home/themes/theme_layer_manager.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/analytics/firebase_manager.h"

namespace {

constexpr double kIdleHintSeconds = 5;
constexpr double kCollectSoundPause = 0.5;  // after which the notes start their scale again

// Only a won hand is ruled out here. A failed one still counts as unfinished, and ResumeHand sets
// it back to playing.
std::shared_ptr<GameData> UnfinishedHand() {
  std::shared_ptr<GameData> hand = UserData::Instance().GetGameData();
  return hand && hand->m_eGameState != DataConstant::kGameStateType_Win ? hand : nullptr;
}

}  // namespace

// Null when no game screen is open or the one found is already closing, so callers have to check.
GameLayer* GameLayer::Current() {
  for (const Node* screen : CommonUIRoot().Children()) {
    auto* layer = screen->Get<GameLayer>();
    if (layer && !layer->m_bIsDismiss) return layer;
  }
  return nullptr;
}

CardSprite* GameLayer::GetCardSprite(const CardData* card) const { return m_pCardLayer->GetCardSprite(card); }

void GameLayer::RegisterEvents() {
  using namespace VHEventType;
  EventManager::Register(VHEventType::LayerDismiss, *this, &GameLayer::LayerDismissDelegate);
  EventManager::Register(RefreshUserData, *this, &GameLayer::UptaeMagicNum);
  EventManager::Register(CheckNoMoves, *this, &GameLayer::GameLayerCheckNoNovesDelegate);
  EventManager::Register(GameOver, *this, &GameLayer::GameLayerGameOverDelegate);
  EventManager::Register(GameShowCollectCards, *this, &GameLayer::GameLayerShowCollectCardsDelegate);
  EventManager::Register(GameShowScoreAction, *this, &GameLayer::GameLayerShowScoreActionDelegate);
  EventManager::Register(GameShowCardClickEff, *this, &GameLayer::ShowCardClickEff);
  EventManager::Register(GameLayerUseMagicStick, *this, &GameLayer::UsePropMagicStick);
  EventManager::Register(GameLayerReplay, *this, &GameLayer::ResetGameLayer);
  EventManager::Register(GameHintClear, *this, &GameLayer::GameLayerHintClearDelegate);
  EventManager::Register(GameAutoWin, *this, &GameLayer::GameLayerAutoWinDelegate);
  EventManager::Register(ShowHowToPlay, *this, &GameLayer::ShowHowToPlayLayer);
  InitBtn();

  Input::Inst().on_press.Add(*this, [this](const PointerEvent&) { CutCelebrationShort(); });
  Application::Inst().on_quitting.Add(*this, [this] { SecureProgress(); });
  Application::Inst().on_pause.Add(*this, [this](bool paused) {
    if (paused) SecureProgress();
  });
}

void GameLayer::UnRegisterEvents() { EventManager::UnRegisterAll(*this); }

void GameLayer::PlayShowAnimation() {
  VHLayer::PlayShowAnimation();
  // The test reads the stored hand, so its answer can change once DealHand has stored a new one.
  if (!UnfinishedHand()) m_pCardLayerAnim->Play();
}

void GameLayer::OnShow() {
  if (ADMediationManager::inst().m_bIsInitCompleted) ADMediationManager::inst().ShowBanner();
  UptaeMagicNum();
  m_pHintCardSpriteHandle = LoadAssetAsync<Template>(HintCardSprite::kTemplate);
  m_pCardLayer->m_pPos = m_pPos;
  UserData& player = UserData::Instance();
  if (std::shared_ptr<GameData> kept = UnfinishedHand()) {
    ResumeHand(std::move(kept));
  } else {
    DealHand(player.GetLevelId(), player.GetDrawType() == EDrawType::ChallengeCfg, player.Get3CardPattern());
  }
  EventManager::Dispatch(VHEventType::OpenGameLayer, m_pBtn_BottomLayer->GetNode());
}

void GameLayer::OnHideLayer() {
  // Settled while the cards are still on the table, since the next line removes them.
  FinishMagicAtOnce();
  m_pCardLayer->RemoveAllCard();
  ThemeLayerManager::Inst().UnLoadAllSprite();
}

void GameLayer::OnDisable() { EventManager::Dispatch(VHEventType::HideGameLayer); }

void GameLayer::ResumeHand(std::shared_ptr<GameData> hand) {
  // These flags belong to actions that ended with the old screen. Left set, the first two would
  // keep IsBusy true and the last would stop the clock.
  hand->m_bAutoWin = hand->m_bUsePropMagicStick = hand->m_bPauseTime = false;
  // The clock waits again until a card is selected. Clearing m_bDidStatistics does not count the
  // hand twice, because RunClock skips old hands.
  hand->m_bDidSelectCard = hand->m_bDidStatistics = false;
  hand->m_pTempCardData = nullptr;
  hand->m_dHintIntervalTime = 0;
  hand->m_eGameState = DataConstant::kGameStatus_Playing;
  m_pGameData = std::move(hand);
  m_bIsOldCardData = true;
  ShowHand();
}

void GameLayer::DealHand(int level_id, bool is_challenge, bool draws_three) {
  // This may free the previous hand. The parameters are passed by value because ResetGameCall
  // reads them from that very hand.
  m_pGameData = std::make_shared<GameData>();
  m_pGameData->InitData(is_challenge, draws_three);
  m_pGameData->SetLevelId(level_id);
  UserData::Instance().SetGaData(m_pGameData);
  m_bIsOldCardData = false;
  ShowHand();
}

void GameLayer::ShowHand() {
  // The back key reaches the menu, and so a new deal, at any moment of the old hand.
  HintNodeClear();
  // The sequence is stopped before its move is dropped, so that no later step of it runs on the
  // new hand.
  magicSeq.Kill();
  magic_move_.reset();
  magicStickCardIndex = 0;
  m_pMagicStickAnimation->SetActive(false);
  if (!m_bIShowBottomLayer) SlideBottomLayer(true);

  m_nOldPlayCollectEffectsNum = 1;
  // Depends on m_bIsOldCardData, so a new caller of ShowHand must set that flag first.
  m_pCardLayer->Init(m_pGameData, /*isNewGame=*/!m_bIsOldCardData);
  m_pGameTopLayer->Init(m_pGameData);
  m_pAutoWin->SetActive(false);
  m_pTextLv->SetText(fmt::format("Lv_{}", m_pGameData->m_nLevelId));
  UpdateIQText();
}

void GameLayer::ResetGameLayer(bool isReset) {
  if (IsOver()) return;
  // A hand without a single move is not logged as failed.
  if (m_pGameData->m_nMoveNum > 0) {
    const std::string level = LevelCfgHelper::LevelName(m_pGameData->m_nLevelId);
    FirebaseManager::LogLevelEnd("Level_Failed", level, "level_name", level);
  }
  ResetGameCall(isReset);
}

// With isReset the same level is dealt again with the same settings; otherwise the player's own
// level follows as a normal hand.
void GameLayer::ResetGameCall(bool isReset) {
  // Valid only until DealHand replaces m_pGameData, so nothing may read it after that call.
  const GameData& old = *m_pGameData;
  UserData& player = UserData::Instance();
  player.CheckEveryDayTime();
  if (isReset) return DealHand(old.m_nLevelId, old.m_bIsChallenge, old.m_b3CardPattern);

  player.ResetDrawType();
  player.AddPlayNum(/*is_challenge=*/false);
  DealHand(player.GetLevelId(), /*is_challenge=*/false, player.Get3CardPattern());
}

bool GameLayer::IsOver() const {
  return m_pGameData->m_eGameState == DataConstant::kGameStateType_Win ||
         m_pGameData->m_eGameState == DataConstant::kGameStateType_Fail;
}

bool GameLayer::IsBusy() const {
  return m_pGameData->m_bAutoWin || m_pGameData->m_bIsLock || m_pGameData->m_bUsePropMagicStick;
}

void GameLayer::MeUpdate() {
  if (!m_pGameData || m_bIsDismiss) return;
  if (m_pGameData->m_bAutoWin || m_bCelebrationAnimation) DissmisOtherLayer();
  m_pCollectCards->SetActive(!m_pGameData->m_bPauseTime);
  const float seconds = Scene::Inst().DeltaTime();
  // Stands before the IsOver test so that the notes can still return to the start of their scale
  // after the hand has ended.
  RunCollectSoundTimer(seconds);
  if (IsOver()) return;

  if (!m_pGameData->m_bPauseTime) RunClock(seconds);
  m_pCardLayer->MeUpdate();
  m_pGameTopLayer->UpdateData();
  UpdateIQText();
  UpdateAutoWinButton();
}

void GameLayer::RunClock(float seconds) {
  GameData& hand = *m_pGameData;
  hand.m_dHintIntervalTime += seconds;
  // The timer is not set back here: from five seconds on, the hint is requested every frame until
  // other code resets it. It also runs before the first card is selected, unlike the playing time
  // below.
  if (hand.m_dHintIntervalTime >= kIdleHintSeconds) HintItemAcotin(/*isTouch=*/false);
  if (!hand.m_bDidSelectCard) return;
  hand.AddTimeNum(seconds);
  // Counts a new hand once, on the first frame after a card is selected. The old-hand test comes
  // first, so a resumed hand leaves the flag alone.
  if (!m_bIsOldCardData && !std::exchange(hand.m_bDidStatistics, true)) {
    UserData::Instance().GetStatisticsData(hand.m_b3CardPattern, hand.m_bIsChallenge).AddAllGames(1);
  }
}

void GameLayer::RunCollectSoundTimer(float seconds) {
  GameData& hand = *m_pGameData;
  hand.m_dPlayCollectEffectsTime += seconds;
  if (hand.m_dPlayCollectEffectsTime < kCollectSoundPause) return;
  hand.m_dPlayCollectEffectsTime = 0;
  // A count that has not changed since the last check means a pause. If it was 4 and is still 4,
  // it returns to 1; if it has grown to 6, the scale goes on and 6 is remembered. A restart thus
  // comes between half a second and about one second after the last note.
  if (hand.m_nPlayCollectEffectsNum == m_nOldPlayCollectEffectsNum) hand.m_nPlayCollectEffectsNum = 1;
  m_nOldPlayCollectEffectsNum = hand.m_nPlayCollectEffectsNum;
}

void GameLayer::UpdateIQText() const {
  const UserData& player = UserData::Instance();
  const bool shown = player.GetIQState() && player.IsNormalDrawType();
  m_pIQText->SetActive(shown);
  if (shown) m_pIQText->SetText(fmt::format("IQ = {}", m_pGameData->m_pIQScore));
}

void GameLayer::UpdateAutoWinButton() {
  GameData& hand = *m_pGameData;
  const bool is_open = hand.m_bDidSelectCard && hand.CheckTabelAllCardFace();
  m_pAutoWin->SetActive(is_open && !hand.m_bAutoWin && !IsOver());
  // Once the table lies open, hints are cleared every frame, even while the automatic finish runs
  // and the button is hidden.
  if (!is_open) return;
  hand.ClearAllHintsData();
  HintNodeClear();
}

// A paused game may be ended without another notice, so what the player has earned or paid for cannot wait
// for its animation.
void GameLayer::SecureProgress() {
  // A won hand was saved whole as it was won.
  if (m_bIsDismiss || won_hand_ || !m_pGameData->m_bUsePropMagicStick) return;
  // The move is finished before saving, so that the save holds its outcome and not a state halfway
  // through.
  FinishMagicAtOnce();
  UserData::Instance().SaveData();
}
