/*
 * Checks the screen that pays out rewards: the amounts granted, the doubling video, the buttons,
 * the sounds and the flight of the prizes. Offer hands a reward text to RewardManager and waits
 * for the screen; each test then ends that screen in some way and compares the balance with what
 * was owed. A payout must be granted exactly once, even when the game is killed while it is on
 * show. The tests that loop over cases run them in one game, so they compare against counts or
 * balances taken anew for each case.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "drive/targets.h"
#include "engine/audio/audio.h"
#include "engine/scene/node.h"
#include "frame/events/event_manager.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "frame/sound/sound_path.h"
#include "home/rewards/reward_manager.h"
#include "services/ads/ad_mediation_manager.h"
#include "support/analytics_log.h"
#include "support/journey.h"

namespace {

using enum ERewardType;
using testing::Contains;

class RewardScreen : public Journey {
 protected:
  static constexpr char kGet[] = "CommonRewardLayer/m_pGetBtn";
  static constexpr char kVideo[] = "CommonRewardLayer/m_pADGetBtn";

  // The text holds parts of id and amount split by bars: \"1,100|2,1\" is 100 gold and one magic
  // stick. Parts with the same id add up.
  void Offer(std::string_view rewards, ERewardType type, ERewardSource source = ERewardSource::None) {
    RewardManager::Inst().Pay(ParseRewards(rewards), type, source);
    WaitFor("CommonRewardLayer");
  }
  static int Gold() { return UserData::Instance().GetGoldNum(); }
};

TEST_F(RewardScreen, AKillWhileItsVideoShowsKeepsWhatCameBefore) {
  StartAtHome();
  Offer("1,100", Normal);
  UserData::Instance().AddGold(50);  // as a hand's moves or a dug cell, saved with the next save
  StartVideo(kVideo);
  Pause();  // which saves nothing while an ad shows
  Restart(Ending::kCrash);
  WaitAtHome();
  // The 100 on offer and the 50 added before the video both survive, so they must have been saved
  // by the time it started. The doubling is lost, as the video never finished.
  EXPECT_EQ(Gold(), 150);
}

TEST_F(RewardScreen, AnAbandonedVideoKeepsTheOfferAndAWatchedOneDoublesIt) {
  StartAtHome([] { UserData::Instance().AddGold(900); });
  Offer("1,100|2,1|1,50", Normal, ERewardSource::Pinata);
  AbandonVideo(kVideo);
  EXPECT_EQ(Gold(), 900);

  // The two gold parts make 150, doubled to 300, so 900 becomes 1200. The one stick becomes two.
  WatchVideo(kVideo);
  EXPECT_EQ(Gold(), 1200);
  EXPECT_EQ(UserData::Instance().GetMagicNum(), 5);
  // The balance is already complete, but the number on the screen takes time to count up to it.
  WaitUntil([this] { return TextOf("CommonRewardLayer/m_pGoldNum") == "1,200"; });
  EXPECT_EQ(TextOf("CommonRewardLayer/m_pMagicStickNum"), "5");
  WaitForGone("CommonRewardLayer");
  // Checked again after the screen has closed, because closing it must not pay a second time.
  EXPECT_EQ(Gold(), 1200);
  EXPECT_THAT(LoggedEvents(),
              testing::AllOf(Contains("Pinata_VideoCompleted"), testing::Not(Contains("Pinata_GetReward"))));
}

TEST_F(RewardScreen, TheDoublingVideoIsReportedUnderItsSourcesName) {
  const std::pair<ERewardSource, const char*> cases[] = {
      {ERewardSource::TreasureDig, "TreasureDig_VideoCompleted"},
      {ERewardSource::Turntable, "GetReward_VideoCompleted"},
      {ERewardSource::None, "GetReward_VideoCompleted"},
  };
  StartAtHome();
  for (const auto& [source, event] : cases) {
    SCOPED_TRACE(event);
    // The log keeps growing through the loop, so only the entries past this point belong to the
    // current case.
    const auto before = LoggedEvents().size();
    Offer("1,5", Normal, source);
    WatchVideo(kVideo);
    WaitForGone("CommonRewardLayer");
    const std::vector<std::string> all = LoggedEvents();
    const std::vector<std::string> sent(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    EXPECT_THAT(sent, Contains(event).Times(1));
    // The underscore in front matters: without it, GetReward_VideoCompleted would match as well.
    EXPECT_THAT(sent, testing::Not(Contains(testing::HasSubstr("_GetReward"))));
  }
}

TEST_F(RewardScreen, ABackgroundRegainsItsOwnSizeBeforeItShrinksIntoItsFlight) {
  StartAtHome();
  RewardManager::Inst().m_bIsDailyBonusReward = true;
  Offer("3,13", Normal);
  const Node& item = *FindNodes("CommonRewardLayer/GoldAddingParticle").at(0)->Parent();
  ASSERT_FLOAT_EQ(item.Scale().x, 1.5f);
  Tap(kGet);
  // Steps until the scale first changes, which marks the start of the flight, and gives up after
  // ten frames.
  for (int frame = 0; frame < 10 && item.Scale().x == 1.5f; ++frame) Step();
  std::vector<float> scales{item.Scale().x};  // a frame a sixtieth of a second into the flight
  // One sample a frame, 45 in all, or three quarters of a second at sixty frames a second.
  while (scales.size() < 45) {
    Step();
    scales.push_back(item.Scale().x);
  }
  // Returns the first frame within 0.03 of the scale, or the end when there is none. The samples
  // are complete by now, so the iterators stay valid.
  const auto first_near = [&](float scale) {
    return std::ranges::find_if(scales, [scale](float shown) { return std::abs(shown - scale) < 0.03f; });
  };
  const auto own_size = first_near(1);
  ASSERT_NE(own_size, scales.end());
  EXPECT_LT(own_size, first_near(0.6f)) << "it shrinks only once it has its own size";
  // Needed beside the order check, which would also pass if 0.6 were never reached, since the end
  // comes after every frame.
  EXPECT_NEAR(*std::ranges::min_element(scales), 0.6f, 0.01f);
}

TEST_F(RewardScreen, HoweverItEndsThePayoutIsGrantedOnce) {
  const std::pair<const char*, Action> endings[] = {
      {"collected", [this] { CollectReward(); }},
      {"back key", [this] { Back(); }},
      {"back key in the flight", [this] { Tap(kGet), Back(); }},
      {"screen switch", [] { EventManager::Dispatch(VHEventType::ShowHomeLayer); }},
      {"quit", [this] { Restart(); }},
      {"crash", [this] { Restart(Ending::kCrash); }},
      {"crash in the flight", [this] { Tap(kGet), Restart(Ending::kCrash); }},
  };
  StartAtHome();
  for (const auto& [name, end] : endings) {
    // Taken before the offer, since several of the endings pay without the collect button being
    // pressed.
    const int expected = Gold() + 100;
    Offer("1,100", Normal);
    end();
    WaitAtHome();
    EXPECT_EQ(Gold(), expected) << name;
    // A crash saves nothing on its way out, so this shows that the payout was already stored and
    // that it is not granted again.
    Restart(Ending::kCrash);
    WaitAtHome();
    EXPECT_EQ(Gold(), expected) << name << ", after a restart";
  }
}

TEST_F(RewardScreen, APayoutWaitsForABusyStackAndPushesOutTheOneBefore) {
  StartAtHome();
  LayerManagement::Instance().ShowLayer(ELayerName::QuitGameLayer);
  Offer("1,100", Normal);
  RewardManager::Inst().Pay(ParseRewards("1,7"), ERewardType::Buy);
  // The second payout pushes out the first, whose 100 gold is granted at once, without a tap. The
  // 7 is still to be collected.
  EXPECT_EQ(Gold(), 100);
  WaitUntil([this] {
    // The node is checked first, so its text is read only while it is there.
    return IsShowing("CommonRewardLayer/rewardNum") && TextOf("CommonRewardLayer/rewardNum") == "7";
  });

  int purchases = 0;
  // Registered before the collecting, so that it catches the one purchase event the bought reward
  // sends.
  EventManager::Register(VHEventType::ShoppingBuySuccess, RewardManager::Inst(), [&] { ++purchases; });
  CollectReward();
  EXPECT_EQ(Gold(), 107);
  EXPECT_EQ(purchases, 1);
}

TEST_F(RewardScreen, TypeAndSourceDecideTheButtonsAndTheInterstitial) {
  const struct {
    const char* rewards;
    ERewardType type;
    ERewardSource source;
    bool in_challenge, video, interstitial;
  } cases[] = {
      {"1,5", Normal, ERewardSource::TreasureDig, false, true, false},
      {"1,5|3,13", Normal, ERewardSource::None, false, false, false},
      {"5,35", ERewardType::Buy, ERewardSource::None, false, false, false},
      {"1,5", TapToContinue, ERewardSource::None, true, false, false},
      {"1,5", Normal, ERewardSource::None, false, true, true},
  };
  StartAtHome([] { UserData::Instance().AddWinNum(EDrawType::Draw1Cfg, 3); });
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    UserData::Instance().SetDrawType(each.in_challenge ? EDrawType::ChallengeCfg : EDrawType::Draw1Cfg);
    Offer(each.rewards, each.type, each.source);
    // An ad has to be ready in each case; otherwise its absence below could just mean that none
    // had loaded.
    WaitUntil([] { return ADMediationManager::inst().InterstitialLoaded(); }, "an interstitial");
    EXPECT_EQ(IsShowing("CommonRewardLayer/m_pADGetBtnOffer"), each.video);
    EXPECT_EQ(IsShowing(kGet), each.type != TapToContinue);
    // A tap-to-continue reward has no collect button, so the tap goes to the mask instead.
    Tap(each.type == TapToContinue ? "CommonRewardLayer/m_pMaskBtn" : kGet);
    UserData::Instance().ResetDrawType();
    Wait(0.5);
    EXPECT_EQ(IsShowing("InterstitialSheet"), each.interstitial);
    CloseInterstitial();
    WaitForGone("CommonRewardLayer");
  }
  // One of the cases names the dig as its source, so a single report is due from the whole loop.
  EXPECT_THAT(LoggedEvents(), Contains("TreasureDig_GetReward").Times(1));
}

// Once, as it shows: a dig level done, or a prize's jingle, which a broken piñata has rung on its own screen.
TEST_F(RewardScreen, EachPayoutSoundsItsMomentOnce) {
  const struct {
    const char* rewards;
    ERewardSource source;
    // Null means that the screen must play neither of the two sounds.
    const char* sound;
  } cases[] = {
      {"1,5", ERewardSource::TreasureDig, sound::kTreasureDigLevelDone},
      {"1,5", ERewardSource::Turntable, sound::kBonus},
      {"1,5|2,1", ERewardSource::Merge, sound::kBonus},
      {"1,5", ERewardSource::None, sound::kBonus},
      {"5,8", ERewardSource::None, sound::kBonus},
      {"1,5", ERewardSource::Pinata, nullptr},
  };
  StartAtHome();
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    // Cleared before the offer, because the sound is due as the screen shows, before any tap.
    Audio::Inst().ForgetPlayed();
    Offer(each.rewards, ERewardType::SingleGet, each.source);
    const std::vector<std::string>& played = Audio::Inst().Played();
    for (const char* moment : {sound::kTreasureDigLevelDone, sound::kBonus}) {
      // The null check has to come first, as a string_view cannot be built from a null pointer.
      // Both sounds are counted in each case, so a wrong one is noticed as well as a missing one.
      const bool expected = each.sound && std::string_view(each.sound) == moment;
      EXPECT_EQ(std::ranges::count(played, moment), expected ? 1 : 0) << moment;
    }
    Tap(kGet);
    WaitForGone("CommonRewardLayer");
  }
}

}  // namespace
