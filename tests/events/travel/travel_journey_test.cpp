/*
 * Plays the travel series through the running game: announcement, map, level, reward, and back
 * home. Most tests jump to a level with StartOnMap, win it at the table and return to the map,
 * where the win is shown and paid. Node names count levels from 1 and the manager from 0, so
 * Level82 is index 81, the last one. Restarts, crashes and skipped time are put between a win and
 * its payment to show that a reward is neither lost nor paid twice.
 */
#include <gmock/gmock.h>

#include <set>

#include "drive/table.h"
#include "engine/audio/audio.h"
#include "engine/motion/clip_player.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "events/travel/activity_new_vayren_layer.h"
#include "events/travel/activity_vayren_main_layer.h"
#include "events/travel/vayren_level_item.h"
#include "frame/events/event_manager.h"
#include "frame/layers/scene_roots.h"
#include "frame/player/user_data.h"
#include "game/rules/game_data.h"
#include "home/bonus/daily_bonus_manager.h"
#include "home/themes/theme_layer_manager.h"
#include "support/journey.h"

namespace {

const std::string kMap = "ActivityVayrenMainLayer";
const std::string kAnnouncement = "ActivityNewVayrenLayer";

class TravelJourney : public Journey {
 protected:
  TravelJourney() { options.config["sandbox.ads"] = std::string("off"); }

  static ActivityVayrenManager& Series() { return ActivityVayrenManager::Inst(); }
  static UserData& Player() { return UserData::Instance(); }
  // Needs an open map, since the result is dereferenced unchecked. Ask for it anew after each trip
  // to the table or restart rather than keep the reference.
  static ActivityVayrenMainLayer& Map() { return *CommonUIRoot().GetInChildren<ActivityVayrenMainLayer>(); }
  static bool Owns(int background) {
    return ThemeLayerManager::Inst().CheckThemeItemIsUnlockedByTypeAndId(EThemeType::GameBG, background);
  }
  static std::string AnnouncedReward() {
    return CommonUIRoot().GetInChildren<ActivityNewVayrenLayer>()->m_pHardRewardIcon->GetSprite().Name();
  }

  // With no wins to the player's name, no other feature has anything to show.
  void StartOnMap(int level_index) {
    StartAtHome([level_index] {
      // SetFirstShowed comes first: it begins a fresh series as long as no level is won, and the
      // level index must then be set in that series. It also keeps the announcement from opening
      // at home.
      Series().SetFirstShowed();
      Series().GMSetLevelIndex(level_index);
    });
    OpenMap();
  }
  void OpenMap() {
    Tap("HomeLayer/m_pActivityVayrenBtn");
    WaitFor(kMap);
  }
  void WinLevel() {
    Tap(kMap + "/m_pStartLevelBtn");
    WaitAtTable();
    WinQuickly();
  }
  void LeaveGameOver() {
    Wait(4);
    Tap("GameOverLayer/m_pBtnClose");
    WaitForGone("GameOverLayer");
  }
  // Closes whatever other features put first.
  void PassOnTo(const std::string& screen) {
    constexpr int kMostPopUps = 4;
    // The condition waits for home before it looks for the screen. Four layers may be closed on
    // the way; a fifth fails. The assertion leaves just this helper, so the calling test runs on.
    for (int closed = 0; WaitAtHome(), !IsShowing(screen); ++closed) {
      ASSERT_LT(closed, kMostPopUps) << "stuck on " << testing::PrintToString(OpenLayers());
      // The bonus is claimed before going back, so this layer is done with and does not hold up
      // the way to the screen.
      if (IsShowing("DailyBonusLayer")) DailyBonusManager::Inst().ClaimReward();
      Back();
      Wait(0.5);
    }
  }
  // Also as the pool makes it anew.
  void ExpectLastStationWon() {
    // Position 1 is the end with the last station. Going to 0 and back takes that station out of
    // the visible band and has it built again, and it must then still look won.
    for (const float scrolled : {1.0f, 0.0f, 1.0f}) {
      Map().m_pLevelScrollView->SetNormalizedPosition(scrolled);
      Wait(0.5);
    }
    const VayrenLevelItem& last = *Map().pAllVayrenLevelItems.at(TravelLevelCfg::kLevelCount - 1);
    EXPECT_TRUE(last.m_pCompletedObj->GetNode().IsVisible());
    EXPECT_FALSE(last.m_pAnimSpine->GetNode().IsVisible());
    EXPECT_FALSE(Series().IsNeedPlayUnlockAnim());
  }
  void ExpectToRestAtHome() {
    WaitForGone(kMap);
    // The pause gives a map that wrongly reopens time to show itself.
    Wait(3);
    EXPECT_FALSE(IsShowing(kMap));
    EXPECT_TRUE(Player().IsNormalDrawType());
  }
};

TEST_F(TravelJourney, TheSixthWinAnnouncesASeriesThatLeadsToItsFirstLevel) {
  // Five wins are on record and the hand played here is the sixth, the number that opens the
  // series.
  StartAtTable([] { Player().m_pSolitaireMainData->m_nWinCard1Num = 5; });
  WinQuickly();
  LeaveGameOver();
  PassOnTo(kAnnouncement);
  EXPECT_EQ(AnnouncedReward(), "bg_Christmas");
  EXPECT_THAT(Audio::Inst().Played(), testing::Contains("Sound/activityShow").Times(1));

  Tap(kAnnouncement + "/m_pStartLevelBtn");
  WaitFor(kMap);
  EXPECT_EQ(TextOf(kMap + "/m_pStartLevelBtn"), "Level 1");
  // The seven days are already running by the time the map is read.
  EXPECT_EQ(TextOf(kMap + "/m_pCDTimeTex"), "6d 23h");
  Tap(kMap + "/Level2");
  Wait(0.5);
  EXPECT_TRUE(IsShowing(kMap)) << "a locked level does not start";
  Tap(kMap + "/Level1");
  WaitAtTable();
  EXPECT_EQ(CurrentHand().m_nLevelId, Series().GetTravelLevelIdByIndex(0));
  EXPECT_FALSE(CurrentHand().m_b3CardPattern);
}

TEST_F(TravelJourney, ARewardLevelPaysOnTheMapAndThenOpensTheNext) {
  // Index 4 is Level 5, a draw-three level that pays 100 gold.
  StartOnMap(4);
  EXPECT_TRUE(IsShowing(kMap + "/m_pStartBtnDrawType3"));
  WinLevel();
  EXPECT_TRUE(Player().Get3CardPattern());
  LeaveGameOver();
  WaitFor("CommonRewardLayer");
  // The next level stays locked until the reward has been collected; its unlocking is played on
  // the map afterwards.
  EXPECT_EQ(Series().GetLockStateByIndex(5), ELockState::Locked);
  const int gold = Player().GetGoldNum();
  // Forgets earlier sounds, so the count of one below covers just what follows the reward.
  Audio::Inst().ForgetPlayed();
  CollectReward();
  EXPECT_EQ(Player().GetGoldNum(), gold + 100);

  Wait(2.5);
  EXPECT_THAT(Audio::Inst().Played(), testing::Contains("Sound/completelevel").Times(1));
  EXPECT_TRUE(Map().pAllVayrenLevelItems.at(4)->m_pNormalUnlock->IsVisible());
  EXPECT_EQ(Map().pAllVayrenLevelItems.at(4)->m_pAllLineSlider[4]->FillAmount(), 1);
  EXPECT_FALSE(Map().pAllVayrenLevelItems.at(5)->m_pNormalLock->IsVisible());
  EXPECT_EQ(TextOf(kMap + "/m_pStartLevelBtn"), "Level 6");
  Back();
  ExpectToRestAtHome();
}

TEST_F(TravelJourney, AWinIsPaidOnceThoughTheGameEndsBeforeTheMapShowsIt) {
  StartOnMap(19);
  const int wands = Player().GetMagicNum();
  WinLevel();
  // Ends the game while the win is still at the table. The reward is then due when the map is next
  // opened.
  Restart();
  WaitAtHome();
  OpenMap();
  CollectReward();
  // A crash right after collecting: the payment must already be saved, or the map would pay the
  // magic stick again.
  Restart(Ending::kCrash);
  WaitAtHome();
  OpenMap();
  EXPECT_FALSE(IsShowing("CommonRewardLayer"));
  EXPECT_EQ(Player().GetMagicNum(), wands + 1);
}

TEST_F(TravelJourney, AWinIsPaidThoughTheSeriesEndsBeforeTheMapShowsIt) {
  StartOnMap(19);
  const int wands = Player().GetMagicNum();
  WinLevel();
  // Ends the series after the win but before its payment. No map can be opened then, so the reward
  // is collected at home.
  Series().pActivityData->m_pEndTime = DateTime::Now();
  Restart();
  WaitAtHome();
  CollectReward();
  EXPECT_EQ(Player().GetMagicNum(), wands + 1);
}

// Both ways out of a finished map end its series, and the next one can come.
class FinishedMap : public TravelJourney, public testing::WithParamInterface<bool> {
 protected:
  // Runs once per parameter: true takes the back key, false the close button.
  void LeaveMap() { GetParam() ? Back() : Tap(kMap + "/m_pClose"); }
};

TEST_P(FinishedMap, TheLastLevelPaysItsBackgroundOnceAndLeavingEndsTheSeries) {
  StartOnMap(80);
  // Level 82 is still locked here, and tapping it opens a preview of the background it will pay
  // instead of a hand.
  Tap(kMap + "/Level82");
  WaitFor("ThemeLayer");
  EXPECT_EQ(ThemeLayerManager::Inst().GetPreviewGameBG(), EThemeGameBG::ThemeGameBG_2005);
  Back();
  WaitForGone("ThemeLayer");

  WinLevel();
  LeaveGameOver();
  WaitFor(kMap);
  // The lambda looks the map up on each try. Level 82 can be started once its lock has gone.
  WaitUntil([] { return !Map().pAllVayrenLevelItems.at(81)->m_pNormalLock->IsVisible(); });
  WinLevel();
  LeaveGameOver();
  CollectReward();
  EXPECT_TRUE(Owns(2005));
  EXPECT_EQ(TextOf(kMap + "/m_pStartLevelBtn"), "Completed");
  Wait(3);
  ExpectLastStationWon();

  LeaveMap();
  ExpectToRestAtHome();
  EXPECT_FALSE(IsShowing("HomeLayer/m_pActivityVayrenBtn"));
  EXPECT_FALSE(Series().pActivityData->m_bIsActivityOpen);
  // The series just left had round 0. The next place in the list of backgrounds decides what the
  // coming announcement shows.
  EXPECT_EQ(Series().GetCurRewardRound(), 1);

  // The next series asks for one more win, and the home event makes the game look for something to
  // announce.
  ++Player().m_pSolitaireMainData->m_nWinCard1Num;
  EventManager::Dispatch(VHEventType::ShowHomeLayer);
  PassOnTo(kAnnouncement);
  EXPECT_EQ(AnnouncedReward(), "bg_America");
}

INSTANTIATE_TEST_SUITE_P(ByBackKeyOrCloseButton, FinishedMap, testing::Bool());

TEST_F(TravelJourney, AFinishedSeriesKeepsItsPrizeAndSceneryOverARestart) {
  StartOnMap(81);
  WinLevel();
  LeaveGameOver();
  CollectReward();
  ASSERT_TRUE(Owns(2005));
  Restart(Ending::kCrash);
  WaitAtHome();
  OpenMap();
  // The player owns 2005 by now, yet the finished series must still show it: its final reward is
  // kept, not picked again from what the player lacks.
  EXPECT_EQ(Series().GetLastTravelData().Background(), EThemeGameBG::ThemeGameBG_2005);
  EXPECT_EQ(Map().m_pContentBg1->GetSprite().Name(), "beijing2(2)");
  EXPECT_EQ(Map().pAllVayrenLevelItems.at(81)->m_pHardRewardIcon->GetSprite().Name(), "bg_Christmas");
  ExpectLastStationWon();
  Back();
  ExpectToRestAtHome();
  EXPECT_FALSE(IsShowing("HomeLayer/m_pActivityVayrenBtn"));
}

TEST_F(TravelJourney, TheMapClosesAfterSevenDaysAndTheNextSeriesOffersTheNextReward) {
  StartOnMap(0);
  WinLevel();
  LeaveGameOver();
  WaitFor(kMap);
  // The full week passes with the map open, and the map has to close by itself.
  Skip(7 * 24 * 3600);
  ExpectToRestAtHome();
  EXPECT_FALSE(Series().CheckActivityIsOpen());

  ++Player().m_pSolitaireMainData->m_nWinCard1Num;
  Restart();
  PassOnTo(kAnnouncement);
  // The turn passes to the next background even though the first was never won, and the level won
  // in the old series does not carry over.
  EXPECT_EQ(AnnouncedReward(), "bg_America");
  EXPECT_EQ(Series().GetCurLevelIndex(), 0);
}

TEST_F(TravelJourney, ScrollingTheWholeMapKeepsOnlyTheStationsOfTheBand) {
  StartOnMap(0);
  std::set<const VayrenLevelItem*> made;
  // Steps of 0.02 add up inexactly in float, so the bound lies a little above 1 to make sure the
  // end is reached.
  for (float position = 0; position < 1.01f; position += 0.02f) {
    Map().m_pLevelScrollView->SetNormalizedPosition(position);
    Step();
    const float scrolled = -Map().m_pScrollContent->AnchoredPosition().y;
    for (int index = 0; index < TravelLevelCfg::kLevelCount; ++index) {
      const float above = Series().FigureScrollItemPos(index).y - scrolled;
      // Above is the height of a station over the scrolled edge. Stations strictly between -940
      // and 1580 must exist and the others must not.
      ASSERT_EQ(Map().pAllVayrenLevelItems.contains(index), -940 < above && above < 1580) << index;
    }
    // Collects addresses: a station that is reused for another level counts once. All 82 levels
    // must manage with at most 26 objects.
    for (const auto& [index, station] : Map().pAllVayrenLevelItems) made.insert(&*station);
    // The scroll content holds one child besides the stations, so any surplus would be a station
    // left behind.
    ASSERT_EQ(Map().m_pScrollContent->ChildCount(), std::ssize(Map().pAllVayrenLevelItems) + 1);
  }
  EXPECT_TRUE(IsShowing(kMap + "/Level82"));
  EXPECT_LE(made.size(), 26u) << "stations are reused";
}

}  // namespace
