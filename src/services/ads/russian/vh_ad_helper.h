#pragma once

#include <map>
#include <mutex>

#include "services/ads/ad_network.h"
#include "services/ads/russian/ru_ad_cfg.h"

class RUADManager;

// Loads, holds and shows one ad of each kind from one network, and tells the back end every result.
class VHAdHelper : public Object {
 public:
  bool IsIdle(RUAdType type) const { return states_.at(type) == State::Idle; }
  bool Holds(RUAdType type) const { return states_.at(type) == State::Holding; }
  void Prepare(RUAdType type, const std::string& id);

  // False when nothing is held.
  bool ShowInterstitialAd();
  bool ShowRewardedAd();
  bool ShowBanner();
  void HideBanner();

 protected:
  VHAdHelper(RUADManager& back_end, AdNetwork& network) : parent(back_end), network_(network) {}

  virtual bool AcceptId(RUAdType type, const std::string& id) = 0;
  virtual Vec2 BannerSize() const = 0;
  virtual void PlaceBanner(BannerView&) const {}
  // Held while a banner view is made, and while one is released.
  virtual std::unique_lock<std::mutex> LockBannerView() { return {}; }

  RUADManager& parent;

 private:
  enum class State { Idle, Loading, Holding };

  Ad& Create(RUAdType type, const std::string& id);
  void OnLoaded(RUAdType type);
  // Starts to show the held ad, which no later load can then take away.
  FullScreenAd& Present(RUAdType type, std::unique_ptr<FullScreenAd>& held);
  void RewardedAdClose(bool rewarded);

  AdNetwork& network_;
  std::map<RUAdType, State> states_ = {{RUAdType::Interstitial, State::Idle},
                                       {RUAdType::Rewarded, State::Idle},
                                       {RUAdType::Banner, State::Idle}};
  std::unique_ptr<FullScreenAd> _interstitialAd;
  std::unique_ptr<FullScreenAd> _rewardedAd;
  std::unique_ptr<BannerView> _banner;
  std::map<RUAdType, std::unique_ptr<FullScreenAd>> shown_;
  bool m_bDidClose = false;  // the end of the video being shown has been reported
};

class VHAdHelper_MyTarget final : public VHAdHelper {
 public:
  explicit VHAdHelper_MyTarget(RUADManager& back_end);

 private:
  bool AcceptId(RUAdType type, const std::string& id) override;
  Vec2 BannerSize() const override { return {320, 50}; }
  void PlaceBanner(BannerView& banner) const override;
  // Its network's views must never be made and released at once.
  std::unique_lock<std::mutex> LockBannerView() override { return std::unique_lock(_syncRoot); }

  std::mutex _syncRoot;
};

class VHAdHelper_Yandex final : public VHAdHelper {
 public:
  explicit VHAdHelper_Yandex(RUADManager& back_end);

 private:
  static float GetScreenWidthDp();

  bool AcceptId(RUAdType, const std::string& id) override { return !id.empty(); }
  Vec2 BannerSize() const override { return {GetScreenWidthDp(), 0}; }
};
