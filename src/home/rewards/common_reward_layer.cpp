/*
 * Shows the rewards RewardManager holds and pays them out once. OnShow copies the data, builds an
 * item for each reward and a list of flights, then sets up the buttons. The buttons and the
 * finished video go through Collect, which grants and then starts the flights; a back key reaches
 * PlayHideAnimation, which grants without flights. These paths share bIsClosing, and whichever
 * comes first stops the others from paying again.
 */
#include "home/rewards/common_reward_layer.h"

#include <algorithm>

#include "engine/assets/template.h"
#include "engine/motion/tween_animation.h"
#include "engine/motion/tweens.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/events/event_manager.h"
#include "frame/kit/panel.h"
#include "frame/player/user_data.h"
#include "frame/sound/audio_manager.h"
#include "home/challenge/challenge_manager.h"
#include "home/rewards/reward_manager.h"
#include "home/rewards/templates.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/rewarded_video_button.h"
#include "services/analytics/firebase_manager.h"

namespace {

constexpr float kBackgroundItemScale = 1.5f;

// The first reward of these comes flying from the giver's own screen.
bool FliesIn(ERewardSource source) {
  return source == ERewardSource::Turntable || source == ERewardSource::TreasureDig;
}

// A reward's moment, once: a dig level done, else the jingle of a prize, which the broken piñata has just
// rung on its own screen and piñata sticks ring as they show.
const char* SoundOf(ERewardSource source, const RewardList& rewards) {
  if (source == ERewardSource::TreasureDig) return sound::kTreasureDigLevelDone;
  const bool has_sticks = std::ranges::any_of(
      rewards, [](const RewardData& reward) { return reward.m_ePropId == EPropID::PinataStick; });
  return source == ERewardSource::Pinata || has_sticks ? nullptr : sound::kBonus;
}

const char* VideoEventOf(ERewardSource source) {
  if (source == ERewardSource::TreasureDig) return "TreasureDig_VideoCompleted";
  return source == ERewardSource::Pinata ? "Pinata_VideoCompleted" : "GetReward_VideoCompleted";
}

bool EarnsInterstitial(ERewardType type, ERewardSource source) {
  return (type == ERewardType::Normal || type == ERewardType::TapToContinue) &&
         source == ERewardSource::None && !ChallengeManager::Inst().IsChallengeLevelPlaying();
}

void LogClaim(ERewardSource source) {
  if (source == ERewardSource::Pinata) FirebaseManager::LogEvent("Pinata_GetReward");
  if (source == ERewardSource::TreasureDig) FirebaseManager::LogEvent("TreasureDig_GetReward");
}

}  // namespace

void CommonRewardLayer::RegisterEvents() {
  OnClick(m_pGetBtn, &CommonRewardLayer::OnClickGetBtn);
  OnClick(m_pMaskBtn, &CommonRewardLayer::OnClickMaskBtn);
}

void CommonRewardLayer::PlayShowAnimation() {
  if (FliesIn(RewardManager::Inst().GetRewardSource())) {
    GetNode().Get<TweenAnimation>()->Play(kFlyInAnimation);
    return;
  }
  VHLayer::PlayShowAnimation();
  ScaleTo(m_pLayer, 1, 0.4f).From(0).Ease(Ease::OutBack);
}

void CommonRewardLayer::OnShow() {
  const RewardManager& rewards = RewardManager::Inst();
  pAllShowReward = rewards.GetAllRewardData();
  eRewardType = rewards.GetRewardType();
  source_ = rewards.GetRewardSource();
  payout_ = rewards.CurrentPayout();
  // Recorded before RefreshRewardUI, which may change eRewardType to SingleGet.
  is_purchase_ = eRewardType == ERewardType::Buy;
  m_pGold->SetActive(false);
  m_pMagicStick->SetActive(false);
  if (const char* fanfare = SoundOf(source_, pAllShowReward)) AudioManager::Instance().PlaySound(fanfare);
  RefreshRewardUI();
  // The order matters: the controls depend on the type RefreshRewardUI may have changed, and the
  // fly-in needs the items as well as the mask state that ShowControls sets.
  ShowControls();
  if (FliesIn(source_) && !pAllShowReward.empty()) FlyInFirstReward();
}

void CommonRewardLayer::RefreshRewardUI() {
  const auto item_template = Load<Template>(kRewardItemTemplate);
  if (!item_template) return;
  for (const RewardData& reward : pAllShowReward) {
    SetRewardItemData(reward, *item_template->Instantiate(*m_pRewardRoot).Get<CommonRewardItem>());
  }
}

void CommonRewardLayer::SetRewardItemData(const RewardData& reward, CommonRewardItem& item) {
  using enum EPropID;
  const EPropID kind = reward.m_ePropId;
  // A background or an ad removal has no amount to show, and one of them settles the type for the
  // whole screen: gold together with RemoveAD gets the Get button alone, with no video offer and
  // no tap to continue.
  const bool is_amount = kind != SkinGameBg && kind != RemoveAD;
  RewardManager::Inst().SetRewardBigIcon(reward, *item.m_pRewardIcon);
  item.m_pRewardNumTex->SetNumber(reward.m_nNum);
  item.m_pRewardNumTex->SetActive(is_amount);
  // A video could not double it.
  if (!is_amount) eRewardType = ERewardType::SingleGet;

  // WorldTargetOf sends RemoveAD to the gold counter, which must therefore be visible for it too.
  if (kind == Gold || kind == RemoveAD) {
    m_pGold->SetActive(true);
    kit::SetCount(*m_pGoldNum, UserData::Instance().GetGoldNum());
  } else if (kind == MagicStick) {
    m_pMagicStick->SetActive(true);
    kit::SetCount(*m_pMagicStickNum, UserData::Instance().GetMagicNum());
  } else if (kind == SkinGameBg) {
    item.GetNode().SetScale(kBackgroundItemScale);
  } else if (kind == PinataStick) {
    AudioManager::Instance().PlaySound(sound::kBonus);
  }
  // A background stays put unless it is a daily bonus; everything else but None gets a flight, and
  // CloseSelf plays them in this order.
  const bool flies = kind == SkinGameBg ? RewardManager::Inst().m_bIsDailyBonusReward : kind != None;
  if (flies) flights_.push_back({reward, item});
}

void CommonRewardLayer::ShowControls() {
  const bool by_tap = eRewardType == ERewardType::TapToContinue;
  const bool offers_video = eRewardType == ERewardType::Normal;
  m_pGetBtn->SetActive(!by_tap);
  m_pADGetBtn->SetActive(offers_video);
  m_pADGetBtn->Offer(*this, {.event = VideoEventOf(source_), .on_reward = [this] { OnVideoCompleted(); }});
  m_pTapToContinueObj->SetActive(by_tap);
  m_pMaskBtn->SetInteractable(by_tap);
  // The two flags add up to the number of buttons: 0 for TapToContinue, 2 for Normal and 1
  // otherwise.
  FitPanel(!by_tap + offers_video);
}

void CommonRewardLayer::OnClickMaskBtn() {
  if (eRewardType == ERewardType::TapToContinue) OnClickGetBtn();
}

void CommonRewardLayer::OnClickGetBtn() {
  if (bIsClosing) return;
  if (EarnsInterstitial(eRewardType, source_)) ADMediationManager::inst().ShowInterstitial();
  Collect();
  LogClaim(source_);
}

void CommonRewardLayer::OnVideoCompleted() {
  if (bIsClosing) return;
  // Set before Collect, since both the grant and the flights read it.
  bIsDouble = true;
  Collect();
}

// The counters count up from what the player held to what the player holds.
void CommonRewardLayer::Collect() {
  const UserData& player = UserData::Instance();
  // The balances are read before Grant changes them. With 100 gold and a reward of 50, CloseSelf
  // gets 100 and finds 150 in UserData.
  const int gold = player.GetGoldNum();
  const int sticks = player.GetMagicNum();
  Grant();
  CloseSelf(gold, sticks);
}

void CommonRewardLayer::Grant() {
  // Set before anything is paid, so that the dismissal at the end of CloseSelf finds it true in
  // PlayHideAnimation and doesn't grant a second time.
  bIsClosing = true;
  RewardManager::Inst().AddReward(payout_, bIsDouble);
  NotifyGoldRefresh();
}

// By the giver's type: a pack that also removes the ads is shown as SingleGet, and is still a purchase.
void CommonRewardLayer::NotifyGoldRefresh() const {
  if (is_purchase_) EventManager::Dispatch(VHEventType::ShoppingBuySuccess);
}

// Every way of closing starts here, so the back key and a screen switch lose nothing.
void CommonRewardLayer::PlayHideAnimation() {
  // When no button or video led here, bIsDouble is still false and the plain amount is paid.
  if (!bIsClosing) Grant();
  VHLayer::PlayHideAnimation();
}

void CommonRewardLayer::OnHideLayer() {
  EventManager::Dispatch(VHEventType::CommonRewardLayerDismiss);
  // The flag decides in SetRewardItemData whether a background flies, so it lasts as long as the
  // layer and is cleared for the next reward.
  RewardManager::Inst().m_bIsDailyBonusReward = false;
  RewardManager::Inst().UnLoadAllRes();
}
