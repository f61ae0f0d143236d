// From the last card's landing to the game-over screen.

#include "engine/assets/template.h"
#include "engine/motion/clip_player.h"
#include "engine/motion/tweens.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "events/dig/activity_treasure_dig_mananger.h"
#include "events/merge/merge_data.h"
#include "events/pinata/activity_pinata_manager.h"
#include "events/travel/activity_vayren_manager.h"
#include "events/wheel/activity_turntable_manager.h"
#include "frame/player/user_data.h"
#include "frame/text/game_text.h"
#include "game/rules/game_data.h"
#include "game/rules/scoring.h"
#include "game/screens/game_layer.h"
#include "game/screens/game_over_layer.h"
#include "game/screens/game_top_layer.h"
#include "game/table/card_layer.h"
#include "home/challenge/challenge_manager.h"
#include "services/ads/ad_mediation_manager.h"

namespace {

constexpr float kPauseAfterCelebration = 0.5f;
constexpr float kTipPopSeconds = 0.6f;
constexpr float kTipHoldSeconds = 1.27f;

// In this order: the travel series, the daily challenge, the prize wheel, the dig, the piñata, the merge
// board.
void CompleteLevelInEvents() {
  if (ActivityVayrenManager::Inst().IsActivityVayrenLevelPlaying())
    ActivityVayrenManager::Inst().CompleteLevel();
  if (ChallengeManager::Inst().IsChallengeLevelPlaying()) ChallengeManager::Inst().CompleteLevel();
  if (ActivityTurntableManager::Inst().IsActivityOpen()) ActivityTurntableManager::Inst().CompleteLevel();
  if (ActivityTreasureDigMananger::Inst().IsActivityOpen())
    ActivityTreasureDigMananger::Inst().CompleteLevel();
  if (ActivityPinataManager::Inst().IsActivityOpen()) ActivityPinataManager::Inst().CompleteLevel();
  if (MergeData::IsActivityOpen()) MergeData::Instance().CompleteLevel();
}

}  // namespace

void GameLayer::GameLayerGameOverDelegate() {
  if (win_stage_ != WinStage::kNone) return;
  win_stage_ = WinStage::kWon;
  GameData& hand = *m_pGameData;
  // The developer panel declares a win with the cards still out.
  hand.m_eGameState = DataConstant::kGameStateType_Win;
  hand.m_bIsLock = true;
  hand.AddScoreNum(scoring::WinBonus(hand.m_nMoveNum));
  // A hand dealt before midnight and won after it counts for the day it is won on.
  UserData::Instance().CheckEveryDayTime();
  CompleteLevelInEvents();
  m_pGameTopLayer->UpdateData();
  m_pBtn_Help->SetActive(false);
  if (m_bIShowBottomLayer) SlideBottomLayer(false);

  m_bCelebrationAnimation = true;
  const float seconds = m_pCardLayer->ShowCelebrationAnimation();
  UserData::Instance().AddWinNumToday();
  ShowWinAchieveTip();
  gameLayerGameOverSeq =
      After(*this, seconds + kPauseAfterCelebration, [this] { CelebrationAnimationComplete(); });
}

void GameLayer::ShowWinAchieveTip() {
  const UserData& player = UserData::Instance();
  ChallengeManager& challenge = ChallengeManager::Inst();
  const scoring::WinTip tip =
      scoring::ChooseWinTip({.all_challenges_done = challenge.GetIsShowChallengeAchieveTip(),
                             .earlier_wins = player.GetAllWinNum(),
                             .wins_today = player.GetWinNumToday(),
                             .score = m_pGameData->m_nScoreNum});
  challenge.ShowChallengeAchieveTip();
  m_pWinAchieveTipTex->SetText(GameText::Format(tip.text_key, tip.argument));

  Node& root = m_pWinAchieveTipObj->SetActive(true).Find("root")->SetScale(0);
  m_pWinAchieveSpine->Play("active");
  achieveTipSeq = Sequence(*this)
                      .Append(ScaleTo(root, 1, kTipPopSeconds).Ease(Ease::OutBack))
                      .Wait(kTipHoldSeconds)
                      .Append(ScaleTo(root, 0, kTipPopSeconds).Ease(Ease::InBack))
                      .Join(FadeTo(*m_pWinAchieveTipObj->Find("Shadow"), 0, kTipPopSeconds))
                      .Then([this] { m_pWinAchieveTipObj->Hidden(); });
}

void GameLayer::CutCelebrationShort() {
  if (!std::exchange(m_bCelebrationAnimation, false)) return;
  gameLayerGameOverSeq.Cancel();
  CelebrationAnimationSeq =
      After(*this, m_pCardLayer->HiddeAllCard(), [this] { CelebrationAnimationComplete(); });
}

void GameLayer::CelebrationAnimationComplete() {
  m_bCelebrationAnimation = false;
  if (!m_bIsDismiss) ShowGameOverLayer();
}

void GameLayer::RecordWin() {
  if (std::exchange(win_stage_, WinStage::kRecorded) == WinStage::kRecorded) return;
  const GameData& hand = *m_pGameData;
  UserData::Instance().SetStatisticsData(hand.m_b3CardPattern, hand.m_nScoreNum,
                                         static_cast<float>(hand.GetTimeNum()), hand.m_nMoveNum,
                                         hand.m_bIsChallenge);
}

void GameLayer::ShowGameOverLayer() {
  achieveTipSeq.Kill();
  m_pWinAchieveTipObj->Hidden();
  ShowGameOverCall();
}

void GameLayer::ShowGameOverCall() {
  ADMediationManager::inst().ShowInterstitial();
  RecordWin();
  LoadAssetAsync<Template>(TemplatePathOf(ELayerName::GameOverLayer), *this,
                           [this](const AssetHandle<Template>& layout) { HandOver(layout); });
}

// The game-over screen takes this one's place, outside the layer stack.
void GameLayer::HandOver(const AssetHandle<Template>& layout) {
  if (m_bIsDismiss) return;
  if (Node* screen = Instantiate(layout, *GetNode().Parent())) {
    screen->Stretch().Get<GameOverLayer>()->Init(m_pGameData);
  }
  m_pGameData->m_bPauseTime = true;
  LayerDismiss();
  // An advertisement may come next, and a pause behind one saves nothing.
  UserData::Instance().SaveData();
}
