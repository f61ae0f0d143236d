/*
 * Keeps a request's callbacks until a back end settles them. A rewarded show begins with
 * ShowRewardedAd, which stores both callbacks and clears the reward flags, and ends in
 * SettleRewardedShow; a reward still waiting when the application finishes is settled there too.
 */
#include "services/ads/base_ad_manager.h"

#include "engine/motion/timer.h"
#include "engine/platform/application.h"
#include "services/analytics/firebase_manager.h"

void BaseAdManager::Init(AdPaidCallback on_paid, Action on_ready) {
  onPaidEventCallback = std::move(on_paid);
  onInitEventCallback = std::move(on_ready);
  // A reward that was earned waits a moment for its callback, and must not go down with the game.
  Application::Inst().on_finishing.Add(*this, [this] {
    if (isGetReward) SettleRewardedShow(true);
  });
}

void BaseAdManager::LoadRewardedAd(Action on_loaded, Action on_failed) {
  if (!on_loaded && !on_failed) return;
  rewardLoadSuccessCallback = std::move(on_loaded);
  rewardLoadFailCallback = std::move(on_failed);
}

void BaseAdManager::ShowRewardedAd(Action on_reward, Action on_failed) {
  rewardShowSuccessCallback = std::move(on_reward);
  rewardShowFailCallback = std::move(on_failed);
  isGetReward = false;
  isRVClosed = false;
}

void BaseAdManager::RunOnce(Action& slot) {
  if (const Action callback = std::exchange(slot, nullptr)) callback();
}

void BaseAdManager::SettleRewardedShow(bool rewarded) {
  (rewarded ? rewardShowFailCallback : rewardShowSuccessCallback) = nullptr;
  // The other slot is already empty by now, because the callback may start a new show, whose
  // callbacks a later clearing would wipe.
  RunOnce(rewarded ? rewardShowSuccessCallback : rewardShowFailCallback);
}

void BaseAdManager::RewardAdUserEarnedFirebaseEvent() { After(*this, 1, RewardFirebaseComplete); }

void BaseAdManager::RewardFirebaseComplete() { FirebaseManager::LogEvent("Video_Completed"); }
