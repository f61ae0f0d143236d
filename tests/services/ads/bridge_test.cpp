/*
 * Checks the C++ side of the bridge to the Java ads. The first test replaces the bridge, catches
 * the listener that an ad hands over and calls it as Java would, from another thread. The
 * callbacks have to wait for the main loop and come out in order. The second test runs each ad
 * class through load, show, close and destroy on the fixture's own bridge.
 */
#include <thread>

#include "engine/scene/input.h"
#include "services/ads/bridge/in_house_ads.h"
#include "services/provider.h"
#include "support/app_fixture.h"

namespace {

// Keeps the listener, so that a test can play the Java side.
struct ScriptedJava : JavaBridge {
  // Holds a reference to the test's pointer, which must therefore outlive the calls to New.
  explicit ScriptedJava(std::shared_ptr<JavaObject>& kept) : listener(kept) {}
  std::shared_ptr<JavaObject> CurrentActivity() override { return nullptr; }
  std::shared_ptr<JavaObject> New(std::string_view, const JavaArguments& arguments) override {
    // The listener is the second argument of the constructor call; std::get throws if something
    // else stands there.
    return listener = std::get<std::shared_ptr<JavaObject>>(arguments.at(1));
  }
  std::shared_ptr<JavaObject>& listener;
};

using JavaAdBridge = AppTest;

TEST_F(JavaAdBridge, CallbacksFromAnotherThreadArriveInOrderOnTheMainLoop) {
  std::shared_ptr<JavaObject> listener;
  Provider<JavaBridge>::Install(std::make_unique<ScriptedJava>(listener));
  auto ad = std::make_unique<NativeAd>("unit");
  const Object owner;
  std::string heard;
  ad->OnAdLoaded.Add(owner, [&] { heard += "loaded;"; });
  ad->OnAdFailedToLoad.Add(owner, [&](const AdError& error) { heard += "failed" + error.message + ";"; });
  ad->OnPaidEvent.Add(
      owner, [&](const AdValue& paid) { heard += std::to_string(paid.micros) + paid.currency_code; });

  // The join ends the thread before anything is checked, so an empty result afterwards means that
  // the calls are queued, not that they are late.
  std::thread([&] {
    listener->Call("onAdFailedToLoad", {"in detail"});
    listener->Call("onAdClicked", {});
    listener->Call("onAdLoaded", {});
    listener->Call("onPaidEvent", {1, std::int64_t{5'000'000'000}, "EUR"});
  }).join();
  EXPECT_EQ(heard, "");
  Step();
  // The click has no handler and adds nothing, and the failure arrives without the text "in
  // detail". Five billion micros do not fit in 32 bits, so the amount must stay a 64-bit number
  // all the way.
  EXPECT_EQ(std::exchange(heard, ""), "failed;loaded;5000000000EUR");

  listener->Call("onAdLoaded", {});
  // One call is already queued when the ad goes, and another comes after it. Neither may reach a
  // handler, though the listener itself lives on in the test's pointer.
  ad.reset();
  listener->Call("onAdLoaded", {});
  Step();
  EXPECT_EQ(heard, "");
}

TEST_F(JavaAdBridge, EveryFacadeLoadsAndShowsItsJavaClass) {
  const auto check = [this](auto&& ad, const char* java_class, auto... load_arguments) {
    bool closed = false;
    ad.OnAdClosed.Add(ad, [&] { closed = true; });
    ad.LoadAd(load_arguments...);
    Wait(0.5);
    // Inside the lambda a failed ASSERT ends only this check, so the other classes are still
    // tried.
    ASSERT_TRUE(ad.IsLoaded()) << java_class;
    EXPECT_EQ(ad.GetAdSourceInstanceName(), java_class);
    ad.Show();
    // Showing uses the ad up: it no longer counts as loaded, and a second Show throws.
    EXPECT_FALSE(ad.IsLoaded());
    EXPECT_THROW(ad.Show(), JavaException);
    Input::Inst().Back();
    Step(2);
    EXPECT_TRUE(closed) << java_class;
    ad.Destroy();
  };
  check(NativeAd("unit"), "Interstitial_Native_Admob");
  check(NativeRVAd("unit"), "Reward_Native_Admob");
  check(SelfInterstitial("unit"), "Interstitial_Admob", "bundle", "group", "a");
  check(SelfRewarded("unit"), "Rewardad_Admob", "bundle", "group", "a");
  check(SelfNativeAd("unit"), "NativeAds_Admob");
}

}  // namespace
