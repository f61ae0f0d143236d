/*
 * Answers the back end's requests with log lines alone. None of the overrides calls BaseAdManager,
 * so callbacks passed in are dropped and the kept flags stay false.
 */
#pragma once

#include "engine/platform/log.h"
#include "services/ads/base_ad_manager.h"

// A back end that only logs what it is asked. The facade never chooses it.
class EditorADManager final : public BaseAdManager {
 public:
  void Init(AdPaidCallback, Action) override { Log::Info("Ads: Init"); }
  void InitializeBannerAds(Action) override { Log::Info("Ads: InitializeBannerAds"); }
  void ShowBanner() override { Log::Info("Ads: ShowBanner"); }
  void HideBanner() override { Log::Info("Ads: HideBanner"); }
  // A height of 0 leaves nothing for a layout to keep clear.
  float GetBannerHeight() const override { return 0; }
  void LoadInterstitial() override { Log::Info("Ads: LoadInterstitial"); }
  void ShowInterstitial(Action) override { Log::Info("Ads: ShowInterstitial"); }
  void LoadRewardedAd(Action, Action) override { Log::Info("Ads: LoadRewardedAd"); }
  bool IsRewardedAdReady() const override { return true; }
  void ShowRewardedAd(Action, Action) override { Log::Info("Ads: ShowRewardedAd"); }
};
