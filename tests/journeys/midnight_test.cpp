/*
 * Carries hands, spins, bonuses and videos across midnight and checks which day each one counts
 * for. Each test starts two minutes before midnight, begins something, skips three minutes to
 * 00:01 and then finishes it. Whether the skip comes before or after the win, the claim or the
 * closing of a screen is what sets the tests apart. The parameterized suites repeat this for two
 * video offers and for each event that the clock fixture knows.
 */
#include <gmock/gmock.h>

#include "events/travel/activity_vayren_manager.h"
#include "events/wheel/activity_turntable_manager.h"
#include "frame/layers/layer_name.h"
#include "frame/player/user_data.h"
#include "home/bonus/daily_bonus_manager.h"
#include "home/challenge/challenge_manager.h"
#include "journeys/clock_fixture.h"

namespace {

// Each test starts at home at 23:58, with the prize wheel open.
class Midnight : public ClockJourney {
 protected:
  static ActivityTurntableManager& Wheel() { return ActivityTurntableManager::Inst(); }

  // The wheel is set up first and prepare runs after it, so a test can add to that state or change
  // it.
  void StartBeforeMidnight(const Action& prepare = [] {}) {
    options.now = DateTime(2026, 3, 14, 23, 58);
    StartWith([&] {
      Wheel().m_pActivityData->m_nStartOpenLevel = 0;
      Wheel().HasPopNew();
      prepare();
    });
  }
};

// The win falls on the new day, whose first spin takes a single win, so the wheel comes up with a
// spin ready.
TEST_F(Midnight, AHandDealtBeforeAndWonAfterCountsForTheNewDay) {
  StartBeforeMidnight();
  DealAHand();
  Skip(3 * kMinute);
  const int score = WinTheHand();
  CloseGameOver();
  EXPECT_EQ(Player().GetWinNumToday(), 1);
  EXPECT_EQ(Player().GetEveryDayBestScore(), static_cast<float>(score));
  ASSERT_TRUE(IsShowing("ActivityTurntableLayer"));
  EXPECT_TRUE(Wheel().IsCanSpin());
  EXPECT_TRUE(ShowsText("You've earned a spin!"));
}

// The win belongs to the old day. Once midnight has passed, closing the result must neither bring
// up a wheel without a spin nor carry the win or its score over.
TEST_F(Midnight, AHandWonBeforeMidnightBringsNoEmptyWheelAfterIt) {
  StartBeforeMidnight();
  DealAHand();
  WinTheHand();
  Skip(3 * kMinute);
  CloseGameOver();
  EXPECT_FALSE(IsShowing("ActivityTurntableLayer"));
  EXPECT_EQ(Player().GetWinNumToday(), 0);
  EXPECT_EQ(Player().GetEveryDayBestScore(), 0);
  EXPECT_EQ(Wheel().GetCurTargetLevelCount(), 1);
}

TEST_F(Midnight, ASpinOfferedBeforeAndTakenAfterIsPaidOnceAndTheNewDayStartsAfresh) {
  StartBeforeMidnight();
  // With four spins done, the one offered here is the fifth, which carries the extra bonus.
  Wheel().m_pActivityData->m_nFinishTurntableNum = 4;
  Wheel().GMAddFinishLevel(Wheel().GetCurTargetLevelCount());
  Tap("HomeLayer/m_pTurntableBtn");
  WaitFor("ActivityTurntableLayer");
  Skip(3 * kMinute);
  // Gold may still be waiting in the change amount, so both are added up here and again after the
  // payout. Read after the skip and before the spin, the difference holds the payout alone.
  const int gold = Player().GetGoldNum() + Player().GetGoldChangeNum();
  const int sticks = Player().GetMagicNum();
  Tap("ActivityTurntableLayer/m_pStopBtn");
  WaitFor("ActivityTurntableLayer/m_pGetBtn");
  Tap("ActivityTurntableLayer/m_pGetBtn");
  CollectReward();  // the fifth spin's bonus
  WaitForGone("ActivityTurntableLayer");
  WaitAtHome();
  // The spin still counts as the old day's fifth. The count and the target start afresh with the
  // next return home.
  EXPECT_EQ(Wheel().GetTodayTurntableNum(), 5);
  // The segment, of at most 110 gold or 2 sticks, and 150 gold for the fifth spin.
  EXPECT_THAT(Player().GetGoldNum() + Player().GetGoldChangeNum() - gold,
              testing::AllOf(testing::Ge(150), testing::Le(260)));
  EXPECT_THAT(Player().GetMagicNum() - sticks, testing::AllOf(testing::Ge(0), testing::Le(2)));
  ComeHome();
  EXPECT_FALSE(IsShowing("ActivityTurntableLayer"));
  EXPECT_EQ(Wheel().GetTodayTurntableNum(), 0);
  EXPECT_EQ(Wheel().GetCurTargetLevelCount(), 1);
}

TEST_F(Midnight, ABonusOpenedBeforeAndClaimedAfterLeavesTheNewDayItsOwn) {
  constexpr char kReceive[] = "DailyBonusLayer/m_pReceiveBtn";
  constexpr char kDone[] = "DailyBonusLayer/m_pGotBtn";
  StartBeforeMidnight([] {
    DailyBonusData& bonus = DailyBonusManager::Inst().m_pDailyBonusData;
    bonus.m_bIsOpen = true;
    bonus.m_bIsFirstRound = false;
    // This puts the claim on the step worth 70 gold, with the one worth 100 after it. The last
    // login is set to the day before, so a bonus is due tonight.
    bonus.m_nCurGetIndex = 2;
    bonus.m_pLastLoginDate = DateTime::Today().AddDays(-1);
  });
  ComeHome();
  ASSERT_TRUE(IsShowing("DailyBonusLayer"));
  Wait(2.5);
  Skip(3 * kMinute);
  // The starting point for both claims: 70 for the bonus opened before midnight, then 70 + 100 =
  // 170 once the new day's own is taken.
  const int gold = Player().GetGoldNum();
  Tap(kReceive);
  WaitFor(kDone);
  Tap(kDone);
  WaitForGone("DailyBonusLayer");
  EXPECT_EQ(Player().GetGoldNum() - gold, 70);

  ComeHome();
  ASSERT_TRUE(IsShowing("DailyBonusLayer"));
  Wait(2.5);
  Tap(kReceive);
  WaitFor(kDone);
  EXPECT_EQ(Player().GetGoldNum() - gold, 70 + 100);
  Tap(kDone);
  // Both days are claimed by now, so a third return home offers nothing.
  ComeHome();
  EXPECT_FALSE(IsShowing("DailyBonusLayer"));
}

// The dig's and the merge board's videos for more pickaxes or currency, a few each day.
struct VideoOffer {
  // Also used as the test's name suffix, so it has to be unique and made of letters, digits or
  // underscores.
  const char* name;
  // The index given to EventOf, whose start action sets up the event that the offer belongs to.
  int event;
  ELayerName screen;
  const char* button;
  int (*videos_left)();
};
const VideoOffer kVideoOffers[] = {
    {"Pickaxes", 1, ELayerName::ActivityTreasureDigTipLayer, "ActivityTreasureDigTipLayer/m_pAdBtn",
     [] { return ActivityTreasureDigMananger::Inst().GetCanAdNum(); }},
    {"Currency", 0, ELayerName::CinderellaEarnMoreLayer, "CinderellaEarnMoreLayer/m_pBtn_Ad",
     [] { return MergeData::Instance().GetMergeCanAdNum(); }},
};

// GoogleTest finds this by the argument's type and prints the name in its messages instead of the
// struct's raw bytes.
void PrintTo(const VideoOffer& offer, std::ostream* out) { *out << offer.name; }

class MidnightVideo : public Midnight, public testing::WithParamInterface<VideoOffer> {};

TEST_P(MidnightVideo, OfferedBeforeAndWatchedAfterItLeavesTheNewDayAllItsVideos) {
  const VideoOffer& offer = GetParam();
  StartBeforeMidnight(EventOf(offer.event).start);
  // Read before any video is watched, so it is a full day's number. If the video were charged to
  // the new day, the count at the end would be one lower.
  const int videos = offer.videos_left();
  Open(offer.screen);
  Skip(3 * kMinute);
  WatchVideo(offer.button);
  // The leading colons are needed: inside the fixture a plain NameOf would find ClockJourney's
  // function, which names test parameters.
  WaitForGone(::NameOf(offer.screen));
  EXPECT_EQ(offer.videos_left(), videos);
}

INSTANTIATE_TEST_SUITE_P(Offers, MidnightVideo, testing::ValuesIn(kVideoOffers),
                         [](const testing::TestParamInfo<VideoOffer>& info) { return info.param.name; });

class MidnightInAnEvent : public Midnight, public testing::WithParamInterface<int> {};

TEST_P(MidnightInAnEvent, AHandDealtBeforeAndWonAfterGivesTheEventItsShare) {
  const Event& event = EventOf(GetParam());
  StartBeforeMidnight(event.start);
  const int progress = event.progress();
  DealAHand();
  Skip(3 * kMinute);
  WinTheHand();
  CloseGameOver();
  // One won hand is worth 2 to each event, even when it was dealt the day before.
  EXPECT_EQ(event.progress(), progress + 2);
  EXPECT_TRUE(IsShowing("ActivityTurntableLayer")) << "and the wheel its spin";
}

// Range leaves out its upper bound, so the indices run from 0 to kEvents - 1.
INSTANTIATE_TEST_SUITE_P(Events, MidnightInAnEvent, testing::Range(0, ClockJourney::kEvents),
                         ClockJourney::NameOf);

// Its day is the one chosen on the calendar, whenever the hand is won.
TEST_F(Midnight, AChallengeDealtBeforeAndWonAfterCompletesTheDayItWasDealtFor) {
  StartBeforeMidnight([] {
    ChallengeManager::Inst().SetChallengeOpen();
    ChallengeManager::Inst().FirstOpen();
    ChallengeManager::Inst().FirstOpenToday();
  });
  ChallengeManager& challenge = ChallengeManager::Inst();
  // Kept before the skip, because Today() gives the next date afterwards.
  const DateTime dealt_on = DateTime::Today();
  Tap("HomeLayer/m_pChallengeBtn");
  WaitFor("ChallengeLayer");
  Tap("ChallengeLayer/m_pStartPlayBtn");
  WaitFor("ChallengeDifficultyLayer");
  Tap("ChallengeDifficultyLayer/m_pChallengeBtn1");
  WaitAtTable();
  Skip(3 * kMinute);
  WinTheHand();
  CloseGameOver();
  EXPECT_EQ(challenge.GetChallengeDayInfoByDateTime(dealt_on).GetDayWinTimes(), 1);
  EXPECT_EQ(challenge.GetChallengeDayInfoByDateTime(DateTime::Today()).GetDayWinTimes(), 0);
  // The two records part here: the challenge win goes to the day of the deal, the daily win count
  // to the day of the win.
  EXPECT_EQ(Player().GetWinNumToday(), 1);
}

TEST_F(Midnight, ATravelLevelDealtBeforeAndWonAfterOpensTheNext) {
  StartBeforeMidnight([] { ActivityVayrenManager::Inst().SetFirstShowed(); });
  ActivityVayrenManager& series = ActivityVayrenManager::Inst();
  Tap("HomeLayer/m_pActivityVayrenBtn");
  WaitFor("ActivityVayrenMainLayer");
  Tap("ActivityVayrenMainLayer/m_pStartLevelBtn");
  WaitAtTable();
  Skip(3 * kMinute);
  WinTheHand();
  CloseGameOver();
  // The level that was won had index 0, so the series now stands at 1.
  EXPECT_EQ(series.GetCurLevelIndex(), 1);
  EXPECT_EQ(Player().GetWinNumToday(), 1);
}

}  // namespace
