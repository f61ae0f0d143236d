#include "services/ads/google_ad_mob_manager.h"

#include "config/config.h"
#include "engine/motion/timer.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "frame/player/user_data.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/provider.h"

namespace {

constexpr double kMicrosPerUnit = 1'000'000;
constexpr float kCallbackDelay = 0.5f;

}  // namespace

void GoogleAdMobManager::Init(AdPaidCallback on_paid, Action on_ready) {
  adBannerUnitId = Config::Inst().Text("ads.banner_unit_id");
  adInterstitialUnitId = Config::Inst().Text("ads.interstitial_unit_id");
  adRewardedUnitId = Config::Inst().Text("ads.rewarded_unit_id");
  BaseAdManager::Init(std::move(on_paid), std::move(on_ready));
  Provider<MainAdNetwork>::Get().Initialize(*this, [this] {
    isInited = true;
    RunOnce(onInitEventCallback);
    After(*this, 1, [this] { LoadInterstitial(); });
    After(*this, 3, [this] { InitializeBannerAds(nullptr); });
    After(*this, 5, [this] { LoadRewardedAd(nullptr, nullptr); });
  });
}

void GoogleAdMobManager::ReportRevenue(const char* type, const AdValue& value) const {
  if (onPaidEventCallback)
    onPaidEventCallback(type, static_cast<double>(value.micros) / kMicrosPerUnit, value.currency_code);
}

void GoogleAdMobManager::InitializeBannerAds(Action on_loaded) {
  if (isLoadingBanner || bannerLoaded || !isInited) return;
  isLoadingBanner = true;
  BaseAdManager::InitializeBannerAds(std::move(on_loaded));
  const float full_width = ToDensityIndependent(Device::Inst().screen_size).x;
  bannerView = Provider<MainAdNetwork>::Get().CreateBanner(adBannerUnitId, {full_width, 0});
  Listen(bannerView->on_loaded, &GoogleAdMobManager::HandleOnBannerAdLoaded);
  Listen(bannerView->on_load_failed, &GoogleAdMobManager::HandleOnBannerAdFailedToLoad);
  Listen(bannerView->on_clicked, &GoogleAdMobManager::HandleOnBannerAdOpened);
  Listen(bannerView->on_paid, &GoogleAdMobManager::HandleOnBannerPaidEvent);
  bannerView->Load();
}

void GoogleAdMobManager::HandleOnBannerAdLoaded() {
  isLoadingBanner = false;
  bannerLoaded = true;
  RunOnce(bannerLoadSuccess);
}

void GoogleAdMobManager::HandleOnBannerAdFailedToLoad(const AdError&) {
  // The next screen that asks for the banner tries again.
  if (std::exchange(isLoadingBanner, false)) ADMediationManager::inst().isBannerShow = false;
}

void GoogleAdMobManager::ShowBanner() {
  BaseAdManager::ShowBanner();
  InitializeBannerAds(nullptr);
  if (bannerView) bannerView->Show();
}

void GoogleAdMobManager::HideBanner() {
  if (bIsBannerVisiable && bannerView) bannerView->Hide();
  BaseAdManager::HideBanner();
}

float GoogleAdMobManager::GetBannerHeight() const {
  if (!bannerView) return 0;
  return bannerView->HeightInPixels() / Device::Inst().screen_size.y * UserData::Instance().m_fCanvasHeight;
}

void GoogleAdMobManager::LoadRewardedAd(Action on_loaded, Action on_failed) {
  BaseAdManager::LoadRewardedAd(std::move(on_loaded), std::move(on_failed));
  if (isRVLoading || !isInited || isADShowing || isRVReadyToShow) return;
  isRVLoading = true;
  rewardedAd = Provider<MainAdNetwork>::Get().CreateRewarded(adRewardedUnitId);
  Listen(rewardedAd->on_loaded, &GoogleAdMobManager::HandleRewardedAdLoaded);
  Listen(rewardedAd->on_load_failed, &GoogleAdMobManager::HandleRewardedAdFailedToLoad);
  Listen(rewardedAd->on_clicked, &GoogleAdMobManager::HandleOnAdClicked);
  Listen(rewardedAd->on_rewarded, &GoogleAdMobManager::HandleRewardedAdUserEarnedReward);
  Listen(rewardedAd->on_failed_to_show, &GoogleAdMobManager::HandleRewardedAdFailedToShow);
  Listen(rewardedAd->on_closed, &GoogleAdMobManager::HandleRewardedAdClosed);
  Listen(rewardedAd->on_paid, &GoogleAdMobManager::HandleRewardedAdPaidEvent);
  rewardedAd->Load();
}

void GoogleAdMobManager::HandleRewardedAdLoaded() {
  isRVReadyToShow = true;
  isRVLoading = false;
  After(*this, kCallbackDelay, [this] { RunOnce(rewardLoadSuccessCallback); });
}

void GoogleAdMobManager::HandleRewardedAdFailedToLoad(const AdError& error) {
  using enum EADLoadState;
  constexpr EADLoadState kByCode[] = {Internal_Error, Invalid_Request, Network_Error, No_Fill};
  if (error.code >= 0 && error.code < std::ssize(kByCode))
    ADMediationManager::inst().SetRVLoadState(kByCode[error.code]);
  isRVLoading = false;
  After(*this, kCallbackDelay, [this] { RunOnce(rewardLoadFailCallback); });
}

void GoogleAdMobManager::ShowRewardedAd(Action on_reward, Action on_failed) {
  if (!IsRewardedAdReady() || isADShowing) {
    // The stored callbacks may be those of a video that is still running.
    After(*this, kCallbackDelay, std::move(on_failed));
    return;
  }
  BaseAdManager::ShowRewardedAd(std::move(on_reward), std::move(on_failed));
  isADShowing = true;
  rewardedAd->Show();
}

void GoogleAdMobManager::HandleRewardedAdUserEarnedReward() {
  isGetReward = true;
  RewardAdUserEarnedFirebaseEvent();
}

void GoogleAdMobManager::HandleRewardedAdFailedToShow() {
  isRVReadyToShow = false;
  isADShowing = false;
  Log::Info("The rewarded ad failed to play");
  After(*this, kCallbackDelay, [this] { SettleRewardedShow(false); });
}

void GoogleAdMobManager::HandleRewardedAdClosed() {
  isADShowing = false;
  isRVClosed = true;
  DelayRVCloseTween();
}

void GoogleAdMobManager::DelayRVCloseTween() {
  // The network may report the reward a little after the close.
  After(*this, isGetReward ? 0 : kCallbackDelay, [this] {
    SettleRewardedShow(std::exchange(isGetReward, false));
    isRVReadyToShow = false;
    After(*this, kReloadDelay, [this] { LoadRewardedAd(nullptr, nullptr); });
  });
}
