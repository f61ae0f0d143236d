// A dig level is done the moment its last picture is dug, and it pays once however the board or the event
// ends then.

#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "engine/core/step.h"
#include "engine/platform/clock.h"
#include "frame/events/event_manager.h"
#include "journeys/dig_fixture.h"

namespace {

constexpr int kLevel = 1;  // no coins, so that the gold is the level's alone
constexpr char kReward[] = "CommonRewardLayer";
constexpr char kOffer[] = "ActivityTreasureDigDelayTimeLayer";

class DigLevelEnd : public DigJourney {
 protected:
  // Its last picture waits for one cell.
  void StartNearlyDone(double seconds_left_in_the_days = 3 * kDay) {
    StartAtHome([=] {
      NearlyDug(kLevel, 1)();
      Record().m_pEndTime = DateTime::Now().AddSeconds(seconds_left_in_the_days);
      Record().m_pDelayEndTime = Record().m_pEndTime.AddDays(1);
    });
    DismissPopUps();
    gold_ = Gold();
    OpenBoard();
  }

  void DigTheLastPicture() { Tap(Cell(LastCells(false).front())); }
  void DigTheLastPictureBeforeTheEnd(double seconds) {
    Wait((Record().m_pEndTime - DateTime::Now()).TotalSeconds() - seconds);
    DigTheLastPicture();
  }

  // Buys the two more days that are offered, and sees the board go on at the next level, paid once.
  void ExtendAndGoOn() {
    if (!IsShowing(kOffer)) DismissPopUpsUntil(kOffer);
    Buy(std::string(kOffer) + "/m_pBuyBtn");
    WaitFor(kBoard);
    TakeWhatComes(3);
    EXPECT_EQ(Dig().GetCurLevel(), kLevel + 1);
    ExpectPaidOnce();
  }

  // Lets time pass, and sees that the extension offer never lies over the level's reward.
  void WaitWatching(double seconds) {
    for (int frame = 0; frame < seconds * kStepsPerSecond; ++frame) {
      Step();
      if (IsShowing(kReward) && IsShowing(kOffer)) {
        ADD_FAILURE() << "the extension offer covers the level's reward";
        return;
      }
    }
  }

  // Takes each reward screen that comes, without opening the board again.
  void TakeWhatComes(double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.5) {
      WaitWatching(0.5);
      if (IsShowing(kReward)) CollectReward();
    }
  }

  void ExpectPaidOnce() { EXPECT_EQ(Gold() - gold_, kLevelGold[kLevel]); }

  int gold_ = 0;
};

// A board closed at any moment after the last picture: the level is paid by then, on the board or at home.
TEST_F(DigLevelEnd, TheBackKeyOrTheCloseButtonAtAnyFrameAfterTheLastPicturePaysTheLevelOnce) {
  constexpr int kLastFrame = 2 * kStepsPerSecond;
  for (const bool back_key : {true, false}) {
    for (int frame = 0; frame <= kLastFrame; ++frame) {
      SCOPED_TRACE((back_key ? "the back key, frame " : "the close button, frame ") + std::to_string(frame));
      StartNearlyDone();
      DigTheLastPicture();
      Step(frame);
      if (IsShowing(kBoard)) back_key ? Back() : Tap(std::string(kBoard) + "/m_pCloseBtn");
      TakeWhatComes(6);
      if (IsShowing(kBoard)) Back();
      WaitAtHome();
      ExpectPaidOnce();

      OpenBoard();
      TakeWhatComes(3);
      EXPECT_EQ(Dig().GetCurLevel(), kLevel + 1);
      ExpectPaidOnce();
      Stop();
    }
  }
}

// The board goes while a coin and the level's last picture are still to land, or just as they do: however it
// goes, the level pays once, the coin's gold counts once, and the next showing has nothing left to fly and
// moves the level on at once.
TEST_F(DigLevelEnd, ABoardThatGoesWhileTheLastTreasuresFlyLeavesNothingToFlyAndEndsTheLevelAtOnce) {
  constexpr int kCoinLevel = 2;
  const struct {
    const char* name;
    std::function<void()> take_the_board_away;
  } roads[] = {
      {"the home screen is asked for", [] { EventManager::Dispatch(VHEventType::ShowHomeLayer); }},
      {"the game quits", [this] { Restart(); }},
      {"the game is killed", [this] { Restart(Ending::kCrash); }},
  };
  for (const auto& road : roads) {
    for (const double after_the_picture : {0.1, 1.0, 2.0, 3.0}) {
      SCOPED_TRACE(testing::Message()
                   << road.name << ", " << after_the_picture << " s after the last picture");
      StartAtHome(NearlyDug(kCoinLevel, 1));
      DismissPopUps();
      const int gold = Gold();
      OpenBoard();
      Tap(Cell(LastCells(true).front()));
      Wait(0.6);
      DigTheLastPicture();
      Wait(after_the_picture);
      road.take_the_board_away();
      TakeWhatComes(4);
      if (!IsShowing(kBoard)) OpenBoard();
      TakeWhatComes(2);
      EXPECT_EQ(Dig().GetCurLevel(), kCoinLevel + 1);
      EXPECT_EQ(Gold() - gold, kLevelGold[kCoinLevel] + 3);
      Stop();
    }
  }
}

// The last picture dug as the dig's days run out: the board closes, the level pays at home, and only then
// does the extension offer come; the extended board goes on at the next level.
TEST_F(DigLevelEnd, ALastPictureInTheLastTwoSecondsOfTheDaysPaysTheLevelOnceBeforeTheOffer) {
  for (int tenths = 1; tenths <= 20; ++tenths) {
    const double before_the_end = tenths / 10.0;
    SCOPED_TRACE(std::to_string(before_the_end) + " s before the end");
    StartNearlyDone(20);
    DigTheLastPictureBeforeTheEnd(before_the_end);
    TakeWhatComes(6);
    ExpectPaidOnce();
    ExtendAndGoOn();
    Stop();
  }
}

// The days run out while the board's reward screen is up: the offer waits until the reward is taken, and the
// extended board goes on at the next level, with nothing unpaid under it.
TEST_F(DigLevelEnd, TheExtensionOfferWaitsForTheLevelsRewardScreenToClose) {
  StartNearlyDone(20);
  DigTheLastPictureBeforeTheEnd(5);
  WaitFor(kReward);
  WaitWatching(8);
  EXPECT_TRUE(IsShowing(kReward));
  CollectReward();
  ExpectPaidOnce();
  ExtendAndGoOn();
}

// Owed in the record from the dig on: a game that ends at once, and an event that ends before the next start,
// still pay it.
TEST_F(DigLevelEnd, ALevelDugAsTheGameEndsPaysAtTheNextStartAfterTheEventHasEnded) {
  StartNearlyDone();
  Player().SaveData();  // as a game that has run for a while has
  DigTheLastPicture();
  Step();
  Skip(5 * kDay);
  Restart(Ending::kCrash);
  TakeWhatComes(4);
  ExpectPaidOnce();
  EXPECT_FALSE(Dig().IsMarkedOpen());
  Restart();
  TakeWhatComes(4);
  ExpectPaidOnce();
}

}  // namespace
