/*
 * Defines the in-house ad client as an interface and one Java-backed implementation, from which
 * small structs derive that differ in the Java class they name. Methods and classes are found by
 * name at run time, so a renamed Java method still compiles here and fails with a JavaException
 * when it is called. The outcome of a load comes back through the signals.
 */
#pragma once

#include "services/ads/ad_network.h"
#include "services/ads/bridge/java_bridge.h"

// What a facade asks of its ad in the in-house library. The events come on the main loop; every call may
// throw JavaException.
class INativeAdsClient : public Object {
 public:
  // The unit id, and what else the Java class takes.
  virtual void LoadAd(const JavaArguments& arguments) = 0;
  virtual void Show() = 0;
  // The destructors here do not call it, so the owner has to before it lets the client go.
  virtual void Destroy() = 0;
  virtual std::string GetAdUnitId() = 0;
  virtual std::string GetMediationAdapterClassName() = 0;
  virtual std::string GetAdSourceName() = 0;
  virtual std::string GetAdSourceId() = 0;
  virtual std::string GetAdSourceInstanceName() = 0;
  virtual std::string GetAdSourceInstanceId() = 0;
  virtual std::string GetMediationValueByKey(const std::string& key) = 0;

  Signal<> OnAdLoaded;
  Signal<const AdError&> OnAdFailedToLoad;
  Signal<const AdError&> OnAdFailedToPresentFullScreenContent;  // the library never reports it
  Signal<> OnAdDidDismissFullScreenContent;
  Signal<const AdValue&> OnPaidEvent;
};

// Holds one Java ad object for life, and listens to it.
class JavaAdClient : public INativeAdsClient {
 public:
  // The list reaches Java unchanged, so its order and types have to fit the class's own loadAd.
  void LoadAd(const JavaArguments& arguments) override { androidInterstitialAd->Call("loadAd", arguments); }
  void Show() override { androidInterstitialAd->Call("show", {}); }
  void Destroy() override { androidInterstitialAd->Call("destroy", {}); }
  std::string GetAdUnitId() override { return Ask("getAdUnitId"); }
  std::string GetMediationAdapterClassName() override { return Ask("getMediationAdapterClassName"); }
  std::string GetAdSourceName() override { return Ask("getAdSourceName"); }
  std::string GetAdSourceId() override { return Ask("getAdSourceId"); }
  std::string GetAdSourceInstanceName() override { return Ask("getAdSourceInstanceName"); }
  std::string GetAdSourceInstanceId() override { return Ask("getAdSourceInstanceId"); }
  std::string GetMediationValueByKey(const std::string& key) override {
    return Ask("getMediationValueByKey", {key});
  }

 protected:
  // Spelt with its package, since the constructor adds the package to the class name only.
  static constexpr const char* kListener = "varnholt.pop.glimmerfen.customads.InterstitialListener_Admob";

  // `java_class` is a name in the library's package.
  explicit JavaAdClient(const std::string& java_class, const char* listener_interface = kListener);

 private:
  std::string Ask(std::string_view getter, const JavaArguments& arguments = {});
  void OnCallback(const std::string& method, const JavaArguments& arguments);
  void onAdLoaded() { OnAdLoaded.Emit(); }
  // The Java error is not passed on: listeners get a default AdError, whose code 0 reads as an
  // internal error whatever the cause.
  void onAdFailedToLoad() { OnAdFailedToLoad.Emit({}); }
  void onAdClosed() { OnAdDidDismissFullScreenContent.Emit(); }
  void onPaidEvent(const JavaArguments& arguments);

  // Holds whichever kind of ad the derived struct names, not just an interstitial.
  std::shared_ptr<JavaObject> androidInterstitialAd;
};

struct NativeClient : JavaAdClient {
  NativeClient() : JavaAdClient("Interstitial_Native_Admob") {}
};
struct NativeRVClient : JavaAdClient {
  NativeRVClient() : JavaAdClient("Reward_Native_Admob") {}
};
struct SelfInterstitialClient : JavaAdClient {
  SelfInterstitialClient() : JavaAdClient("Interstitial_Admob") {}
};
struct SelfRewardedClient : JavaAdClient {
  SelfRewardedClient() : JavaAdClient("Rewardad_Admob") {}
};
// Has a listener interface of its own, but its callbacks are matched by the same method names in
// OnCallback.
struct SelfNativeClient : JavaAdClient {
  SelfNativeClient() : JavaAdClient("NativeAds_Admob", "CustomEventBannerListener") {}
};
