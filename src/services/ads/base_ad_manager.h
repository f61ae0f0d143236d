#pragma once

#include <string>

#include "engine/core/signal.h"

// The kind of ad, its revenue in currency units, and the currency's code.
using AdPaidCallback =
    std::function<void(const std::string& type, double value, const std::string& currency)>;

// What the ad facade asks of a back end.
class IADInterface {
 public:
  virtual ~IADInterface() = default;

  virtual void Init(AdPaidCallback on_paid, Action on_ready) = 0;
  virtual void InitializeBannerAds(Action on_loaded) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual float GetBannerHeight() const = 0;  // canvas units
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial(Action on_closed) = 0;
  virtual void LoadRewardedAd(Action on_loaded, Action on_failed) = 0;
  virtual bool IsRewardedAdReady() const = 0;
  // Exactly one of the two runs.
  virtual void ShowRewardedAd(Action on_reward, Action on_failed) = 0;
};

// Keeps the callbacks, each replaced by the next request's, and the flags that the facade reads.
class BaseAdManager : public Object, public IADInterface {
 public:
  void Init(AdPaidCallback on_paid, Action on_ready) override;
  void InitializeBannerAds(Action on_loaded) override { bannerLoadSuccess = std::move(on_loaded); }
  void ShowBanner() override { bIsBannerVisiable = true; }
  void HideBanner() override { bIsBannerVisiable = false; }
  void ShowInterstitial(Action on_closed) override { intersShowSuccess = std::move(on_closed); }
  // A request without any callback leaves those of the one before.
  void LoadRewardedAd(Action on_loaded, Action on_failed) override;
  void ShowRewardedAd(Action on_reward, Action on_failed) override;

  bool IsBannerLoaded() const { return bannerLoaded; }
  bool IsInterstitialLoaded() const { return InterstitialLoaded(); }
  bool IsADClicked() const { return adClicked; }
  void ResetClicked() { adClicked = false; }
  bool GetAdIsShowing() const { return isADShowing; }
  void ResetADShow() { isADShowing = false; }

 protected:
  // Empties the slot first, so that the callback may fill it again.
  static void RunOnce(Action& slot);

  virtual bool InterstitialLoaded() const { return interstitialLoaded; }
  // Runs one of the show's two callbacks and forgets both.
  void SettleRewardedShow(bool rewarded);
  void RewardAdUserEarnedFirebaseEvent();

  AdPaidCallback onPaidEventCallback;
  Action onInitEventCallback;
  std::string adBannerUnitId;
  std::string adInterstitialUnitId;
  std::string adRewardedUnitId;
  Action bannerLoadSuccess;
  Action intersShowSuccess;
  Action rewardLoadSuccessCallback;
  Action rewardLoadFailCallback;
  Action rewardShowSuccessCallback;
  Action rewardShowFailCallback;
  bool isRVLoading = false;
  bool isRVReadyToShow = false;
  bool bannerLoaded = false;
  bool bIsBannerVisiable = false;
  bool adClicked = false;
  bool isInterstitialLoading = false;
  bool interstitialLoaded = false;
  bool isGetReward = false;
  bool isADShowing = false;  // a full-screen ad
  bool isRVClosed = false;

 private:
  static void RewardFirebaseComplete();
};
