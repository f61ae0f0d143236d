/*
 * Plays the dig event in the running game and checks what the player sees against what the game
 * has recorded. A test puts its state in place at the start through the fixture, then taps, waits,
 * moves the clock or restarts, and reads back pickaxes, gold, level and open screens. Dig(),
 * Record() and Player() reach state that the running game shares, so a gold count to compare with
 * is taken before the step that should change it. Tests that start the game several times in a
 * loop call Stop() at the end of each pass.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "drive/targets.h"
#include "engine/audio/audio.h"
#include "engine/motion/clip_player.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "events/dig/activity_treasure_dig_side_layers.h"
#include "events/dig/activity_treasure_digging_layer.h"
#include "frame/events/event_manager.h"
#include "frame/layers/layer_name.h"
#include "frame/layers/scene_roots.h"
#include "frame/sound/sound_path.h"
#include "journeys/dig_fixture.h"
#include "support/analytics_log.h"

namespace {

using testing::Contains;
using enum TreasureDigGuideStep;

using TreasureDig = DigJourney;

// A stone tapped in the second between the clock going back before the start and the board's closing.
TEST_F(TreasureDig, AHeldDigTakesNoStoneBeforeItsBoardCloses) {
  StartDigging(5);
  OpenBoard();
  const TreasureGridPos cell = Dig().GetAllGridTarget().front().m_pAllGridIndex.front();
  // Digging() has just started the event, so an hour back puts the clock before its start.
  Skip(-3600);
  Tap(Cell(cell));
  Wait(1.5);
  EXPECT_FALSE(IsShowing(kBoard));
  EXPECT_EQ(Dig().GetPropNum(), 5);
  EXPECT_FALSE(Dig().GetGridOpenState(cell.x, cell.y));
}

TEST_F(TreasureDig, TheTutorialLeadsIntoTenLevelsThatEachPayOnceAndEndOnTheFinishedScreen) {
  StartAtHome(MakeDigNext);
  DismissPopUpsUntil("ActivityNewTreasureDiggingLayer");
  EXPECT_TRUE(IsShowing("HomeLayer/m_pTreasureDigBtn"));
  Tap("ActivityNewTreasureDiggingLayer/m_pStartBtn");
  WaitFor(kBoard);
  EXPECT_TRUE(ShowsText("Break stones with pickaxes"));
  EXPECT_THROW(Tap(Cell({2, 2})), DriverError);  // under the tutorial's mask
  DigAt({0, 1}, 2);
  EXPECT_EQ(Dig().GetCurGuideStep(), GuideStep2);
  EXPECT_TRUE(ShowsText("Treasure located!"));

  Restart();  // the tutorial picks up where it was
  OpenBoard();
  EXPECT_TRUE(ShowsText("Treasure located!"));
  DigAt({1, 1}, 3.5);
  EXPECT_EQ(Dig().GetCurGuideStep(), GuideFinish);
  EXPECT_FALSE(IsShowing("ActivityTreasureDiggingLayer/m_pGuideMask"));
  EXPECT_EQ(TextOf("ActivityTreasureDiggingLayer/m_pProgressText"), "1/3");
  EXPECT_EQ(TextOf("m_pHammerNum"), "1");

  // The tutorial leaves one pickaxe, and each covered cell takes one, so ten levels need a large
  // stock.
  Record().m_nHammerProp = 400;  // as the developer panel gives them
  for (int level = 0; level < ActivityTreasureDigMananger::GetAllLevelCount(); ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    EXPECT_EQ(TextOf("m_pLevelText"), std::to_string(level + 1) + "/10");
    const int gold = Gold(), wands = Player().GetMagicNum();
    // ClearLevel digs the pictures and passes over the coins, so the differences hold the level's
    // reward alone: index 4, for instance, gives no gold and one wand. On the first level it has
    // two of the three pictures left to dig, as the tutorial took one. Its closing wait lets the
    // next level's number come up before the loop reads it.
    ClearLevel();
    EXPECT_EQ(Gold() - gold, kLevelGold[level]);
    EXPECT_EQ(Player().GetMagicNum() - wands, kLevelWands[level]);
  }
  WaitFor("ActivityFinishTreasureDiggingLayer");
  EXPECT_TRUE(ShowsText("You uncovered all the treasures"));
  EXPECT_THAT(LoggedEvents(), Contains("TreasureDig_GetReward").Times(10));
  Tap("ActivityFinishTreasureDiggingLayer/m_pOKBtn");
  WaitAtHome();
  EXPECT_FALSE(IsShowing("HomeLayer/m_pTreasureDigBtn"));
  EXPECT_FALSE(Dig().IsMarkedOpen());
  EXPECT_EQ(ActivityLoopManager::Inst().GetActivityLoopIndex(), EActivityLoopType::EPinata);
}

TEST_F(TreasureDig, AfterTheLastLevelsRewardTheBoardClosesAndThenTheFinishedScreenComes) {
  StartAtHome(NearlyDug(9, 1));
  OpenBoard();
  DigAt(LastCells(false).front());
  WaitFor("CommonRewardLayer");
  Tap("CommonRewardLayer/m_pGetBtn");
  // Levels count from 0, so clearing index 9 moves the count to 10, one past the last.
  WaitUntil([] { return Dig().GetCurLevel() == 10; }, "the last level-up");
  const auto has = [](const char* screen) { return std::ranges::count(OpenLayers(), screen) > 0; };
  WaitUntil([&] { return has("ActivityFinishTreasureDiggingLayer"); }, "the finished screen", 1);
  // Checked as soon as the finished screen is among the open layers, so a board still open beside
  // it fails here.
  EXPECT_FALSE(has(kBoard)) << "the finished screen comes once the board has gone";
}

TEST_F(TreasureDig, ALevelDoneSoundsOnceAsItsRewardShows) {
  StartAtHome(NearlyDug(3, 1));
  OpenBoard();
  // Forgets what sounded while the board opened, so that the count starts with the last dig.
  Audio::Inst().ForgetPlayed();
  DigAt(LastCells(false).front());
  WaitFor("CommonRewardLayer");
  EXPECT_THAT(Audio::Inst().Played(), Contains(sound::kTreasureDigLevelDone).Times(1));
}

TEST_F(TreasureDig, TheFinishedScreenComesEvenWhenTheBoardIsClosedFirst) {
  StartAtHome(NearlyDug(9, 1));
  OpenBoard();
  DigAt(LastCells(false).front());
  CollectReward();
  Back();
  WaitFor("ActivityFinishTreasureDiggingLayer");
}

TEST_F(TreasureDig, ADugCellTakesNoPickaxeAndAnUnfinishedDigBlocksNothingLater) {
  // The three pickaxes are traced to the end: the first dig leaves 2, the second tap on the same
  // cell keeps 2, the dig that is broken off leaves 1, and the dig after reopening leaves 0. A
  // final 0 therefore shows both that the broken-off dig was charged and that the next one was
  // accepted.
  StartDigging(3, 2);
  OpenBoard();
  const TreasureGridPos first = Dig().GetAllGridTarget().front().m_pAllGridIndex.front();
  DigAt(first);
  DigAt(first);
  EXPECT_EQ(Dig().GetPropNum(), 2);
  Tap(Cell(Dig().GetAllGridTarget().back().m_pAllGridIndex.front()));
  EventManager::Dispatch(VHEventType::ShowHomeLayer);  // in the middle of the crack, where the back key waits
  WaitAtHome();
  OpenBoard();
  EXPECT_FALSE(Dig().GetIsClickChessItem());
  DigAt(Dig().GetAllGridTarget()[1].m_pAllGridIndex.front());
  EXPECT_EQ(Dig().GetPropNum(), 0);
}

TEST_F(TreasureDig, ACoinIsTheCountersAsSoonAsItIsTakenEvenIfTheBoardClosesUnderIt) {
  StartDigging(5, 2);
  OpenBoard();
  // Level index 2 has coins, and its pictures stay covered here, so a gain of 3 is the coin's
  // alone. The reference points into the dig's own list and is not used after the board closes.
  const TreasureData& coin = *std::ranges::find_if(Dig().GetAllGridTarget(), &TreasureData::IsCoin);
  const int gold = Gold();
  DigAt(coin.m_pAllGridIndex.front(), 1.3);
  Back();
  WaitAtHome();
  EXPECT_EQ(Gold() - gold, 3);
  EXPECT_EQ(TextOf("HomeLayer/m_pGoldNum"), std::to_string(gold + 3));
}

// The board goes before the coin has flown, and does not come back: the gold was the player's at the dig.
TEST_F(TreasureDig, ACoinDugJustBeforeItsBoardGoesForGoodIsStillTheirs) {
  const struct {
    const char* name;
    std::function<void()> take_the_board_away;
  } roads[] = {
      {"the days run out", [this] { Wait(2); }},
      {"the home screen is asked for", [] { EventManager::Dispatch(VHEventType::ShowHomeLayer); }},
      {"the game quits, and the event is over when it starts again",
       [this] {
         // The event ends about 20 seconds after the start and its grace one day later, so ten
         // days lie past both.
         Skip(10 * kDay);
         Restart();
       }},
  };
  for (const auto& road : roads) {
    // Each a different moment between two ticks of the board's countdown.
    for (const double days_left : {20.0, 20.25, 20.5, 20.75}) {
      SCOPED_TRACE(testing::Message() << road.name << ", " << days_left);
      StartAtHome([=] {
        Digging(5, 2)();
        // Must follow Digging(), which starts the event anew and would replace the end times.
        // Despite its name, days_left is given in seconds: 20.25 puts the end 20.25 seconds from
        // now.
        Record().m_pEndTime = DateTime::Now().AddSeconds(days_left);
        Record().m_pDelayEndTime = Record().m_pEndTime.AddDays(1);
      });
      DismissPopUps();
      OpenBoard();
      const int gold = Gold();
      // Popups and the opening of the board take a varying time, so the wait is worked out from
      // what is left: with 12.3 seconds to go it lasts 12.2. The tap then falls 0.1 seconds before
      // the end, and the short wait after it still leaves the coin in the air.
      Wait((Record().m_pEndTime - DateTime::Now()).TotalSeconds() - 0.1);
      Tap(Cell(LastCells(true).front()));
      Wait(0.05);
      road.take_the_board_away();
      WaitAtHome();
      EXPECT_FALSE(IsShowing(kBoard));
      EXPECT_EQ(Gold() - gold, 3);
      Stop();
    }
  }
}

// The last stone of a level's last treasure, broken just before the game closes, finishes the level: it
// pays at the next start, and the board takes the treasure and moves on when it shows again.
TEST_F(TreasureDig, ATreasureUncoveredAsTheGameEndsFinishesItsLevelWhichPaysAtTheNextStart) {
  StartDigging(40);
  OpenBoard();
  const int gold = Gold();
  for (int treasure = 0; treasure < 3; ++treasure) {
    // A copy, so that the loop does not depend on the dig's own list while the digs change it.
    const std::vector<TreasureGridPos> cells = Dig().GetAllGridTarget()[treasure].m_pAllGridIndex;
    // The usual 0.7 seconds let a stone crack and the check after it run. The last cell of the
    // third treasure gets 0.1, so that the restart cuts in before the treasure has been taken.
    for (const TreasureGridPos cell : cells) DigAt(cell, treasure < 2 || cell != cells.back() ? 0.7 : 0.1);
    if (treasure < 2) Wait(2.5);
  }
  Restart();
  CollectReward();
  EXPECT_EQ(Gold() - gold, kLevelGold[0]);
  OpenBoard();
  Wait(3);
  // The level was paid at home, so the reopened board may only move on: the gold stays at 100
  // above the start.
  EXPECT_FALSE(IsShowing("CommonRewardLayer"));
  EXPECT_EQ(Dig().GetCurLevel(), 1);
  EXPECT_EQ(Gold() - gold, kLevelGold[0]);
}

// The reward is owed from the moment it shows; however the game ends then, it is paid once.
TEST_F(TreasureDig, ALevelPaysOnceWhenTheGameEndsOnItsRewardScreen) {
  for (const Ending ending : {Ending::kQuit, Ending::kCrash}) {
    SCOPED_TRACE(ending == Ending::kQuit ? "quit" : "crash");
    StartDigging(40, 1);
    OpenBoard();
    const int gold = Gold();
    // Digs as ClearLevel does but leaves the reward untaken, so that the game ends with its screen
    // still up.
    while (!Dig().IsLevelComplete()) {
      UncoverNext();
      Wait(2.5);
    }
    WaitFor("CommonRewardLayer");
    Restart(ending);
    WaitAtHome();
    // No reward is collected after the restart, so the 150 gold must already be in the player's
    // count.
    EXPECT_EQ(Gold() - gold, kLevelGold[1]);
    OpenBoard();
    Wait(3);
    EXPECT_FALSE(IsShowing("CommonRewardLayer"));
    EXPECT_EQ(Dig().GetCurLevel(), 2);
    EXPECT_EQ(Gold() - gold, kLevelGold[1]);
    Stop();
  }
}

TEST_F(TreasureDig, OutOfPickaxesAVideoGivesFiveUntilTheDaysVideosAreUsedAndAHandWinsMore) {
  StartDigging(0, 3);
  OpenBoard();
  // Empties the stock in the record, so that the next tap on a stone brings up the tip instead of
  // a dig.
  const auto run_dry = [&] {
    Record().m_nHammerProp = 0;
    Tap(Cell({4, 4}));
    WaitFor("ActivityTreasureDigTipLayer");
  };
  run_dry();
  AbandonVideo("ActivityTreasureDigTipLayer/m_pAdBtn");
  EXPECT_EQ(Dig().GetPropNum(), 0);
  WatchVideo("ActivityTreasureDigTipLayer/m_pAdBtn");
  Audio::Inst().ForgetPlayed();
  WaitForGone("ActivityTreasureDigTipLayer");
  Wait(1);
  EXPECT_THAT(Audio::Inst().Played(), Contains(sound::kTreasureDigGet).Times(1));  // as they land
  EXPECT_EQ(Dig().GetPropNum(), 5);
  EXPECT_EQ(TextOf("m_pHammerNum"), "5");
  EXPECT_EQ(Dig().GetCanAdNum(), 4);

  // Each call uses up one of the day's videos: one of five was watched above, and four calls take
  // the rest.
  for (int used = 0; used < 4; ++used) Dig().AddCanAdNum();
  run_dry();
  EXPECT_FALSE(IsShowing("ActivityTreasureDigTipLayer/m_pAdBtn"));
  EXPECT_TRUE(IsShowing("ActivityTreasureDigTipLayer/m_pHui"));
  // Cleared first, so that the check at the table proves the button switched it on.
  Player().Set3CardPattern(false);
  Tap("ActivityTreasureDigTipLayer/m_pDraw3Btn");
  WaitAtTable();
  EXPECT_TRUE(Player().Get3CardPattern());
  WinQuickly();
  EXPECT_EQ(TextOf("m_pTreasureDigGetNum"), "+3");
  Restart();
  WaitAtHome();
  // The stock was emptied before the hand, so 3 is exactly what the win gave, kept through the
  // restart.
  EXPECT_EQ(Dig().GetPropNum(), 3);
  Skip(kDay);
  EXPECT_EQ(Dig().GetCanAdNum(), 5);
}

TEST_F(TreasureDig, TheGraceDayOffersTwoMoreDaysOnceByItself) {
  StartDigging(4, 2);
  // The event runs seven days and its grace one more, so this lands an hour into the grace day.
  Skip(7 * kDay + 3600);
  Restart();
  WaitFor("ActivityTreasureDigDelayTimeLayer");
  EXPECT_TRUE(ShowsText("Chance expires in"));
  // The second prize given up is greyed and being crossed out.
  const auto& offer = *CommonUIRoot().GetInChildren<ActivityTreasureDigDelayTimeLayer>();
  EXPECT_TRUE(offer.m_pMagicReward->GetInChildren<Image>()->IsGreyed());
  EXPECT_GT(offer.m_pMagicNo->GetNode().Scale().x, 0);
  EXPECT_EQ(TextOf("m_pTreasureDigBtn/m_pStateLabel"), "Extend");
  Audio::Inst().ForgetPlayed();
  Buy("ActivityTreasureDigDelayTimeLayer/m_pBuyBtn");
  WaitFor(kBoard);
  EXPECT_THAT(Audio::Inst().Played(),
              Contains(sound::kTreasureDigGet).Times(1));  // the clock lands on its button
  EXPECT_FALSE(IsShowing("ActivityTreasureDigDelayTimeLayer"));
  // Slightly less than two days are left by now, which the countdown shows as one day and 23
  // hours.
  EXPECT_EQ(TextOf("m_pCdTime"), "1d 23h");
  EXPECT_EQ(Dig().GetPropNum(), 4);
  Back();
  Restart();
  DismissPopUps();
  EXPECT_FALSE(IsShowing("ActivityTreasureDigDelayTimeLayer"));
  Tap("HomeLayer/m_pTreasureDigBtn");
  WaitFor(kBoard);
}

TEST_F(TreasureDig, AGraceDayLetGoEndsOnTheFinishedScreen) {
  StartDigging(4, 2);
  Skip(7 * kDay + 3600);
  Restart();
  WaitFor("ActivityTreasureDigDelayTimeLayer");
  Tap("ActivityTreasureDigDelayTimeLayer/m_pCancelBtn");
  DismissPopUps();
  Tap("HomeLayer/m_pTreasureDigBtn");  // the offer again, as often as asked
  WaitFor("ActivityTreasureDigDelayTimeLayer");
  // Together with the first skip this is eight days and an hour after the start, past the grace
  // day, while the offer is still open.
  Skip(kDay);
  WaitFor("ActivityFinishTreasureDiggingLayer");
  EXPECT_TRUE(ShowsText("Stay tuned for the next one"));
  Tap("ActivityFinishTreasureDiggingLayer/m_pOKBtn");
  WaitAtHome();
  EXPECT_FALSE(IsShowing("HomeLayer/m_pTreasureDigBtn"));
  EXPECT_FALSE(Dig().IsMarkedOpen());
  EXPECT_EQ(ActivityLoopManager::Inst().GetActivityLoopIndex(), EActivityLoopType::EPinata);
}

TEST_F(TreasureDig, TheBoardClosesWhenTheEventRunsOutUnderIt) {
  StartDigging(4, 2);
  OpenBoard();
  // Leaves at most a second of the seven days, which the wait below outlasts.
  Skip(7 * kDay - 1);
  Wait(2);
  EXPECT_FALSE(IsShowing(kBoard));
  WaitAtHome();
  EXPECT_EQ(TextOf("m_pTreasureDigBtn/m_pStateLabel"), "Extend");
}

TEST_F(TreasureDig, TheBoardOpenedWithoutADigClosesAtOnce) {
  StartAtHome();
  // Opens the layer directly, as no dig is running to open it from the home button.
  Open(ELayerName::ActivityTreasureDiggingLayer);
  Wait(1);
  EXPECT_FALSE(IsShowing(kBoard));
  WaitAtHome();
}

TEST_F(TreasureDig, AWonHandGivesPickaxesThatTheHomeButtonCollects) {
  // Starts with no pickaxes, so the 2 at the end can come only from this hand.
  StartAtTable(Digging(0, 1));
  WinQuickly();
  EXPECT_EQ(TextOf("m_pTreasureDigGetNum"), "+2");
  Wait(3.5);
  Tap("GameOverLayer/m_pBtnClose");
  WaitAtHome();
  Wait(2);
  EXPECT_FALSE(Dig().IsShowGetPropAni());
  EXPECT_TRUE(IsShowing("HomeLayer/m_pTreasureDigBtn/m_pRedDot"));
  EXPECT_EQ(Dig().GetPropNum(), 2);
}

}  // namespace
