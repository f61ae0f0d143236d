/*
 * Takes the player from the offer of today's reward to the closing of the screen. OnShow brings
 * the days in and then unlocks the buttons; Claim records the day and either pays through the
 * reward screen or notes a debt and starts the flight. The landing or the dismissal of the reward
 * screen leads to RefreshPlayTip, which settles the debt and shows the closing button. The stage
 * ties this together: it never returns to the offer, and a debt is paid just once, on leaving the
 * flying stage.
 */
#include "home/bonus/daily_bonus_layer.h"

#include "engine/motion/tweens.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "frame/events/event_manager.h"
#include "home/bonus/daily_bonus_item.h"
#include "home/bonus/daily_bonus_manager.h"
#include "home/counters/home_btn_item.h"
#include "home/rewards/reward_manager.h"
#include "services/ads/rewarded_video_button.h"

void DailyBonusLayer::OnInit() {
  // Kept for the life of the screen, because claiming moves the manager's index on, and after the
  // seventh day back to 0.
  today_ = DailyBonusManager::Inst().GetCurIndex();
  offered_on_ = DateTime::Today();
  m_pGoldCounter->Init(DataConstant::kHomeBtnItemType_Gold);
  // The buttons stay unseen and untouchable until OnShow's sequence ends, so a claim cannot begin
  // while the days are still moving.
  m_pClaimBtns->SetOpacity(0).SetHitTestable(false);
  m_pADBtn->SetActive(!DailyBonusManager::Inst().GivesBackground(today_));
}

void DailyBonusLayer::RegisterEvents() {
  OnClick(m_pReceiveBtn, &DailyBonusLayer::OnClickReceiveBtn);
  OnClick(m_pGotBtn, &DailyBonusLayer::OnClickGotBtn);
  m_pADBtn->Offer(*this,
                  {.event = "DailyBonus_VideoCompleted", .on_reward = [this] { VideoAdsCompletedDone(); }});
  EventManager::Register(VHEventType::OnRefreshTip, *this, &DailyBonusLayer::RefreshPlayTip);
  EventManager::Register(VHEventType::CommonRewardLayerDismiss, *this, [this] {
    // A purchase made from the background's preview ends in a reward screen too.
    if (stage_ == Stage::kOnRewardScreen) RefreshPlayTip();
  });
  EventManager::Register(VHEventType::RefreshHomeLayer, *this, [this] { m_pGoldCounter->RefreshUi(); });
}

void DailyBonusLayer::UnRegisterEvents() { EventManager::UnRegisterAll(*this); }

void DailyBonusLayer::OnShow() {
  const Tween entry = Sequence(*this);
  for (int day = 0; day < DailyBonusData::kDays; ++day) {
    m_pAllDayItems[day]->SetData(day);
    // The entries overlap: day 0 starts at once, day 1 after 0.1 seconds and day 6 after 0.6. What
    // is appended below waits for the last of them.
    entry.Insert(0.1f * static_cast<float>(day), m_pAllDayItems[day]->Appear());
  }
  entry.Then([this] { m_pAllDayItems[today_]->Play(); })
      .Append(FadeTo(m_pClaimBtns, 1, 0.6f).Ease(Ease::InSine))
      .Wait(0.5f)
      .Then([this] { m_pClaimBtns->SetHitTestable(true); });
}

void DailyBonusLayer::OnClickReceiveBtn() {
  if (!m_bLock) Claim();
}

void DailyBonusLayer::VideoAdsCompletedDone() {
  bIsDoubleReward = true;
  Claim();
}

// The day is recorded along with the debt, so that leaving at any moment neither repeats nor loses it.
void DailyBonusLayer::Claim() {
  if (stage_ != Stage::kOffering) return;
  DailyBonusManager& bonus = DailyBonusManager::Inst();
  // The rewards and the stage must be worked out before ClaimReward. On the seventh day that call
  // ends the round, and after the first round the same index reads from another table.
  const RewardList rewards = bonus.GetRewardDataByIndex(today_);
  stage_ = bonus.GivesBackground(today_) ? Stage::kOnRewardScreen : Stage::kFlying;
  m_pClaimBtns->SetActive(false);
  bonus.ClaimReward(offered_on_);
  if (stage_ == Stage::kOnRewardScreen) {
    RewardManager::Inst().Pay(rewards, ERewardType::SingleGet);
    RewardManager::Inst().m_bIsDailyBonusReward = true;
  } else {
    // This is the debt that Grant adds later, already doubled if a video was watched.
    payout_ = RewardManager::Inst().ObtainsRewards(bIsDoubleReward ? Doubled(rewards) : rewards,
                                                   ERewardType::Normal);
    m_pAllDayItems[today_]->PlayRewardAni(bIsDoubleReward, *m_pGoldFlyTarget);
  }
}

void DailyBonusLayer::Grant() {
  // Whoever comes first, the landing or the closing, takes the flying stage and pays; the other
  // finds kClaimed. A background was paid in Claim, so nothing is added for it.
  if (std::exchange(stage_, Stage::kClaimed) == Stage::kFlying)
    RewardManager::Inst().AddReward(payout_, /*is_double=*/false);  // a doubling is part of the debt
}

void DailyBonusLayer::RefreshPlayTip() {
  Grant();
  m_pAllDayItems[today_]->ShowClaimed();
  FadeTo(m_pGotBtn->GetNode().SetActive(true), 1, 0.4f).From(0).Ease(Ease::InSine);
  // At most one tip appears, on the nearest later day with a background. After the seventh day the
  // loop does not run at all.
  for (int day = today_ + 1; day < DailyBonusData::kDays; ++day) {
    if (!DailyBonusManager::Inst().GivesBackground(day)) continue;
    m_pAllDayItems[day]->ShowPop();
    break;
  }
}

void DailyBonusLayer::OnClickGotBtn() {
  DailyBonusManager::Inst().SaveData();
  LayerDismiss();
}

void DailyBonusLayer::PlayHideAnimation() {
  // Closing in mid-flight pays here, without waiting for the copy to land.
  Grant();
  VHLayer::PlayHideAnimation();
}
