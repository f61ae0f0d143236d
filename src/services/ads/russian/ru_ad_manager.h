#pragma once

#include "services/ads/base_ad_manager.h"
#include "services/ads/russian/vh_ad_helper.h"

// Another way to build a back end of this kind: one callback kept for each thing that an ad does. No back end
// uses it yet.
class RUBaseAdManager : public Object, public IADInterface {
 protected:
  AdPaidCallback onPaidEventCallback;
  Action onInitEventCallback;
  Action onBannerLoaded;
  Action onInterstitialClosed;
  Action onRewardedLoaded;
  Action onRewardedLoadFailed;
  Action onRewardEarned;
  Action onRewardFailed;
};

// The back end of devices whose system language is Russian. For each kind of ad it walks a waterfall of
// placements on two networks until one loads. It reports neither revenue nor clicks.
class RUADManager final : public BaseAdManager {
 public:
  void Init(AdPaidCallback on_paid, Action on_ready) override;
  void InitializeBannerAds(Action on_loaded) override;
  void ShowBanner() override;
  void HideBanner() override;
  float GetBannerHeight() const override { return 300; }
  void LoadInterstitial() override { PrepareInterstitialAds(); }
  void ShowInterstitial(Action on_closed) override;
  void LoadRewardedAd(Action on_loaded, Action on_failed) override;
  bool IsRewardedAdReady() const override { return VideoIsCache(); }
  void ShowRewardedAd(Action on_reward, Action on_failed) override;

  bool InterstitialIsCache() const { return Holds(RUAdType::Interstitial); }
  bool VideoIsCache() const { return Holds(RUAdType::Rewarded); }

  // What the helpers report.
  void AddIdIndex(RUAdType type);  // a load failed
  void ResetIdIndex(RUAdType type) { CursorOf(type) = 0; }
  void LoadBannerSuccess();
  void LoadInterstitialSuccess() { interstitialLoaded = true; }
  void LoadRewardSuccess() { EndRewardedLoad(true); }
  void ShowRewardSuccess() { EndRewardedShow(true); }
  void ShowRewardFailed() { EndRewardedShow(false); }

 private:
  bool Initialize();
  bool Holds(RUAdType type) const { return my_target_.Holds(type) || yandex_.Holds(type); }
  int& CursorOf(RUAdType type);
  void Prepare(RUAdType type);
  void PrepareInterstitialAds() { Prepare(RUAdType::Interstitial); }
  void PrepareVideoAds() { Prepare(RUAdType::Rewarded); }
  void PrepareBannerAds() { Prepare(RUAdType::Banner); }
  void SelfAddIdIndex(RUAdType type);
  void LoadRewardFailed() { EndRewardedLoad(false); }
  void EndRewardedLoad(bool loaded);
  void EndRewardedShow(bool rewarded);

  VHAdHelper_MyTarget my_target_{*this};
  VHAdHelper_Yandex yandex_{*this};
  // The row that each waterfall loads next.
  int nIndexBanner = 0;
  int nIndexInterstitial = 0;
  int nIndexRewarded = 0;
  bool m_bDidInit = false;
};
