#include "services/ads/russian/ru_ad_manager.h"

#include "engine/motion/timer.h"

using enum RUAdType;

namespace {

constexpr float kNextRowDelay = 0.1f;
constexpr float kCallbackDelay = 0.2f;

}  // namespace

void RUADManager::Init(AdPaidCallback on_paid, Action on_ready) {
  BaseAdManager::Init(std::move(on_paid), std::move(on_ready));
  if (Initialize()) RunOnce(onInitEventCallback);
}

bool RUADManager::Initialize() {
  if (std::exchange(m_bDidInit, true)) return false;
  for (const RUAdType type : {Interstitial, Rewarded, Banner}) Prepare(type);
  return true;
}

int& RUADManager::CursorOf(RUAdType type) {
  return type == Interstitial ? nIndexInterstitial : type == Rewarded ? nIndexRewarded : nIndexBanner;
}

void RUADManager::Prepare(RUAdType type) {
  if (Initialize() || !my_target_.IsIdle(type) || !yandex_.IsIdle(type)) return;
  const RUADCfg& waterfalls = RUADCfg::Inst();
  if (!waterfalls.GetDataByIndex(type, CursorOf(type))) ResetIdIndex(type);
  const RUADConfigData& row = *waterfalls.GetDataByIndex(type, CursorOf(type));
  if (row.networkName == "Yandex") return yandex_.Prepare(type, row.ID);
  my_target_.Prepare(type, row.ID);
}

void RUADManager::AddIdIndex(RUAdType type) {
  After(*this, kNextRowDelay, [this, type] { SelfAddIdIndex(type); });
}

void RUADManager::SelfAddIdIndex(RUAdType type) {
  if (RUADCfg::Inst().GetDataByIndex(type, ++CursorOf(type))) return Prepare(type);
  if (type == Rewarded) LoadRewardFailed();
}

void RUADManager::InitializeBannerAds(Action on_loaded) {
  BaseAdManager::InitializeBannerAds(std::move(on_loaded));
  Prepare(Banner);
}

void RUADManager::ShowBanner() {
  if (!my_target_.ShowBanner() && !yandex_.ShowBanner()) Prepare(Banner);
}

void RUADManager::HideBanner() {
  my_target_.HideBanner();
  yandex_.HideBanner();
}

void RUADManager::ShowInterstitial(Action on_closed) {
  BaseAdManager::ShowInterstitial(std::move(on_closed));
  interstitialLoaded = false;
  if (!my_target_.ShowInterstitialAd() && !yandex_.ShowInterstitialAd()) return Prepare(Interstitial);
  isADShowing = true;
}

void RUADManager::LoadRewardedAd(Action on_loaded, Action on_failed) {
  BaseAdManager::LoadRewardedAd(std::move(on_loaded), std::move(on_failed));
  Prepare(Rewarded);
}

void RUADManager::EndRewardedLoad(bool loaded) {
  Action& told = loaded ? rewardLoadSuccessCallback : rewardLoadFailCallback;
  Action& other = loaded ? rewardLoadFailCallback : rewardLoadSuccessCallback;
  if (!told) return;
  After(*this, kCallbackDelay, [&told, &other] {
    other = nullptr;
    RunOnce(told);
  });
}

void RUADManager::ShowRewardedAd(Action on_reward, Action on_failed) {
  BaseAdManager::ShowRewardedAd(std::move(on_reward), std::move(on_failed));
  isADShowing = true;
  if (my_target_.ShowRewardedAd() || yandex_.ShowRewardedAd()) return;
  ShowRewardFailed();
  Prepare(Rewarded);
}

void RUADManager::EndRewardedShow(bool rewarded) {
  isADShowing = false;
  After(*this, kCallbackDelay, [this, rewarded] { SettleRewardedShow(rewarded); });
}
