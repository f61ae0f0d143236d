// The in-house ad library, as the Java bridge shows it.

#include <fmt/core.h>

#include <map>
#include <thread>

#include "sandbox/ads/providers.h"
#include "sandbox/ads/sample_ads.h"
#include "sandbox/settings.h"
#include "services/ads/bridge/java_bridge.h"
#include "services/provider.h"

namespace sandbox {
namespace {

constexpr std::string_view kPackage = "varnholt.pop.glimmerfen.customads.";
constexpr const char* kSource = "the in-house library";
// SamplePrice varies this by half either way, so a payment lies between 2000 and 6000 micros.
constexpr int kUsualMicros = 4000;

// One Java class of the library: which sample ad its show opens, and whether showing it reports a
// payment.
struct AdClass {
  std::string_view name;
  // A loadAd with another number of arguments is not taken as a load. It falls through to Get and
  // ends as a missing method.
  std::size_t load_arguments;
  void (*show)(const SampleAd& ad);
  bool pays = true;
};

constexpr AdClass kClasses[] = {
    {"Interstitial_Native_Admob", 1, ShowSampleInterstitial}, {"Reward_Native_Admob", 1, ShowSampleVideo},
    {"Interstitial_Admob", 4, ShowSampleInterstitial},        {"Rewardad_Admob", 4, ShowSampleVideo},
    {"NativeAds_Admob", 1, ShowSampleInterstitial, false},
};

// With the ad_library setting at "fail", creating an ad and calling any of its methods both throw.
void ThrowIfBroken() {
  if (Is("ad_library", "fail")) throw JavaException("java.lang.IllegalStateException");
}

// One ad object as the bridge sees it: methods arrive by name and events go back to the listener.
// It is also an Object, so that the callbacks in Load and Show can be tied to its lifetime.
class LibraryAd final : public JavaObject, public Object {
 public:
  LibraryAd(const AdClass& ad_class, std::shared_ptr<JavaObject> listener)
      : class_(ad_class), listener_(std::move(listener)) {}

  JavaValue Call(std::string_view method, const JavaArguments& arguments) override {
    ThrowIfBroken();
    if (method == "loadAd" && arguments.size() == class_.load_arguments) {
      Load(std::get<std::string>(arguments[0]));
    } else if (method == "show") {
      Show();
    } else if (method == "destroy") {
      Expire();
    } else {
      return Get(method, arguments);
    }
    return {};
  }

 private:
  std::string Get(std::string_view getter, const JavaArguments& arguments) const {
    if (getter == "getMediationValueByKey" && arguments.size() == 1)
      return "sample " + std::get<std::string>(arguments[0]);
    // Built anew for each call because the unit id changes with loadAd; before the first load it
    // is empty.
    const std::map<std::string_view, std::string> values = {
        {"getAdUnitId", unit_id_},
        {"getMediationAdapterClassName", "SampleAdapter"},
        {"getAdSourceName", kSource},
        {"getAdSourceId", "1"},
        {"getAdSourceInstanceName", std::string(class_.name)},
        {"getAdSourceInstanceId", "2"}};
    if (!values.contains(getter)) throw JavaException(fmt::format("java.lang.NoSuchMethodError: {}", getter));
    return values.at(getter);
  }

  void Load(const std::string& unit_id) {
    unit_id_ = unit_id;
    SupplyAd(*this, unit_id, [this](const std::optional<AdError>& error) {
      if (error) return CallBack("onAdFailedToLoad", {error->message});
      is_loaded_ = true;
      CallBack("onAdLoaded");
    });
  }

  void Show() {
    // The load is used up even when the setting makes the show fail, so another show throws until
    // a new loadAd succeeds.
    if (!std::exchange(is_loaded_, false) || Is("ad_show", "fail"))
      throw JavaException("The ad cannot be shown");
    class_.show({kSource, Guard(*this, [this] { CallBack("onAdClicked"); }),
                 Guard(*this, [this](bool) { CallBack("onAdClosed"); })});
    // Sent after the ad has been put on screen, and before the payment.
    CallBack("onAdOpened");
    if (!class_.pays) return;
    const AdValue price = SamplePrice(kUsualMicros);
    CallBack("onPaidEvent", {price.precision, price.micros, price.currency_code});
  }

  // From another thread, as the real library does. Waiting for it keeps a run repeatable.
  void CallBack(std::string_view method, const JavaArguments& arguments = {}) const {
    // Capturing by reference works because join ends the thread before the method name and
    // arguments go away. A listener that waits for the calling thread would block both.
    std::thread([&] { listener_->Call(method, arguments); }).join();
  }

  // Refers to a row of kClasses, which lasts as long as the program.
  const AdClass& class_;
  std::shared_ptr<JavaObject> listener_;
  std::string unit_id_;
  bool is_loaded_ = false;
};

class LocalJavaBridge final : public JavaBridge {
  std::shared_ptr<JavaObject> CurrentActivity() override { return nullptr; }  // a desktop has none

  std::shared_ptr<JavaObject> New(std::string_view class_name, const JavaArguments& arguments) override {
    ThrowIfBroken();
    for (const AdClass& each : kClasses) {
      // A constructor takes exactly two arguments, the second being the listener; the first is not
      // read. A known name with another number of arguments also ends as a class that was not
      // found.
      if (class_name != fmt::format("{}{}", kPackage, each.name) || arguments.size() != 2) continue;
      return std::make_shared<LibraryAd>(each, std::get<std::shared_ptr<JavaObject>>(arguments[1]));
    }
    throw JavaException(fmt::format("java.lang.ClassNotFoundException: {}", class_name));
  }
};

}  // namespace

void InstallInHouseLibrary() { Provider<JavaBridge>::Install(std::make_unique<LocalJavaBridge>()); }

}  // namespace sandbox
