#pragma once

#include <memory>

#include "services/ads/ad_network.h"
#include "services/ads/base_ad_manager.h"
#include "services/ads/bridge/in_house_ads.h"

// The back end of every device whose system language is not Russian. Its interstitials come from the main
// network or from the in-house library, whichever last paid more.
class GoogleAdMobManager final : public BaseAdManager {
 public:
  void Init(AdPaidCallback on_paid, Action on_ready) override;
  void InitializeBannerAds(Action on_loaded) override;
  void ShowBanner() override;
  void HideBanner() override;
  float GetBannerHeight() const override;
  void LoadInterstitial() override;
  void ShowInterstitial(Action on_closed) override;
  void LoadRewardedAd(Action on_loaded, Action on_failed) override;
  bool IsRewardedAdReady() const override { return rewardedAd && rewardedAd->CanShow(); }
  void ShowRewardedAd(Action on_reward, Action on_failed) override;

 private:
  static constexpr float kReloadDelay = 3;
  static constexpr float kSlowLoadSeconds = 7;

  template <class... Args>
  void Listen(Signal<Args...>& notice, void (GoogleAdMobManager::*handler)(Args...)) {
    notice.Add(*this, std::bind_front(handler, this));
  }
  bool InterstitialLoaded() const override { return m_AdmobLoaded || nativeAdCache; }
  void ReportRevenue(const char* type, const AdValue& value) const;
  void HandleOnAdClicked() { adClicked = true; }

  void HandleOnBannerAdLoaded();
  void HandleOnBannerAdFailedToLoad(const AdError&);
  void HandleOnBannerAdOpened() { adClicked = true; }
  void HandleOnBannerPaidEvent(const AdValue& value) { ReportRevenue("Banner", value); }

  void ShowInterstitialAd();
  void LoadNormalInterstitial();
  void ReloadNormalInterstitialLater();
  bool ShowNormalInterstitial();
  void HandleOnInterstitialAdLoaded();
  void HandleOnInterstitialAdFailedToLoad(const AdError&);
  void HandleOnInterstitialAdClosed();
  void HandleOnInterstitialAdFailedToOpen();
  void HandleOnInterstitialPaidEvent(const AdValue& value);
  void IntersititialLoadDelayTween();

  void PrepareLoadNativeAd();
  bool ShowNativeInterstitial();
  void DropNativeAd();
  void NativeAdOnLoad();
  void NativeAdOnAdFailedToLoad(const AdError&) { nativeAdLoading = nativeAdCache = false; }
  void NativeAdOnPaidEvent(const AdValue& value);

  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const AdError& error);
  void HandleRewardedAdUserEarnedReward();
  void HandleRewardedAdFailedToShow();
  void HandleRewardedAdClosed();
  void HandleRewardedAdPaidEvent(const AdValue& value) { ReportRevenue("RewardVideo", value); }
  void DelayRVCloseTween();

  std::unique_ptr<BannerView> bannerView;
  std::unique_ptr<FullScreenAd> interstitial;
  std::unique_ptr<FullScreenAd> rewardedAd;
  bool isInited = false;
  double m_AdmobAdPrice = 0;  // both in micros; 0 until an impression has paid
  double m_dNativeAdPrice = 0;
  bool m_AdmobLoaded = false;
  bool isLoadingBanner = false;
  bool nativeAdLoading = false;
  bool nativeAdCache = false;
  std::unique_ptr<NativeAd> m_pNativeAd;
};
