#pragma once

#include "services/ads/bridge/native_client.h"

// What the facades over the in-house library's ads share. Every call may throw JavaException.
class InHouseAd : public Object {
 public:
  void Show();
  // Releases the Java ad; the getters give empty texts from then on.
  void Destroy();
  bool IsLoaded() const { return isLoaded; }

  std::string GetAdUnitId() const { return client ? client->GetAdUnitId() : ""; }
  std::string GetMediationAdapterClassName() const {
    return client ? client->GetMediationAdapterClassName() : "";
  }
  std::string GetAdSourceName() const { return client ? client->GetAdSourceName() : ""; }
  std::string GetAdSourceId() const { return client ? client->GetAdSourceId() : ""; }
  std::string GetAdSourceInstanceName() const { return client ? client->GetAdSourceInstanceName() : ""; }
  std::string GetAdSourceInstanceId() const { return client ? client->GetAdSourceInstanceId() : ""; }
  std::string GetMediationValueByKey(const std::string& key) const {
    return client ? client->GetMediationValueByKey(key) : "";
  }

  Signal<> OnAdLoaded;
  Signal<const AdError&> OnAdFailedToLoad;
  Signal<> OnAdClosed;
  Signal<const AdError&> OnAdFailedToShow;
  Signal<const AdValue&> OnPaidEvent;

 protected:
  InHouseAd(std::string unit_id, std::unique_ptr<INativeAdsClient> own_client);
  // Loads with the unit id, followed by `more`.
  void Load(JavaArguments more = {});

 private:
  std::unique_ptr<INativeAdsClient> client;
  std::string adUnitId;
  bool isLoaded = false;
};

// An ad that is loaded by its unit id alone.
template <class Client>
struct PlainInHouseAd : InHouseAd {
  explicit PlainInHouseAd(std::string unit_id) : InHouseAd(std::move(unit_id), GetINativeAdsClient()) {}
  static std::unique_ptr<Client> GetINativeAdsClient() { return std::make_unique<Client>(); }
  void LoadAd() { Load(); }
};

// An ad that is loaded for a group of users.
template <class Client>
struct GroupedInHouseAd : InHouseAd {
  explicit GroupedInHouseAd(std::string unit_id) : InHouseAd(std::move(unit_id), GetIAdsClient()) {}
  static std::unique_ptr<Client> GetIAdsClient() { return std::make_unique<Client>(); }
  void LoadAd(const std::string& bundleKey, const std::string& userGroupKey,
              const std::string& userGroupValue) {
    Load({bundleKey, userGroupKey, userGroupValue});
  }
};

using NativeAd = PlainInHouseAd<NativeClient>;  // the only one that the game shows
using NativeRVAd = PlainInHouseAd<NativeRVClient>;
using SelfInterstitial = GroupedInHouseAd<SelfInterstitialClient>;
using SelfRewarded = GroupedInHouseAd<SelfRewardedClient>;

// Its Java class reports no revenue, and tells neither its unit nor its adapter.
class SelfNativeAd : public PlainInHouseAd<SelfNativeClient> {
 public:
  using PlainInHouseAd::PlainInHouseAd;

 private:
  using InHouseAd::GetAdUnitId;
  using InHouseAd::GetMediationAdapterClassName;
  using InHouseAd::OnPaidEvent;
};
