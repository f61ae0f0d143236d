/*
 * Drives the ad facade through the running game and checks which source serves, when the callbacks
 * run and what reaches the analytics log. A test sets the sandbox up, starts the game and waits
 * for the first loads, then shows ads and reads the screen. Wins have to be set before an
 * interstitial can show, since fewer than three block it. The last suite checks that the sandbox's
 * own settings refuse values they do not know.
 */
#include "drive/commands.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/platform/startup_error.h"
#include "services/ads/ads_fixture.h"

namespace {

constexpr const char* kRevenue = "Total_Ads_Revenue_001";
constexpr const char* kMain = "the main network";
constexpr const char* kInHouse = "the in-house library";

class AdFacade : public AdsTest {
 protected:
  // Who served the interstitial, after which both sources have loaded again.
  std::string NextInterstitial() {
    // Returns an empty string when neither source's text is on the screen half a second after the
    // request. The longer wait at the end is there so that the next call does not meet a source
    // that is still loading.
    Ads().ShowInterstitial();
    Wait(0.5);
    const std::string source = ShowsText(kMain) ? kMain : ShowsText(kInHouse) ? kInHouse : "";
    CloseInterstitial();
    Wait(4);
    return source;
  }
  static double LastPrice() {
    const std::vector<std::string> events = LoggedEvents();
    // Searches from the newest event backwards, so at least one paid event must have been logged.
    // The 6 skips "value=", and stod stops at the space before the next parameter.
    const auto last = std::find_if(events.rbegin(), events.rend(),
                                   [](const auto& event) { return event.starts_with("OnPaidEvent"); });
    return std::stod(last->substr(last->find("value=") + 6));
  }
};

TEST_F(AdFacade, AnInterstitialNeedsThreeWinsAndNoAdRemoval) {
  StartAndLoad();
  int over = 0;
  SetWins(2);
  Ads().ShowInterstitial([&] { ++over; });
  // With two wins no ad shows, and the callback runs at once, so the caller can go on.
  EXPECT_EQ(over, 1);

  SetWins(3);
  Ads().ShowInterstitial([&] { ++over; });
  WaitFor("InterstitialSheet");
  Tap("InterstitialSheet/LearnMore");
  EXPECT_TRUE(Ads().GetAdIsShowing() && Ads().GetAdClicked());
  // The callback has not run for the second request yet: it waits for the sheet to close, even
  // after a tap on the ad.
  EXPECT_EQ(over, 1);
  Tap("InterstitialSheet/Close");
  EXPECT_EQ(over, 2);

  UserData::Instance().SetADRemoved();
  EXPECT_EQ(NextInterstitial(), "");
}

TEST_F(AdFacade, EachSourceGetsAPriceAndThenTheDearerGoesFirst) {
  StartAndLoad();
  SetWins(3);
  std::map<std::string, double> prices;
  for (const char* source : {kMain, kInHouse}) {
    // While a source has no price yet, the order is fixed: the main network first, then the
    // in-house library. One showing of each fills the map.
    ASSERT_EQ(NextInterstitial(), source);
    prices[source] = LastPrice();
  }
  // The in-house ad loads again only when it is asked for in vain.
  bool in_house_loaded = false;
  int in_house_shows = 0;
  for (int round = 0; round < 12; ++round) {
    // Read before the showing, because the prices known at that moment decide who goes first.
    const bool in_house_first = prices[kInHouse] > prices[kMain];
    const std::string source = NextInterstitial();
    ASSERT_EQ(source, in_house_first && in_house_loaded ? kInHouse : kMain) << round;
    // When the in-house ad is the dearer but not loaded, the main network serves and the vain
    // request loads it, so the flag turns true. In the next such round it serves and is used up,
    // so the flag turns false. When the network is the dearer, nobody asks the in-house ad and the
    // flag stays.
    if (in_house_first) in_house_loaded = !in_house_loaded;
    in_house_shows += source == kInHouse;
    prices[source] = LastPrice();
  }
  // Without one in-house showing the loop would have tested only the main network's turn.
  EXPECT_GT(in_house_shows, 0);
}

TEST_F(AdFacade, TheInHouseAdStandsInOnlyUntilItHasAPriceAndTheNetworkNone) {
  // The main network has no ad for this unit, which leaves the in-house library as the only source
  // with something to show.
  Configure("sandbox.ad_units_empty", "sample-interstitial");
  StartAndLoad();
  SetWins(3);
  EXPECT_EQ(NextInterstitial(), kInHouse);
  EXPECT_EQ(NextInterstitial(), "");
  // An ad is loaded and still not shown, so the empty result before it does not come from a
  // missing ad.
  ASSERT_TRUE(Ads().InterstitialLoaded());
  EXPECT_EQ(NextInterstitial(), "");
  Set("ad_units_empty", "");
  Wait(4);
  EXPECT_EQ(NextInterstitial(), kMain);
}

TEST_F(AdFacade, AnInterstitialThatFailsToShowLeavesNothingShowing) {
  for (const char* language : {"English", "Russian"}) {
    options.language = language;
    // No wins at the start keep interstitials below the bar of three until the test asks for one.
    StartAndLoad([] { SetWins(0); });
    SetWins(3);
    Set("ad_show", "fail");
    EXPECT_EQ(NextInterstitial(), "");
    EXPECT_FALSE(Ads().GetAdIsShowing()) << language;
    Stop();
  }
}

TEST_F(AdFacade, AVideoAskedForDuringAnInterstitialFailsOnceAndKeeps) {
  StartAndLoad();
  SetWins(3);
  Ads().ShowInterstitial();
  ShowVideo();
  Wait(2);
  // The refused request has failed once and nothing has been paid out. The later pair (1, 1) shows
  // that the video was kept for the second request and that the first did not fail again.
  EXPECT_EQ(std::pair(rewards, failures), std::pair(0, 1));
  CloseInterstitial();
  ShowVideo();
  Wait(6);
  EXPECT_EQ(std::pair(rewards, failures), std::pair(1, 1));
}

TEST_F(AdFacade, TheNetworkServesWhenTheInHouseLibraryThrows) {
  StartAndLoad();
  SetWins(3);
  Set("ad_library", "fail");
  for (int round = 0; round < 3; ++round) EXPECT_EQ(NextInterstitial(), kMain);
}

TEST_F(AdFacade, ABlockedDeviceSeesNothingAndHearsNothing) {
  StartAndLoad([] {
    Device::Inst().model = "moto e(7)";
    Ads().Init();  // the logo waits for a start that has begun, but not for this one
  });
  SetWins(3);
  Ads().LoadRV([this] { ++rewards; }, [this] { ++failures; });
  Ads().ShowInterstitial([this] { ++failures; });
  Ads().ShowBanner();
  Wait(3);
  EXPECT_FALSE(ShowVideo() || ShowsText("Sample ad") || Ads().m_bIsInitCompleted);
  // The sum covers the video's two callbacks and the interstitial's one: on a blocked device a
  // request is dropped without an answer.
  EXPECT_EQ(rewards + failures, 0);

  Stop();
  // Case aside, this name begins like the blocked one and goes on, and it still gets its banner: a
  // shared beginning does not block a device.
  StartAndLoad([] { Device::Inst().model = "MOTO E(7) PLUS"; });
  EXPECT_TRUE(IsShowing("AdBanner"));
}

TEST_F(AdFacade, AFailedBannerIsAskedForAgainAndGoesWithTheAdRemoval) {
  // With ads off, the banner's first request fails, which is what makes a second one necessary.
  Configure("sandbox.ads", "off");
  StartAndLoad();
  Set("ads", "on");
  Wait(4);
  // The home screen has no banner even after ads are back; it appears on the screen behind the
  // start button.
  EXPECT_FALSE(IsShowing("AdBanner"));
  Tap("HomeLayer/m_pStartBtn");
  WaitFor("AdBanner");
  EXPECT_NEAR(Ads().GetBannerHeight(), 84, 0.01);

  UserData::Instance().SetADRemoved();
  Ads().HideBanner();
  Ads().ShowBanner();
  EXPECT_FALSE(IsShowing("AdBanner"));
}

TEST_F(AdFacade, RevenueAddsUpOverRunsAndIsReportedFromOneCent) {
  Configure("sandbox.ads", "off");
  // Text that is no number counts as nothing earned, so two payments of 0.004 make 0.008.
  StartAndLoad([] { Preferences::Inst().SetString(kRevenue, "12 apples"); });
  for (int i = 0; i < 2; ++i) Ads().OnAdPaidEventCall("Banner", 0.004, "");
  Wait(0.2);
  EXPECT_EQ(Preferences::Inst().GetString(kRevenue), "0.008");
  EXPECT_EQ(Logged("ad_impression content_type=Banner value=0.004 currency=kVHCountryNum_En"), 2);

  Restart();
  Wait(3);
  // The 0.008 kept from the first run and this 0.003 make 0.011, which reaches 0.01, so the total
  // is reported and starts again from zero. The next payment of exactly 0.01 is reported by
  // itself, which leaves 0.
  Ads().OnAdPaidEventCall("Banner", 0.003, "EUR");
  Ads().OnAdPaidEventCall("Banner", 0.01, "EUR");
  Wait(0.2);
  EXPECT_EQ(Logged("Total_Ads_Revenue_001 value=0.011"), 1);
  EXPECT_EQ(Logged("Total_Ads_Revenue_001 value=0.01 currency=USD"), 1);
  EXPECT_EQ(Preferences::Inst().GetString(kRevenue), "0");
}

TEST_F(AdFacade, QuittingDuringAnAdSaves) {
  StartAndLoad();
  ASSERT_TRUE(ShowVideo());
  // The gold is added while the video is still open, so only a save made on the way out can bring
  // it into the next run.
  UserData::Instance().AddGold(77);
  const auto gold = UserData::Instance().GetGoldNum();
  Restart();
  Wait(1);
  EXPECT_EQ(UserData::Instance().GetGoldNum(), gold);
}

}  // namespace

using SandboxSettings = AdsTest;

TEST_F(SandboxSettings, TheDriverAndTheConfigFileTakeOnlyKnownValues) {
  Start();
  EXPECT_EQ(Execute(*this, "service network off"), R"({"ok":true})");
  EXPECT_EQ(Execute(*this, R"(service VHCountryCode "")"), R"({"ok":true})");
  EXPECT_EQ(sandbox::ValueOf("VHCountryCode"), "");
  // A value the setting does not take, a setting that does not exist and a missing value are all
  // refused.
  for (const char* line : {"service network maybe", "service weather on", "service network"}) {
    EXPECT_TRUE(Execute(*this, line).starts_with(R"({"ok":false)")) << line;
  }
  // The refused lines have changed nothing: the network is still off from the first command.
  EXPECT_FALSE(sandbox::IsOnline());

  Stop();
  Configure("sandbox.ads", "maybe");
  EXPECT_THROW(Start(), StartupError);
}
