// From the last card's landing to the game-over screen.

#include "engine/assets/template.h"
#include "engine/motion/clip_player.h"
#include "engine/motion/tweens.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/player/user_data.h"
#include "frame/text/game_text.h"
#include "frame/vh_const_data.h"
#include "game/rules/game_data.h"
#include "game/rules/scoring.h"
#include "game/screens/game_layer.h"
#include "game/screens/game_over_layer.h"
#include "game/screens/game_top_layer.h"
#include "game/screens/won_hand.h"
#include "game/table/card_layer.h"
#include "home/challenge/challenge_manager.h"
#include "services/ads/ad_mediation_manager.h"

namespace {

// Carries a won hand from the last card to the game-over screen. GameLayerGameOverDelegate records
// the win and starts the celebration and its tip. The celebration ends by its own timer, or sooner
// through CutCelebrationShort, and both ways meet in CelebrationAnimationComplete. From there the
// game-over layout is loaded and HandOver replaces this screen. won_hand_ is set once at the
// start, and the later steps read it.
constexpr float kPauseAfterCelebration = 0.5f;
constexpr float kTipPopSeconds = 0.6f;
constexpr float kTipHoldSeconds = 1.27f;

}  // namespace

// Everything that the win earns is recorded and saved here, in the frame that decides it.
void GameLayer::GameLayerGameOverDelegate() {
  // A second call for the same hand must not add the bonus or record the win again.
  if (won_hand_) return;
  GameData& hand = *m_pGameData;
  // The developer panel declares a win with the cards still out.
  hand.m_eGameState = DataConstant::kGameStateType_Win;
  hand.m_bIsLock = true;
  // Added before RecordWonHand and the tip, so that both work with the final score.
  hand.AddScoreNum(scoring::WinBonus(hand.m_nMoveNum));
  won_hand_ = RecordWonHand(hand);
  m_pGameTopLayer->UpdateData();
  m_pBtn_Help->SetActive(false);
  if (m_bIShowBottomLayer) SlideBottomLayer(false);

  m_bCelebrationAnimation = true;
  const float seconds = m_pCardLayer->ShowCelebrationAnimation();
  // Needs won_hand_, and so has to follow the recording.
  ShowWinAchieveTip();
  // A celebration of 4 s leads to the game-over screen after 4.5 s.
  gameLayerGameOverSeq =
      After(*this, seconds + kPauseAfterCelebration, [this] { CelebrationAnimationComplete(); });
}

void GameLayer::ShowWinAchieveTip() {
  const UserData& player = UserData::Instance();
  ChallengeManager& challenge = ChallengeManager::Inst();
  const scoring::WinTip tip =
      scoring::ChooseWinTip({.all_challenges_done = challenge.GetIsShowChallengeAchieveTip(),
                             .earlier_wins = won_hand_->earlier_wins,
                             .wins_today = player.GetWinNumToday(),
                             .score = m_pGameData->m_nScoreNum});
  // Called after the tip is chosen, which therefore rests on the flag as it stood before.
  challenge.ShowChallengeAchieveTip();
  m_pWinAchieveTipTex->SetText(GameText::Format(tip.text_key, tip.argument));

  Node& root = m_pWinAchieveTipObj->SetActive(true).Find("root")->SetScale(0);
  m_pWinAchieveSpine->Play("active");
  // The tip is up for 2.47 s: 0.6 to pop in, 1.27 held and 0.6 to shrink, while the shadow fades
  // along with the shrinking.
  achieveTipSeq = Sequence(*this)
                      .Append(ScaleTo(root, 1, kTipPopSeconds).Ease(Ease::OutBack))
                      .Wait(kTipHoldSeconds)
                      .Append(ScaleTo(root, 0, kTipPopSeconds).Ease(Ease::InBack))
                      .Join(FadeTo(*m_pWinAchieveTipObj->Find("Shadow"), 0, kTipPopSeconds))
                      .Then([this] { m_pWinAchieveTipObj->Hidden(); });
}

void GameLayer::CutCelebrationShort() {
  // Clearing the flag as it is read makes further touches do nothing.
  if (!std::exchange(m_bCelebrationAnimation, false)) return;
  // Left running, the celebration's own timer would open the game-over screen a second time.
  gameLayerGameOverSeq.Cancel();
  // HiddeAllCard gives the time to wait until the cards are gone.
  CelebrationAnimationSeq =
      After(*this, m_pCardLayer->HiddeAllCard(), [this] { CelebrationAnimationComplete(); });
}

void GameLayer::CelebrationAnimationComplete() {
  m_bCelebrationAnimation = false;
  // The screen may have been dismissed during the wait.
  if (!m_bIsDismiss) ShowGameOverLayer();
}

void GameLayer::ShowGameOverLayer() {
  // The tip can still be running when the celebration is cut short, so it is stopped and hidden at
  // once.
  achieveTipSeq.Kill();
  m_pWinAchieveTipObj->Hidden();
  ShowGameOverCall();
}

void GameLayer::ShowGameOverCall() {
  // The interstitial's rule counts the wins before this one.
  if (won_hand_->earlier_wins >= VHConstData::ADStartShowLevel) ADMediationManager::inst().ShowInterstitial();
  LoadAssetAsync<Template>(TemplatePathOf(ELayerName::GameOverLayer), *this,
                           [this](const AssetHandle<Template>& layout) { HandOver(layout); });
}

// The game-over screen takes this one's place, outside the layer stack.
void GameLayer::HandOver(const AssetHandle<Template>& layout) {
  // The layout arrives later, and by then this screen may be on its way out.
  if (m_bIsDismiss) return;
  // Created under this screen's parent, as a child of this screen would go away with it.
  if (Node* screen = Instantiate(layout, *GetNode().Parent())) {
    screen->Stretch().Get<GameOverLayer>()->Init(m_pGameData, *won_hand_);
  }
  m_pGameData->m_bPauseTime = true;
  LayerDismiss();
}
