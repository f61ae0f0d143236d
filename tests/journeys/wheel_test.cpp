/*
 * Follows the wheel event from the wins that earn a spin to the payout, including its sounds, its
 * daily costs and interrupted endings. The fixture sets the event's counters directly, opens the
 * wheel from home, and reads the prize off the segment that stands upright. Most checks take the
 * player's wealth before a spin and expect exactly the prize, and any bonus or doubling, on top of
 * it afterwards.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "drive/targets.h"
#include "engine/audio/audio.h"
#include "engine/core/step.h"
#include "engine/scene/node.h"
#include "events/wheel/activity_turntable_manager.h"
#include "frame/events/event_manager.h"
#include "frame/layers/vh_layer.h"
#include "frame/player/user_data.h"
#include "frame/sound/sound_path.h"
#include "support/analytics_log.h"
#include "support/journey.h"

namespace {

// Keeps both currencies in one value, so that a prize paid in the wrong one fails the comparison.
struct Wealth {
  int gold = 0;
  int sticks = 0;

  bool operator==(const Wealth&) const = default;
  Wealth operator+(Wealth other) const { return {gold + other.gold, sticks + other.sticks}; }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Wealth.
void PrintTo(const Wealth& wealth, std::ostream* out) {
  *out << wealth.gold << " gold, " << wealth.sticks << " sticks";
}

class PrizeWheel : public Journey {
 protected:
  static ActivityTurntableManager& Wheel() { return ActivityTurntableManager::Inst(); }
  static ActivityTurntableData& Record() { return *Wheel().m_pActivityData; }
  static Wealth Owned() {
    const UserData& player = UserData::Instance();
    // Counts the pending gold along with the balance, so a check doesn't depend on when the one is
    // moved into the other.
    return {player.GetGoldNum() + player.GetGoldChangeNum(), player.GetMagicNum()};
  }

  // Open early, so that no other feature's popup is in the way.
  void StartWithWheel() {
    StartAtHome([] { Record().m_nStartOpenLevel = 0; });
  }

  void OpenWithSpin(int spins_today) {
    // Set before the target is read, because the wins needed grow with the day's spins: 1 for the
    // first, 8 for the fifth.
    Record().m_nFinishTurntableNum = spins_today;
    Wheel().GMAddFinishLevel(Wheel().GetCurTargetLevelCount());
    Tap("HomeLayer/m_pTurntableBtn");
    WaitFor("ActivityTurntableLayer");
  }

  // Gives what the topmost segment says once the wheel stands.
  Wealth Spin() {
    Tap("ActivityTurntableLayer/m_pStopBtn");
    WaitFor("ActivityTurntableLayer/m_pGetBtn");
    return Prize();
  }

  Wealth Prize() {
    for (int index = 0; index < ActivityTurntableManager::kSegments; ++index) {
      const std::string segment = "ActivityTurntableLayer/Segment" + std::to_string(index);
      // The y axis of an upright segment has y = 1, the cosine of its angle. The limit lets
      // through about 2.5 degrees; with six segments a neighbour stands 60 degrees off and gives
      // 0.5.
      if (FindNodes(segment).at(0)->ToCanvas().y_axis.y < 0.999f) continue;
      const int amount = std::stoi(TextOf(segment));
      // The label carries no currency, so the amount decides: 2 is read as two sticks, and 50
      // would be read as gold.
      return amount > 2 ? Wealth{amount, 0} : Wealth{0, amount};
    }
    throw DriverError("no segment is under the pointer");
  }
};

TEST_F(PrizeWheel, SegmentsComeUpByTheirWeights) {
  StartWithWheel();
  std::array<int, 6> hits{};
  for (int spin = 0; spin < 100'000; ++spin) ++hits.at(Wheel().GetRewardBasedOnWeight());
  const std::array percent{8, 20, 12, 5, 25, 30};
  // 30 percent of 100,000 spins is 30,000, with a standard deviation of about 145, so the
  // tolerance of 500 is more than three deviations even for the most frequent segment.
  for (size_t index = 0; index < hits.size(); ++index) EXPECT_NEAR(hits[index], percent[index] * 1000, 500);
}

TEST_F(PrizeWheel, OpensAtEightWinsButNeverAtOnceForAnOldPlayer) {
  StartAtHome();
  EXPECT_FALSE(IsShowing("HomeLayer/m_pTurntableBtn"));
  UserData::Instance().AddWinNum(EDrawType::Draw1Cfg, 8);
  EXPECT_TRUE(Wheel().IsActivityOpen());
  UserData::Instance().AddWinNum(EDrawType::Draw3Cfg, 12);
  // A record made now, for a player with 8 + 12 = 20 wins, opens at 21, so one more win is needed.
  // Wins of both draw modes count.
  EXPECT_EQ(ActivityTurntableData().m_nStartOpenLevel, 21);
}

TEST_F(PrizeWheel, AWonHandBringsTheAnnouncementAndThenTheWheel) {
  StartWithWheel();
  Tap("HomeLayer/m_pStartBtn");
  WaitAtTable();
  WinQuickly();
  EXPECT_FALSE(FindNodes("GameOverLayer/m_pTurntableGet").empty());
  Wait(4);
  // Clears the log so that the single announcement sound is counted from the closing of the
  // game-over screen on.
  Audio::Inst().ForgetPlayed();
  Tap("GameOverLayer/m_pBtnClose");
  WaitFor("ActivityNewTurntableLayer");
  EXPECT_THAT(Audio::Inst().Played(), testing::Contains(sound::kActivityShow).Times(1));
  Tap("ActivityNewTurntableLayer/m_pGreatBtn");
  WaitFor("ActivityTurntableLayer");
  EXPECT_TRUE(ShowsText("You've earned a spin!"));
}

TEST_F(PrizeWheel, ADayOfSpinsCostsMoreWinsEachTimeAndEndsWithTheBonus) {
  StartWithWheel();
  Wheel().HasPopNew();
  // The wins that each spin of the day costs.
  for (const int wins : {1, 3, 4, 5, 8}) {
    for (int win = 0; win < wins; ++win) {
      // Checked before every win, so it shows both that the last spin was used up and that the
      // next doesn't come a win too early.
      ASSERT_FALSE(Wheel().IsCanSpin());
      Wheel().CompleteLevel();
    }
    EventManager::Dispatch(VHEventType::ShowHomeLayer);
    WaitFor("ActivityTurntableLayer");
    // Read in a statement of its own: in Owned() + Spin() the compiler could run the spin first.
    Wealth expected = Owned();
    expected = expected + Spin();
    Tap("ActivityTurntableLayer/m_pGetBtn");
    // Only the fifth spin brings the bonus of 150 gold, in a reward screen that must be collected
    // before the wheel closes.
    if (wins == 8) {
      CollectReward();
      expected.gold += 150;
    }
    WaitForGone("ActivityTurntableLayer");
    EXPECT_EQ(Owned(), expected);
  }
  WaitAtHome();
  EXPECT_EQ(TextOf("HomeLayer/m_pTurntableBtn"), "0/8");

  Skip(24 * 3600);
  UserData::Instance().CheckEveryDayTime();
  // A new day brings the cost back from 8 wins to 1.
  EXPECT_EQ(Wheel().GetCurTargetLevelCount(), 1);
}

// A tick for each of the four turns' pegs that pass the pointer, farther apart as the wheel slows, then the
// prize; the fifth spin's bonus has its own sound.
TEST_F(PrizeWheel, TicksAsEachPegPassesAndSoundsThePrizeAndTheBonus) {
  StartWithWheel();
  OpenWithSpin(4);
  Audio::Inst().ForgetPlayed();
  Tap("ActivityTurntableLayer/m_pStopBtn");
  std::vector<int> tick_frames;
  for (int frame = 0; !IsShowing("ActivityTurntableLayer/m_pGetBtn"); ++frame) {
    ASSERT_LT(frame, 10 * kStepsPerSecond);
    // Only sounds logged during this one step are looked at below, which dates each tick to its
    // frame.
    const size_t heard = Audio::Inst().Played().size();
    Step();
    for (size_t i = heard; i < Audio::Inst().Played().size(); ++i) {
      if (Audio::Inst().Played()[i] == sound::kTurntableTick) tick_frames.push_back(frame);
    }
  }
  // Four turns of six pegs make 24 ticks, and the part of a turn up to the prize adds at most
  // five. An assertion, since the gaps below need at least two entries.
  ASSERT_GE(tick_frames.size(), 24u);
  EXPECT_LE(tick_frames.size(), 29u);
  EXPECT_LE(tick_frames[1] - tick_frames[0], 6);
  EXPECT_GE(tick_frames.back() - tick_frames[tick_frames.size() - 2], 20);
  EXPECT_EQ(std::count(Audio::Inst().Played().begin(), Audio::Inst().Played().end(), sound::kTurntablePrize),
            1);
  EXPECT_EQ(Audio::Inst().Played().back(), sound::kTurntablePrize);

  Tap("ActivityTurntableLayer/m_pGetBtn");
  WaitFor("CommonRewardLayer");
  EXPECT_THAT(Audio::Inst().Played(), testing::Contains(sound::kBonus));
}

TEST_F(PrizeWheel, EverySegmentPaysWhatThePointerShowsAndAVideoDoublesIt) {
  StartWithWheel();
  // Spins until each segment's amount has come up. The amounts must differ from one another, or
  // the set would never fill.
  for (std::set<int> seen; seen.size() < ActivityTurntableManager::kSegments;) {
    OpenWithSpin(0);
    // Leaves some gold pending before the spin, which the payout must neither lose nor pay twice.
    UserData::Instance().AddGoldChangeNum(7);
    const Wealth before = Owned();
    const Wealth prize = Spin();
    // True the first time an amount comes up. That spin is doubled by the video and pays twice the
    // prize; a repeat is collected plainly and pays it once.
    const bool doubles = seen.insert(prize.gold + prize.sticks).second;
    doubles ? WatchVideo("ActivityTurntableLayer/m_pADBtn") : Tap("ActivityTurntableLayer/m_pGetBtn");
    WaitForGone("ActivityTurntableLayer");
    WaitAtHome();
    ASSERT_EQ(Owned(), before + prize + (doubles ? prize : Wealth()));
  }
  EXPECT_THAT(LoggedEvents(), testing::Contains("Turntable_VideoCompleted"));
}

TEST_F(PrizeWheel, TheBackKeyWaitsUntilTheWheelShowsItsCloseButton) {
  constexpr char kCollect[] = "ActivityTurntableLayer/m_pGetBtn";
  StartWithWheel();
  for (const int spins_today : {0, 4}) {
    SCOPED_TRACE(spins_today);
    OpenWithSpin(spins_today);
    const Wealth before = Owned();
    Tap("ActivityTurntableLayer/m_pStopBtn");
    // Presses the key about every half second for up to 5.4 seconds while the wheel turns; none of
    // these may close the screen.
    for (int press = 0; press < 12 && !IsShowing(kCollect); ++press) Back(), Wait(0.45);
    WaitFor(kCollect);
    Back();  // the prize waits for one of its own buttons
    Wait(1);
    ASSERT_TRUE(IsShowing(kCollect));
    EXPECT_EQ(Owned(), before);
    // Read before the tap, while the wheel is still there to be read.
    const Wealth prize = Prize();
    Tap(kCollect);
    Back();  // while it flies
    Wait(0.5);
    if (spins_today == 4) {
      WaitFor("CommonRewardLayer");
      EXPECT_TRUE(IsShowing("ActivityTurntableLayer/m_pCloseBtn"));
      CollectReward();
    }
    WaitForGone("ActivityTurntableLayer");
    WaitAtHome();
    EXPECT_EQ(Owned(), before + prize + (spins_today == 4 ? Wealth{150, 0} : Wealth()));
  }
  Tap("HomeLayer/m_pTurntableBtn");
  WaitFor("ActivityTurntableLayer");
  // Lets the layer finish appearing, so that the key meets a screen that is ready for it.
  Wait(VHLayer::kShowSeconds);
  Back();  // as the close button that it shows before a spin
  WaitForGone("ActivityTurntableLayer");
}

TEST_F(PrizeWheel, ASpinAndItsBonusArePaidOnceHoweverTheScreenEnds) {
  // Each ending runs twice, with the prize untouched and with it just tapped. In the crash without
  // a tap, the prize must already have been saved when the wheel stood still.
  const Action endings[] = {
      [&] {  // the key leaves the prize to its buttons, waits while it flies, and then leaves its bonus too
        Back();
        Wait(0.5);
        if (IsShowing("ActivityTurntableLayer/m_pGetBtn")) Tap("ActivityTurntableLayer/m_pGetBtn");
        for (int presses = 0; presses < 10 && IsShowing("ActivityTurntableLayer"); ++presses)
          Back(), Wait(0.5);
      },
      [&] { EventManager::Dispatch(VHEventType::ShowHomeLayer); },
      [&] { Restart(); },
      [&] { Restart(Ending::kCrash); },
  };
  StartWithWheel();
  for (const bool collects_first : {false, true}) {
    for (const Action& end : endings) {
      // Makes this the tenth spin, whose bonus is two sticks and not the fifth's 150 gold.
      OpenWithSpin(9);
      const Wealth before = Owned();
      const Wealth prize = Spin();
      if (collects_first) Tap("ActivityTurntableLayer/m_pGetBtn");
      end();
      Wait(1);
      WaitAtHome();
      // The extra parentheses keep the macro from splitting its argument at the comma inside the
      // braces.
      EXPECT_EQ(Owned(), (before + prize + Wealth{0, 2}));
      // The spin must be used up as well, or a restart would let the player spin again for the
      // same wins.
      EXPECT_FALSE(Wheel().IsCanSpin());
    }
  }
}

}  // namespace
