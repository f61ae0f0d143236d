/*
 * Turns the game's clock back by an hour and checks what disappears, what stays and that no
 * progress is lost or gained meanwhile. The parameterized tests take an index into the fixture's
 * table of events and run once for each of them; the last test covers two managers that must keep
 * going. Every skip is followed by a return home or a short wait, which gives the game the chance
 * to react before anything is checked.
 */
#include <gmock/gmock.h>

#include "events/travel/activity_vayren_manager.h"
#include "events/wheel/activity_turntable_manager.h"
#include "frame/player/user_data.h"
#include "journeys/clock_fixture.h"

namespace {

class ClockBack : public ClockJourney, public testing::WithParamInterface<int> {};

// An hour back, half an hour after the start: the event waits, unchanged, until the clock passes its start.
TEST_P(ClockBack, AnEventWaitsWhileTheClockReadsBeforeItsStartAndGoesOnAsItWas) {
  const Event& event = EventOf(GetParam());
  StartWith(event.start);
  ASSERT_TRUE(IsShowing(event.button));
  const int progress = event.progress();
  Skip(kHour / 2);
  Skip(-kHour);
  ComeHome();
  DismissPopUps();
  EXPECT_FALSE(IsShowing(event.button));
  WinAHand();
  EXPECT_EQ(event.progress(), progress) << "no progress before the start";
  Restart();
  DismissPopUps();
  // Hidden does not mean closed: the event keeps its open mark through the restart, and because
  // the loop still counts an activity as open, no other event can take its place while this one
  // waits.
  EXPECT_TRUE(event.marked_open());
  EXPECT_TRUE(ActivityLoopManager::Inst().m_pActivityLoopData->m_bIsActivityOpening);
  EXPECT_FALSE(ActivityLoopManager::Inst().IsCanOpenAnActivity());

  // The clock stood 30 minutes before the start, so this hour brings it to 30 minutes after it,
  // where it was before it went back.
  Skip(kHour);
  ComeHome();
  DismissPopUps();
  EXPECT_TRUE(IsShowing(event.button));
  EXPECT_EQ(event.progress(), progress);
  WinAHand();
  EXPECT_GT(event.progress(), progress);
}

// The clock goes back while the player is at home, and while the event's own screen is up.
TEST_P(ClockBack, AHeldEventsButtonGoesAndItsScreenClosesAtOnceAndNothingIsSpent) {
  const Event& event = EventOf(GetParam());
  StartWith(event.start);
  const int progress = event.progress();
  const int gold = UserData::Instance().GetGoldNum();
  Skip(-kHour);
  // Nothing announces the home screen here, so the button has to go while that screen simply stays
  // up.
  Wait(1.5);
  EXPECT_FALSE(IsShowing(event.button)) << "at home";
  Skip(kHour);
  ComeHome();
  DismissPopUps();
  Tap(event.button);
  WaitFor(event.screen);
  Skip(-kHour);
  Wait(1.5);
  EXPECT_FALSE(IsShowing(event.screen));
  WaitAtHome();
  EXPECT_FALSE(IsShowing(event.button)) << "back home";
  EXPECT_EQ(event.progress(), progress);
  EXPECT_EQ(UserData::Instance().GetGoldNum(), gold);
}

INSTANTIATE_TEST_SUITE_P(Events, ClockBack, testing::Range(0, ClockJourney::kEvents), ClockJourney::NameOf);

// The two that have no start to wait for go on through the hour played again.
TEST_F(ClockJourney, TheWheelAndTheTravelSeriesGoOnWhenTheClockGoesBack) {
  // Half past midnight, so an hour back lands at 23:30 on March 14, and the hour forward at the
  // end crosses the same midnight again.
  options.now = DateTime(2026, 3, 15, 0, 30);
  StartWith([] {
    ActivityTurntableManager::Inst().m_pActivityData->m_nStartOpenLevel = 0;
    ActivityTurntableManager::Inst().HasPopNew();
    ActivityVayrenManager::Inst().SetFirstShowed();
  });
  ActivityTurntableManager& wheel = ActivityTurntableManager::Inst();
  ActivityVayrenManager& series = ActivityVayrenManager::Inst();
  DealAHand();
  WinTheHand();
  CloseGameOver();
  ASSERT_TRUE(IsShowing("ActivityTurntableLayer"));
  // Leaves the wheel without spinning, so that the day's spin is still unused when the clock goes
  // back.
  Back();
  WaitAtHome();
  Skip(-kHour);
  ComeHome();
  DismissPopUps();
  EXPECT_TRUE(wheel.IsCanSpin()) << "the spin of the new day stays";
  EXPECT_EQ(series.GetCurLevelIndex(), 0);

  Tap("HomeLayer/m_pActivityVayrenBtn");
  WaitFor("ActivityVayrenMainLayer");
  Tap("ActivityVayrenMainLayer/m_pStartLevelBtn");
  WaitAtTable();
  WinTheHand();
  CloseGameOver();
  EXPECT_EQ(series.GetCurLevelIndex(), 1);
  Skip(kHour);
  ComeHome();
  EXPECT_TRUE(wheel.IsCanSpin());
  EXPECT_EQ(wheel.GetTodayTurntableNum(), 0);
}

}  // namespace
