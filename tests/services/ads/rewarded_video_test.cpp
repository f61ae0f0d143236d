/*
 * Takes rewarded videos from the button on a screen to the reward, on both back ends, and then
 * looks closer at the one that asks its ad rows in turn. OpenOffer builds a screen whose callbacks
 * count in the fixture, so the counts outlast the screen. The tests break in between tap and
 * reward with a pause, a restart, a failed show or a destroyed screen. The Waterfall tests set
 * which rows have no ad and watch where a request ends.
 */
#include "engine/scene/scene.h"
#include "frame/kit/kit.h"
#include "frame/layers/scene_roots.h"
#include "frame/layers/vh_layer.h"
#include "services/ads/ads_fixture.h"
#include "services/ads/rewarded_video_button.h"

namespace {

constexpr const char* kButton = "OfferLayer/Video";

// On both back ends, which the system language chooses.
class RewardedVideo : public AdsTest, public testing::WithParamInterface<const char*> {
 protected:
  // Set in the constructor because the language has to be there before the game starts.
  RewardedVideo() { options.language = GetParam(); }

  void OpenOffer(bool is_free = false) {
    layer = CommonUIRoot().AddChild("OfferLayer").Stretch().Add<VHLayer>();
    AddVideoButton(*layer, "Video", "Double", {0, 0})
        .Offer(*layer, {.event = "Test_VideoCompleted",
                        .on_reward =
                            [this] {
                              ++rewards;
                              UserData::Instance().AddGold(100);
                            },
                        .on_dismissed = [this] { ++failures; },
                        .is_free = is_free});
  }

  Ref<VHLayer> layer;
};

INSTANTIATE_TEST_SUITE_P(BackEnds, RewardedVideo, testing::Values("English", "Russian"));

TEST_P(RewardedVideo, RewardsOnceWhenFinishedAndNeverWhenLeft) {
  StartAtHome();
  OpenOffer();
  AbandonVideo(kButton);
  EXPECT_EQ(std::pair(rewards, failures), std::pair(0, 1));
  // A video that was left must unlock the screen too, or its buttons would stay dead.
  EXPECT_FALSE(layer->m_bLock);

  WatchVideo(kButton);
  Wait(5);
  EXPECT_EQ(std::pair(rewards, failures), std::pair(1, 1));
  EXPECT_EQ(Logged("Test_VideoCompleted"), 1);
  EXPECT_EQ(Logged("Video_Completed"), Ads().isRu ? 0 : 1);
  // Outside the Russian back end both videos are paid for, the abandoned one as well, while only
  // the finished one logs its completion.
  EXPECT_EQ(Logged("OnPaidEvent content_type=RewardVideo"), Ads().isRu ? 0 : 2);
  EXPECT_FALSE(Ads().GetAdIsShowing());
}

TEST_P(RewardedVideo, NothingBetweenTheTapAndTheRewardLosesIt) {
  StartAndLoad();
  OpenOffer();
  Tap(kButton);
  Pause();
  Resume();
  // This load brings no callbacks of its own and must not displace those of the video being
  // watched.
  Ads().LoadRV(nullptr, nullptr);
  WaitForGone("VideoSheet");
  Back();
  // The sheet has gone but the reward has not come yet. The lock holds through this gap, so Back
  // neither closes the offer nor opens the question about quitting.
  EXPECT_TRUE(layer->m_bLock);
  Wait(1);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(IsShowing("QuitGameLayer"));
}

TEST_P(RewardedVideo, ClosingTheGameKeepsTheRewardOfAFinishedVideoOnly) {
  const struct {
    // Counted from the moment the video's sheet goes; -1 restarts the game while the video is
    // still open.
    double seconds_after_video;
    int gold;
  } kEndings[] = {{-1, 0}, {0, 100}, {0.35, 100}, {1, 100}};
  for (const auto& ending : kEndings) {
    // Each round starts from no gold, so what the last one saved cannot pass for this one's
    // reward.
    StartAndLoad([] { UserData::Instance().m_pSolitaireMainData->m_nGoldNum = 0; });
    OpenOffer();
    Tap(kButton);
    if (ending.seconds_after_video >= 0) WaitForGone("VideoSheet");
    if (ending.seconds_after_video > 0) Wait(ending.seconds_after_video);
    Restart();
    WaitAtHome();
    EXPECT_EQ(UserData::Instance().GetGoldNum(), ending.gold) << ending.seconds_after_video;
    Stop();
  }
}

TEST_P(RewardedVideo, AFailedShowIsReportedOnceAndDoesNotStopLaterAds) {
  StartAndLoad();
  OpenOffer();
  // Loading still works and only the showing fails, so the tap finds a button to press.
  Set("ad_show", "fail");
  Tap(kButton);
  Wait(2);
  EXPECT_EQ(std::pair(rewards, failures), std::pair(0, 1));
  EXPECT_FALSE(Ads().GetAdIsShowing());

  Set("ad_show", "ok");
  WatchVideo(kButton);
  EXPECT_EQ(std::pair(rewards, failures), std::pair(1, 1));
}

TEST_P(RewardedVideo, TheButtonKeepsAskingUntilAVideoComes) {
  // Two things stand in the way, a stalled start and a missing network. Lifting the first alone
  // must leave the loading sign in place.
  Configure("sandbox.ad_start", "stall");
  Configure("sandbox.network", "off");
  StartAtHome();
  OpenOffer();
  Wait(7);
  Set("ad_start", "ok");
  Wait(7);
  EXPECT_TRUE(IsShowing("OfferLayer/m_pBtnLoading"));
  EXPECT_FALSE(IsShowing(kButton));

  Set("network", "on");
  // Nobody taps or asks here: the button's own repeated request has to find the video within 4.5
  // seconds.
  WaitUntil([] { return IsShowing(kButton); }, "the button", 4.5);
}

TEST_P(RewardedVideo, AScreenThatIsGoneNeitherAsksNorHears) {
  StartAndLoad();
  OpenOffer();
  Tap(kButton);
  // The screen goes while its video is open, so neither of its callbacks may run any more.
  layer->GetNode().Destroy();
  Set("ads", "off");
  Wait(10);
  // This offer opens while there are no ads, so its button starts asking and is destroyed in the
  // middle of it.
  OpenOffer();
  Wait(1);
  layer->GetNode().Destroy();
  Wait(10);
  Set("ads", "on");
  Wait(10);
  EXPECT_EQ(std::pair(rewards, failures), std::pair(0, 0));
  // Ads have been back for ten seconds and still no video is loaded, so nobody has gone on asking
  // for the destroyed screen.
  EXPECT_FALSE(Ads().IsRVLoaded());
}

TEST_P(RewardedVideo, AFreeOfferNeedsNoVideo) {
  // With no ads at all, the reward can only come from the free offer itself.
  Configure("sandbox.ads", "off");
  StartAtHome();
  OpenOffer(/*is_free=*/true);
  Tap(kButton);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Logged("Test_VideoCompleted"), 0);
}

class Waterfall : public AdsTest {
 protected:
  Waterfall() { options.language = "Russian"; }
};

TEST_F(Waterfall, RunsOutAfterItsLastRowAndStartsAgainFromTheTop) {
  Configure("sandbox.ads", "off");
  StartAndLoad();
  // Leaves the requests made at the start time to run out, so the one timed below begins its own
  // pass.
  Wait(6);
  Ads().LoadRV([this] { ++rewards; }, [this] { ++failures; });
  Wait(17 * 0.3);  // a row takes the network's answer and a pause
  // After 17 * 0.3 = 5.1 seconds the pass is still going, and at 5.7 it has failed once. That fits
  // eighteen rows, which end at 5.4.
  EXPECT_EQ(failures, 0);
  Wait(0.6);
  EXPECT_EQ(failures, 1);

  Set("ads", "on");
  Ads().LoadRV(nullptr, nullptr);
  Wait(1);
  // The new load has no callbacks, and the failure already reported must not be reported again.
  EXPECT_EQ(std::pair(rewards, failures), std::pair(0, 1));
  ASSERT_TRUE(ShowVideo());
  WaitFor("VideoSheet");
  EXPECT_TRUE(ShowsText("network Y"));
}

TEST_F(Waterfall, AnInterstitialFromALowRowShowsAndTheNextIsAskedOfTheTopRow) {
  Configure("ads.ru_interstitial_ids", "a b 3x d 5x f");  // the rows after these have no id
  // Rows a, b and d have no ad, and 3x and 5x cannot be used, which leaves f, the last one named.
  Configure("sandbox.ad_units_empty", "a b d");
  StartAndLoad([] { SetWins(3); });
  ASSERT_TRUE(Ads().InterstitialLoaded());
  // Replaces the list: now f is the empty row and a, b and d have ads. A request that went on from
  // f would find nothing there.
  Set("ad_units_empty", "f");
  Ads().ShowInterstitial();
  WaitFor("InterstitialSheet");
  EXPECT_FALSE(Ads().InterstitialLoaded());
  CloseInterstitial();
  Wait(0.4);
  EXPECT_TRUE(Ads().GetAdIsShowing()) << "a closed interstitial counts as showing for a moment";
  Wait(0.2);
  EXPECT_FALSE(Ads().GetAdIsShowing());

  // Nothing is loaded at this moment, so no sheet opens. Half a second later an ad is there, which
  // is time for the top row's answer but not for a pass through many rows.
  Ads().ShowInterstitial();
  EXPECT_FALSE(IsShowing("InterstitialSheet"));
  Wait(0.5);
  EXPECT_TRUE(Ads().InterstitialLoaded());
}

TEST_F(Waterfall, ABannerThatLoadedLateShowsOnTheNextScreenAndCoversNoButton) {
  StartAndLoad();
  Tap("HomeLayer/m_pStartBtn");
  WaitAtTable();
  EXPECT_TRUE(IsShowing("AdBanner"));
  // The banner is on the screen during these taps, so they fail if it lies over either button.
  Tap("GameLayer/m_pHint");
  Tap("GameLayer/m_pBtn_Help");
  WaitFor("HowToPlayLayer");
}

TEST_F(Waterfall, PassesOverEmptyRowsAndUnusableSlotNumbers) {
  Configure("ads.ru_rewarded_ids", "a b 2x c 44 d");
  // The first rows have nothing, so the video has to come from further down.
  Configure("sandbox.ad_units_empty", "a b c");
  StartAndLoad();
  ASSERT_TRUE(ShowVideo());
  WaitFor("VideoSheet");
  EXPECT_TRUE(ShowsText("network M"));

  Wait(6);
  // Turns the list round, so the lower rows are empty and the top ones have ads.
  Set("ad_units_empty", "44 d");
  Ads().LoadRV(nullptr, nullptr);
  // Less than the 0.3 seconds a row takes with its pause, so only a request that begins at a row
  // with an ad can be done by now.
  Wait(0.25);
  EXPECT_TRUE(Ads().IsRVLoaded()) << "a success takes the cursor back to the top";
}

}  // namespace
