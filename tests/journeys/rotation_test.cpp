/*
 * Drives the rotation of timed events through the running game: a win and a home visit open an
 * event, the clock runs it out, and the next win opens its successor. The tests steer by the saved
 * win counter and the rotation's own data, then judge by the screens, home buttons and open flags
 * that follow. Restarts come between the steps, so the rotation has to carry on from what was
 * saved.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "events/merge/merge_data.h"
#include "events/pinata/activity_pinata_manager.h"
#include "frame/events/event_manager.h"
#include "frame/layers/layer_name.h"
#include "journeys/dig_fixture.h"

namespace {

using enum EActivityLoopType;

class RotationJourney : public DigJourney {
 protected:
  // Longer than the countdowns read below, 13d 23h for the merge event and 6d 23h for the dig, so
  // one skip ends either of them.
  static constexpr double kFortnight = 15 * kDay;

  // A reference into the save data, fetched anew at each use because the tests restart the game in
  // between. Raising it counts as a win without a hand being played.
  static int& Wins() { return Player().m_pSolitaireMainData->m_nWinCard1Num; }

  // The first home visit after the win that the next event waits for.
  void WinAndComeHome() {
    ++Wins();
    Restart();
    Wait(1.5);
  }

  // The developer panel's button.
  void NextEvent() {
    Open(ELayerName::TestLayer);
    Tap("TestLayer/m_nNextAct");
    Tap("TestLayer/m_pClose");
    Wait(1.5);
  }

  // Leaves the event to run out, over a restart, and shows that nothing opens before the next win.
  void RunOut() {
    Skip(kFortnight);
    Restart();
    DismissPopUps();
    EXPECT_FALSE(ActivityLoopManager::Inst().m_pActivityLoopData->m_bIsActivityOpening);
    // The second start shows that the first visit after the end did not quietly set an opening in
    // motion.
    Restart();
    DismissPopUps();
    EXPECT_FALSE(ActivityLoopManager::Inst().m_pActivityLoopData->m_bIsActivityOpening);
  }
};

TEST_F(RotationJourney, AnEventsAnnouncementThatAGameLeftMeanwhileKeptAwayComesAtTheNextVisit) {
  const std::pair<EActivityLoopType, const char*> events[] = {
      {MergeCinderella, "ActivityNewMergeLayer"}, {ETreasureDig, "ActivityNewTreasureDiggingLayer"}};
  // One folder for each event, so that the second starts without the first one's save.
  const TempFolder launches[std::size(events)];
  for (size_t event = 0; event < std::size(events); ++event) {
    const auto [slot, announcement] = events[event];
    SCOPED_TRACE(announcement);
    Driver::StartAtHome(RepeatableOptions(launches[event].Path()), [slot] {
      KeepDailyBonusAway();
      Wins() = 11;
      ActivityLoopData& rotation = *ActivityLoopManager::Inst().m_pActivityLoopData;
      rotation.m_nCurActivityLoopIndex = slot;
      // One win short: 11 stands here, and the increment below makes it the 12 that the rotation
      // asks for.
      rotation.m_nNeedCardLevel = 12;
    });
    ++Wins();
    EventManager::Dispatch(VHEventType::ShowHomeLayer);
    // The restart comes before the announcement is looked for, so it can only be seen on the visit
    // after.
    WaitForHomesRequest();
    Restart();
    WaitAtHome();
    EXPECT_TRUE(IsShowing(announcement));
    Back();
    WaitForGone(announcement);
    WaitAtHome();
    EXPECT_FALSE(IsShowing(announcement));
  }
}

TEST_F(RotationJourney, TheMergeBoardTheDigAndThePinataTakeTurnsOverRestarts) {
  StartAtHome([] {
    Wins() = 10;
    KeepDailyBonusAway();
  });
  WinAndComeHome();
  DismissPopUpsUntil("ActivityNewMergeLayer");
  Back();
  DismissPopUps();
  EXPECT_TRUE(IsShowing("HomeLayer/m_pBtn_Cinderella"));
  RunOut();
  EXPECT_FALSE(IsShowing("HomeLayer/m_pBtn_Cinderella"));
  EXPECT_EQ(ActivityLoopManager::Inst().GetActivityLoopIndex(), ETreasureDig);

  WinAndComeHome();
  DismissPopUpsUntil("ActivityNewTreasureDiggingLayer");
  Tap("ActivityNewTreasureDiggingLayer/m_pStartBtn");
  WaitFor(kBoard);
  Back();
  DismissPopUps();
  EXPECT_TRUE(IsShowing("HomeLayer/m_pTreasureDigBtn"));
  RunOut();
  EXPECT_FALSE(IsShowing("HomeLayer/m_pTreasureDigBtn"));
  EXPECT_EQ(ActivityLoopManager::Inst().GetActivityLoopIndex(), EPinata);

  WinAndComeHome();
  DismissPopUps();
  EXPECT_TRUE(ActivityPinataManager::Inst().IsActivityOpen());
  EXPECT_TRUE(IsShowing("HomeLayer/m_pPinataBtn"));
  RunOut();
  EXPECT_FALSE(IsShowing("HomeLayer/m_pPinataBtn"));
  EXPECT_EQ(ActivityLoopManager::Inst().GetActivityLoopIndex(), MergeCinderella);

  // The fourth win, from 13 to 14, shows that the turn wraps from the pinata back to the merge
  // event.
  WinAndComeHome();
  DismissPopUpsUntil("ActivityNewMergeLayer");
  EXPECT_TRUE(MergeData::IsActivityOpen());
}

// The developer panel ends the merge event under its announcement: the announcement goes, instead of leading
// to the board of an ended event, and the dig that comes next begins at home, not over that board.
TEST_F(RotationJourney, AnAnnouncementLeavesWithItsEventAndTheNextBeginsAtHome) {
  StartAtHome([] {
    Wins() = 10;
    KeepDailyBonusAway();
  });
  WinAndComeHome();
  DismissPopUpsUntil("ActivityNewMergeLayer");
  EXPECT_EQ(TextOf("ActivityNewMergeLayer/m_pActivityTime"), "13d 23h");
  // Clears the record, so the sound found below was played after this point and not by the merge
  // announcement.
  Audio::Inst().ForgetPlayed();
  NextEvent();
  EXPECT_FALSE(IsShowing("ActivityNewMergeLayer"));
  DismissPopUpsUntil("ActivityNewTreasureDiggingLayer");
  // The exact list matters: a merge board left open would be a third entry.
  EXPECT_THAT(OpenLayers(), testing::ElementsAre("HomeLayer", "ActivityNewTreasureDiggingLayer"));
  EXPECT_FALSE(MergeData::IsActivityOpen());
  EXPECT_EQ(TextOf("ActivityNewTreasureDiggingLayer/m_pActivityTime"), "6d 23h");
  EXPECT_THAT(Audio::Inst().Played(), testing::Contains("Sound/activityShow"));

  NextEvent();
  EXPECT_FALSE(IsShowing("ActivityNewTreasureDiggingLayer"));
  DismissPopUps();
  EXPECT_TRUE(ActivityPinataManager::Inst().IsActivityOpen());
}

TEST_F(RotationJourney, TheDeveloperPanelClosesAnEventThatAClockSetBackHoldsSoThatNoneRunsBesideTheNext) {
  StartAtHome([] {
    Wins() = 30;
    KeepDailyBonusAway();
    ActivityLoopManager::Inst().m_pActivityLoopData->m_nCurActivityLoopIndex = MergeCinderella;
    MergeData::StartNewActivity();
  });
  DismissPopUps();
  Skip(-2 * kDay);
  NextEvent();
  DismissPopUps();
  EXPECT_TRUE(Dig().IsActivityOpen());
  // Two days back and three forward end one day after the merge event began, well inside its 14
  // days. Had the panel left it alone, it would be open again here, beside a dig that is three
  // days old.
  Skip(3 * kDay);
  Restart();
  DismissPopUps();
  EXPECT_FALSE(MergeData::IsActivityOpen());
  EXPECT_TRUE(Dig().IsActivityOpen());
}

}  // namespace
