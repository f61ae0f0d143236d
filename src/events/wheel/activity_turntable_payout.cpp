// The wheel's screen, from the tap on a prize to its closing.

#include "engine/motion/tweens.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/wheel/activity_turntable_main_layer.h"
#include "events/wheel/activity_turntable_manager.h"
#include "frame/kit/kit.h"
#include "frame/player/user_data.h"
#include "frame/sound/audio_manager.h"
#include "home/counters/home_btn_item.h"
#include "home/rewards/reward_manager.h"

namespace {

constexpr float kFlightSeconds = 0.6f;
constexpr float kLightOutSeconds = 0.2f;

// Runs from the single amount to twice it, so 50 counts up to 100. The callback holds the label by
// reference, so the label must outlive the count.
void CountUpToDouble(Text& label, int amount, float seconds) {
  CountTo(label, amount, 2 * amount, seconds, [&label](int shown) { label.SetNumber(shown); });
}

}  // namespace

// Sticks go into the balance and gold into the pending amount; a bonus stays owed.
RewardData ActivityTurntableMainLayer::Collect(int factor) {
  // The lock goes up before the reward is taken, so a second tap on the claim button finds it set
  // and cannot collect again.
  m_bLock = true;
  m_pGetRewardRoot->SetActive(false);
  RewardList owed = RewardManager::Inst().TakeReward(owed_);
  if (owed.empty()) return {};
  // The first reward in the list is the wheel's own prize, and whatever follows it is the bonus.
  // The factor applies only to what is paid in: 50 gold with factor 2 adds 100, yet the returned
  // prize still says 50.
  const RewardData prize = owed.front();
  owed.erase(owed.begin());
  if (prize.m_ePropId == EPropID::Gold) {
    UserData::Instance().AddGoldChangeNum(prize.m_nNum * factor);
    m_pGoldBtn->SetActive(true);
  } else {
    UserData::Instance().AddMagicNum(prize.m_nNum * factor);
    m_pMagicStick->SetActive(true);
  }
  // Taking the reward used up the old id, so the rest is registered again and gets a new one.
  // ShowRewardAnim tests that id to decide whether a bonus follows.
  owed_ = RewardManager::Inst().ObtainsRewards(std::move(owed), ERewardType::Normal);
  return prize;
}

void ActivityTurntableMainLayer::OnGetBtnClick() {
  if (m_bLock) return;
  if (Collect(1).m_ePropId == EPropID::Gold) {
    ScaleTo(m_pRewardIcon, 0, kFlightSeconds);
    ScaleTo(m_pRewardNum, 0, kFlightSeconds);
    ScaleTo(m_pLightSpine, 0, kLightOutSeconds);
    // The argument is evaluated first: it starts the flight, and the time it returns is how long
    // ShowRewardAnim waits.
    StartRoutine(*this, ShowRewardAnim(FlyGoldToCounter()));
  } else {
    FlySticksToCounter();
    StartRoutine(*this, ShowRewardAnim(0.7f));
  }
}

void ActivityTurntableMainLayer::VideoAdsCompletedDone() {
  const RewardData prize = Collect(2);
  // Both routines run side by side, so the 1.7 s delay must outlast the show. Sticks land after
  // 0.9 + 0.6 = 1.5 s; gold ends after 0.5 + 0.3 + 0.6 s plus 0.2 s for the light, 1.6 s.
  StartRoutine(*this,
               prize.m_ePropId == EPropID::Gold ? DoubleGold(prize.m_nNum) : DoubleSticks(prize.m_nNum));
  StartRoutine(*this, ShowRewardAnim(1.7f));
}

float ActivityTurntableMainLayer::FlyGoldToCounter() {
  return m_pGoldBtn->ShowGoldChangeFly(*m_pRewardRoot, *m_pGoldBtn->m_pIcon, GetNode());
}

void ActivityTurntableMainLayer::FlySticksToCounter() {
  // Tweens still running on the icon would fight with the flight, so they end before it changes
  // parent.
  KillTweens(m_pRewardIcon->GetNode());
  m_pRewardIcon->GetNode().SetParent(*m_pMagicStick->GetNode().Parent());
  MoveTo(m_pRewardIcon, m_pMagicStick->m_pIcon->WorldPosition(), kFlightSeconds, Space::World)
      .OnComplete([this] {
        AudioManager::Instance().PlaySound(sound::kTreasureDigGet);  // as any prize that lands in its slot
        m_pFlyMagicEff->SetActive(true);
        // Collect has already raised the balance; the counter shows it only now, as the icon
        // lands.
        m_pMagicStick->RefreshUi();
      });
  ScaleTo(m_pRewardIcon, m_pRewardIcon->GetNode().Scale() / 2, kFlightSeconds);
  ScaleTo(m_pRewardNum, 0, 0.4f);
  ScaleTo(m_pLightSpine, 0, kLightOutSeconds);
}

Routine ActivityTurntableMainLayer::DoubleSticks(int amount) {
  CountUpToDouble(*m_pRewardNum, amount, 0.8f);
  Sequence(*this)
      .Append(ScaleTo(m_pMagicRewardRoot, 2, 0.2f))
      .Wait(0.1f)
      .Append(ScaleTo(m_pMagicRewardRoot, 0.95f, 0.2f))
      .Append(ScaleTo(m_pMagicRewardRoot, 1.05f, 0.2f))
      .Append(ScaleTo(m_pMagicRewardRoot, 1, 0.2f));
  // The steps above add up to 0.2 + 0.1 + 3 × 0.2 = 0.9 s, so the flight starts when the bouncing
  // ends.
  co_await Seconds(0.9f);
  FlySticksToCounter();
}

Routine ActivityTurntableMainLayer::DoubleGold(int amount) {
  CountUpToDouble(*m_pRewardNum, amount, 0.5f);
  ScaleTo(m_pRewardNum, 2, 0.8f);
  co_await Seconds(0.5f);
  FlyGoldToCounter();
  // With the 0.5 s before it, this makes up the 0.8 s in which the number grows, so growing and
  // shrinking never overlap.
  co_await Seconds(0.3f);
  ScaleTo(m_pRewardIcon, 0, kFlightSeconds);
  ScaleTo(m_pRewardNum, 0, kFlightSeconds);
  co_await Seconds(kFlightSeconds);
  ScaleTo(m_pLightSpine, 0, kLightOutSeconds);
}

Routine ActivityTurntableMainLayer::ShowRewardAnim(float delay) {
  co_await Seconds(delay);
  RewardManager& rewards = RewardManager::Inst();
  // With no bonus left the screen closes, still locked. Otherwise the prize is cleared away and
  // the wheel comes back for the bonus.
  if (!rewards.IsOwing(owed_)) {
    LayerDismiss();
    co_return;
  }
  m_pGoldBtn->SetActive(false);
  m_pMagicStick->SetActive(false);
  m_pRewardIcon->SetActive(false);
  m_pRewardRoot->SetActive(false);
  m_pNormalBottom->SetActive(true);
  kit::SetGreyed(*m_pStopBtn, !ActivityTurntableManager::Inst().IsCanSpin());  // the spin was taken
  RefreshAllTurntableState();
  m_pLevelTips->SetActive(false);  // the bonus's "tap to continue" comes to stand there
  m_pSpecialSpine->SetActive(true);
  for (const Ref<Node>& highlight : m_pTurntableSpine) highlight->SetActive(false);
  co_await Seconds(0.5f);

  rewards.Pay(rewards.TakeReward(std::exchange(owed_, 0)), ERewardType::TapToContinue,
              ERewardSource::Turntable);
  // The position is read while the bonus icon still stands on the track; only then is the icon
  // hidden.
  rewards.SetTurntableRewardStartPos(m_pSpecialRewardIcon->GetNode().WorldPosition());
  m_pSpecialRewardIcon->SetActive(false);
  m_pSpecialRewardNum->SetActive(false);
  m_pCloseBtn->SetActive(true);
  m_bLock = false;
}
