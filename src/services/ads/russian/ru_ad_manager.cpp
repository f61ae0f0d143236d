#include "services/ads/russian/ru_ad_manager.h"

#include "engine/motion/timer.h"
#include "services/ads/ad_mediation_manager.h"

using enum RUAdType;

namespace {

constexpr float kNextRowDelay = 0.1f;
constexpr float kCallbackDelay = 0.2f;

const RUADConfigData* RowOf(RUAdType type, int index) {
  const RUADCfg& waterfalls = RUADCfg::Inst();
  if (type == Banner) return waterfalls.GetBannerDataByIndex(index);
  return type == Rewarded ? waterfalls.GetRewardedDataByIndex(index)
                          : waterfalls.GetInterstitialDataByIndex(index);
}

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
  if (!RowOf(type, CursorOf(type))) ResetIdIndex(type);
  const RUADConfigData& row = *RowOf(type, CursorOf(type));
  if (row.networkName == "Yandex") return yandex_.Prepare(type, row.ID);
  my_target_.Prepare(type, row.ID);
}

void RUADManager::AddIdIndex(RUAdType type) {
  After(*this, kNextRowDelay, [this, type] { SelfAddIdIndex(type); });
}

void RUADManager::SelfAddIdIndex(RUAdType type) {
  if (RowOf(type, ++CursorOf(type))) return Prepare(type);
  if (type == Rewarded) LoadRewardFailed();
}

void RUADManager::InitializeBannerAds(Action on_loaded) {
  BaseAdManager::InitializeBannerAds(std::move(on_loaded));
  PrepareBannerAds();
}

// A request made before now showed nothing, so the facade must pass on the next one.
void RUADManager::LoadBannerSuccess() { ADMediationManager::inst().isBannerShow = false; }

void RUADManager::ShowBanner() {
  if (!my_target_.ShowBanner() && !yandex_.ShowBanner()) PrepareBannerAds();
}

void RUADManager::HideBanner() {
  my_target_.HideBanner();
  yandex_.HideBanner();
}

void RUADManager::ShowInterstitial(Action on_closed) {
  BaseAdManager::ShowInterstitial(std::move(on_closed));
  interstitialLoaded = false;
  if (!my_target_.ShowInterstitialAd() && !yandex_.ShowInterstitialAd()) return PrepareInterstitialAds();
  isADShowing = true;
}

void RUADManager::LoadRewardedAd(Action on_loaded, Action on_failed) {
  BaseAdManager::LoadRewardedAd(std::move(on_loaded), std::move(on_failed));
  PrepareVideoAds();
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
  PrepareVideoAds();
}

void RUADManager::EndRewardedShow(bool rewarded) {
  isADShowing = false;
  isGetReward = rewarded;
  After(*this, kCallbackDelay, [this, rewarded] { SettleRewardedShow(rewarded); });
}
