/*
 * Moves the clock forward, announces the home screen and checks whether the daily bonus opens and
 * what a claim pays. A full round is OpensAfter, a tap on a claim button, then Finish; several
 * tests break off in between to show that a claim is paid exactly once. The rewards follow one
 * another from claim to claim, so the amounts expected in a test depend on the claims made before.
 */
#include <gmock/gmock.h>

#include "frame/events/event_manager.h"
#include "frame/player/user_data.h"
#include "home/bonus/daily_bonus_manager.h"
#include "home/themes/theme_layer_manager.h"
#include "services/store/google_pay_manager.h"
#include "support/analytics_log.h"
#include "support/berlin_time.h"
#include "support/journey.h"

namespace {

class DailyBonus : public Journey {
 protected:
  static constexpr char kReceive[] = "DailyBonusLayer/m_pReceiveBtn";
  static constexpr char kDone[] = "DailyBonusLayer/m_pGotBtn";

  // Whether the bonus opens on coming home that many hours later. It is then ready for a claim.
  bool OpensAfter(double hours) {
    Skip(hours * 3600);
    EventManager::Dispatch(VHEventType::ShowHomeLayer);
    return Opens();
  }
  // Moves no clock and announces nothing, so called alone it tells whether the bonus has come up
  // by itself, after a restart for example.
  bool Opens() {
    WaitAtHome();
    if (!IsShowing("DailyBonusLayer")) return false;
    Wait(2.5);
    return true;
  }
  void Finish() {
    WaitFor(kDone);
    Tap(kDone);
    WaitForGone("DailyBonusLayer");
  }
  static UserData& Player() { return UserData::Instance(); }
};

TEST_F(DailyBonus, APackBoughtWhileTheCoinFliesIsGrantedOnItsOwnScreenOnly) {
  StartAtHome();
  ASSERT_TRUE(OpensAfter(24));
  Tap(kReceive);
  Wait(0.3);
  GooglePayManager::GrantProduct(products::kAll[1]);  // as a paid pack of 400 gold, while the coin flies
  Wait(1.5);
  // 1.8 seconds after the tap only the bonus's 50 may have arrived. The pack's 400 come with the
  // tap on the reward screen, which makes 50 + 400 = 450.
  EXPECT_EQ(Player().GetGoldNum(), 50);

  WaitFor("CommonRewardLayer");
  Tap("CommonRewardLayer/m_pGetBtn");
  std::string counter;
  // Reads the counter frame by frame until it disappears, so `counter` ends up with the last value
  // shown. The limit of 600 frames ends the loop if the screen stays open.
  for (int frame = 0; frame < 600 && IsShowing("CommonRewardLayer/m_pGoldNum"); ++frame) {
    counter = TextOf("CommonRewardLayer/m_pGoldNum");
    Step();
  }
  EXPECT_EQ(counter, "450");
  EXPECT_EQ(Player().GetGoldNum(), 450);
}

TEST_F(DailyBonus, EightClaimsWithASkippedDayAndADoubledOne) {
  enum Way { kPlain, kVideo, kRewardScreen };
  // The rewards go on in order whatever the gaps: the third claim comes two days after the second
  // and still pays the third reward, 70. The video turns the fourth, 100, into 200, and the eighth
  // claim begins a new round at 50. A `next_background` of 0 means that the login text must name
  // no day.
  const struct {
    int days_later;
    Way way;
    int gold;
    int next_background;
  } claims[] = {{1, kPlain, 50, 2},         {1, kRewardScreen, 0, 7}, {2, kPlain, 70, 7},
                {1, kVideo, 200, 7},        {1, kPlain, 140, 7},      {1, kPlain, 180, 7},
                {1, kRewardScreen, 240, 0}, {1, kPlain, 50, 0}};
  StartAtHome();
  for (const auto& claim : claims) {
    SCOPED_TRACE(&claim - claims);
    EXPECT_FALSE(OpensAfter(1));
    // The hour already skipped is taken off: 1 + 23 = 24 hours for one day, 1 + 47 = 48 for two.
    ASSERT_TRUE(OpensAfter(claim.days_later * 24 - 1));
    const int gold = Player().GetGoldNum();
    EXPECT_EQ(IsShowing("DailyBonusLayer/m_pADBtnOffer"), claim.way != kRewardScreen);
    claim.way == kVideo ? WatchVideo("DailyBonusLayer/m_pADBtn") : Tap(kReceive);
    // A reward of this kind has to be collected on its own screen before the done button can be
    // reached.
    if (claim.way == kRewardScreen) CollectReward();
    WaitFor(kDone);
    EXPECT_EQ(Player().GetGoldNum() - gold, claim.gold);
    EXPECT_EQ(ShowsText(claim.next_background ? "Day " + std::to_string(claim.next_background) + " login"
                                              : "login"),
              claim.next_background != 0);
    Finish();
  }
  EXPECT_EQ(Player().GetMagicNum(), 4);
  EXPECT_THAT(ThemeLayerManager::Inst().pThemeData->m_pGameBgUnlocked, testing::IsSupersetOf({13, 14}));
  EXPECT_THAT(LoggedEvents(), testing::Contains("DailyBonus_VideoCompleted").Times(1));
  EXPECT_EQ(DailyBonusManager::Inst().GetRewardDataByIndex(1), ParseRewards("2,1"));
}

TEST_F(DailyBonus, OpensAtTheFourthWinAndWaitsUntilItIsClaimed) {
  StartAtHome([] { Player().AddWinNum(EDrawType::Draw1Cfg, 3); });
  EXPECT_FALSE(Opens());
  Player().AddWinNum(EDrawType::Draw1Cfg, 1);
  ASSERT_TRUE(OpensAfter(0));
  Restart();
  ASSERT_TRUE(Opens());

  Tap("DailyBonusLayer/search");
  WaitFor("ThemeLayer");
  EXPECT_TRUE(ThemeLayerManager::Inst().IsPreviewState());
  Back();
  WaitForGone("ThemeLayer");
  Tap(kReceive);
  Finish();
  EXPECT_FALSE(Opens());
}

TEST_F(DailyBonus, LeftUnclaimedItWaitsForTheNextReturnHome) {
  StartAtHome();
  ASSERT_TRUE(OpensAfter(24));
  Back();
  WaitForGone("DailyBonusLayer");
  // Home is not announced again here, so the bonus must stay away; OpensAfter(0) below announces
  // it without moving the clock, and that is enough to bring it back.
  EXPECT_FALSE(Opens());

  ASSERT_TRUE(OpensAfter(0));
  Tap(kReceive);
  Finish();
  EXPECT_FALSE(OpensAfter(0));
  EXPECT_EQ(Player().GetGoldNum(), 50);
}

TEST_F(DailyBonus, LeavingDuringAClaimNeitherLosesNorRepeatsIt) {
  // The amounts are running totals over four days: 50, then a background and no gold, then 50 + 70
  // = 120 and 120 + 100 = 220. Each ending cuts the claim short right after the tap.
  const std::pair<int, Action> endings[] = {
      {50, [this] { Back(); }},
      {50, [this] { Restart(Ending::kCrash); }},  // the background's day
      {120, [this] { Restart(); }},
      {220, [this] { Restart(Ending::kCrash); }}};
  StartAtHome();
  for (const auto& [gold, end] : endings) {
    ASSERT_TRUE(OpensAfter(24));
    Tap(kReceive);
    end();
    EXPECT_FALSE(Opens());
    EXPECT_EQ(Player().GetGoldNum(), gold);
  }
  EXPECT_THAT(ThemeLayerManager::Inst().pThemeData->m_pGameBgUnlocked, testing::Contains(13));

  ASSERT_TRUE(OpensAfter(24));
  WatchVideo("DailyBonusLayer/m_pADBtn");
  ASSERT_EQ(Player().GetGoldNum(), 220) << "the reward is still in the air";
  // The claim must already be on the disk, doubling included, although its gold has not been added
  // yet: the fifth reward is 140, so 220 + 280 = 500 after the crash.
  Restart(Ending::kCrash);
  EXPECT_FALSE(Opens());
  EXPECT_EQ(Player().GetGoldNum(), 220 + 2 * 140);
}

TEST_F(DailyBonus, ClosingTheGameRightAfterTheVideoStillDoubles) {
  StartAtHome();
  ASSERT_TRUE(OpensAfter(24));
  Wait(4);
  Tap("DailyBonusLayer/m_pADBtn");
  WaitForGone("VideoSheet");
  Restart();
  EXPECT_FALSE(Opens());
  EXPECT_EQ(Player().GetGoldNum(), 100);
}

TEST_F(DailyBonus, ADayOfTwentyThreeHoursIsStillADay) {
  const BerlinTime zone;
  // In Berlin the clocks go forward on March 29, 2026. The claim falls on the midnight that begins
  // that day, and the next midnight is 23 hours away: after 22.9 hours it is still about six
  // minutes off, and the last 0.1 reaches it.
  options.now = DateTime(2026, 3, 28, 23);
  StartAtHome();
  ASSERT_TRUE(OpensAfter(1));
  Tap(kReceive);
  Finish();
  EXPECT_FALSE(OpensAfter(22.9));
  EXPECT_TRUE(OpensAfter(0.1));
}

}  // namespace
