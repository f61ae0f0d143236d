/*
 * Drives the popups around a game through taps, waits and restarts, and reads the effects off the
 * screen, the player's data, the log and the cloud. The win popup comes first, with its reward and
 * uploads, then the popup for a hand without moves, the menu, the pause and the rules. Many tests
 * compare PilesOf the hand before and after to see whether a move, a replay or a new deal took
 * place. Waits stand between the steps because layers, videos and cloud reads take time to finish.
 */
#include <gmock/gmock.h>

#include "drive/targets.h"
#include "engine/ui/scroll_view.h"
#include "frame/cloud/game_save_data_manager.h"
#include "frame/events/event_manager.h"
#include "frame/layers/layer_name.h"
#include "game/screens/game_over_layer.h"
#include "home/themes/theme_layer_manager.h"
#include "journeys/table_journey.h"
#include "sandbox/settings.h"
#include "support/analytics_log.h"

namespace {

using testing::Contains;

class Popups : public TableJourney {
 protected:
  static constexpr char kDouble[] = "GameOverLayer/m_pBtnAd";
  static constexpr char kClaim[] = "GameOverLayer/m_pBtnClose";

  // Counts GetGoldChangeNum in, so that the total holds while part of a reward sits there and not
  // yet in GetGoldNum.
  static int Gold() { return Player().GetGoldNum() + Player().GetGoldChangeNum(); }

  void WinAndWatchTheOpening() {
    WinQuickly();
    Wait(GameOverLayer::kOpeningSeconds);
  }
  void Choose(const std::string& button) {
    Tap("GameLayer/m_pMenu");
    WaitFor("MenuItemLayer");
    Tap("MenuItemLayer/" + button);
    WaitForGone("MenuItemLayer");
  }
  void StartWithoutWands(int gold) {
    StartAtTable([gold] {
      // Takes away whatever wands the player starts with, so that the tap on the wand leads to the
      // popup.
      Player().AddMagicNum(-Player().GetMagicNum());
      Player().AddGold(gold);
    });
    Tap(kWand);
    WaitFor("NoMovesLayer");
  }
};

TEST_F(Popups, TheFirstDoublingIsFreeAndPaysOnceHoweverOftenItIsTapped) {
  StartAtTable(InDrawThree);
  WinQuickly();
  EXPECT_EQ(Gold(), 60);
  // Taps the bare positions during the opening. The amount is still 60 afterwards, so neither tap
  // counted.
  for (const char* early : {kDouble, kClaim}) Tap(FindNodes(early).at(0)->CanvasPosition());
  Wait(GameOverLayer::kOpeningSeconds);
  EXPECT_EQ(TextOf("GameOverLayer/m_pTextGoldNum"), "60");
  EXPECT_TRUE(IsShowing("GameOverLayer/m_pDoubleGuideSpine"));

  // Three taps in a row must end at 120, which is one doubling, and the crash below shows that it
  // was saved by then.
  for (const char* button : {kDouble, kDouble, kClaim}) Tap(button);
  WaitUntil([&] { return TextOf("GameOverLayer/m_pTextGoldNum") == "120"; });
  WaitFor("HomeLayer");
  Restart(Ending::kCrash);
  WaitAtHome();
  EXPECT_EQ(Gold(), 120);
}

TEST_F(Popups, ALaterDoublingNeedsAVideoWatchedToItsEnd) {
  // Marks the free doubling as used, so that only a watched video leads from 40 to 80.
  StartAtTable([] { Player().m_pSolitaireMainData->m_bDidShowGameOverDoubleClick = true; });
  WinAndWatchTheOpening();
  AbandonVideo(kDouble);
  EXPECT_EQ(Gold(), 40);
  WatchVideo(kDouble);
  WaitFor("HomeLayer");
  EXPECT_EQ(Gold(), 80);
  EXPECT_THAT(LoggedEvents(), Contains("GameOver_VideoCompleted").Times(1));
}

TEST_F(Popups, EveryFifthWinGoesToTheCloud) {
  StartAtTable([] { Player().AddWinNum(EDrawType::Draw1Cfg, 3); });
  sandbox::Set("ads", "off");
  SignIn();
  GameSaveDataManager& cloud = GameSaveDataManager::Inst();
  // Three wins are already counted, so the loop plays the fourth to the sixth. The cloud still
  // shows 0 after the fourth, gets 5 with the fifth and keeps 5 after the sixth.
  for (const int wins : {4, 5, 6}) {
    EventManager::Dispatch(VHEventType::StartPlayGame);
    Step(2);
    WaitAtTable();
    WinQuickly();
    CloseInterstitial();
    Wait(GameOverLayer::kOpeningSeconds);
    Tap(kClaim);
    Wait(3);
    cloud.ReadDataFromRemote(cloud, [](bool) {});
    Wait(2);
    EXPECT_EQ(cloud.m_pRemoteData.value().m_nWinCard1Num, wins < 5 ? 0 : 5) << wins;
  }
}

TEST_F(Popups, TheFifthWinGoesToTheCloudAlsoWhenTheGameIsKilledInItsCelebration) {
  StartAtTable([] { Player().AddWinNum(EDrawType::Draw1Cfg, 4); });
  SignIn();
  Player().SaveData();  // with the four wins
  EventManager::Dispatch(VHEventType::StartPlayGame);
  Step(2);
  WaitAtTable();
  LayTable(NearlyWon());
  PlayToWin();
  Wait(1);
  // The game dies before a button of the win popup is tapped, so the upload cannot depend on the
  // claim.
  Restart(Ending::kCrash);
  WaitAtHome();
  GameSaveDataManager& cloud = GameSaveDataManager::Inst();
  cloud.ReadDataFromRemote(cloud, [](bool) {});
  Wait(2);
  ASSERT_TRUE(cloud.m_pRemoteData) << "nothing has reached the cloud";
  EXPECT_EQ(cloud.m_pRemoteData->m_nWinCard1Num, 5);
}

TEST_F(Popups, OnlyAHigherScoreIsTheDaysBestAndOnlyTheFirstWinChangesTheBackground) {
  StartAtTable();
  WinAndWatchTheOpening();
  const std::string score = TextOf("GameOverLayer/m_pTextBestScore");
  EXPECT_TRUE(IsShowing("GameOverLayer/m_pBeatNode"));
  EXPECT_THAT(LoggedEvents(), Contains(testing::HasSubstr("level_end Level_Success=level_")));
  Tap(kClaim);
  StartFromHome();
  EXPECT_EQ(ThemeLayerManager::Inst().GetThemeGameBg(), EThemeGameBG::ThemeGameBG_1004);

  // Resets the background by hand; if the second win changed it again, the last check would see
  // it.
  ThemeLayerManager::Inst().SetThemeGameBg(EThemeGameBG::ThemeGameBG_0);
  WinAndWatchTheOpening();
  // The same score twice is a tie, and a tie does not count as a new best.
  EXPECT_EQ(TextOf("GameOverLayer/m_pTextScore"), score);
  EXPECT_FALSE(IsShowing("GameOverLayer/m_pBeatNode"));
  Tap(kClaim);
  WaitFor("HomeLayer");
  EXPECT_EQ(ThemeLayerManager::Inst().GetThemeGameBg(), EThemeGameBG::ThemeGameBG_0);
}

TEST_F(Popups, GoldBuysAWandMoveOnlyWhenOneIsMade) {
  StartWithoutWands(400);
  const Piles dealt = PilesOf(CurrentHand());
  // A locked hand refuses the wand's move, so the popup closes and the 400 gold stay.
  CurrentHand().m_bIsLock = true;
  Tap("NoMovesLayer/m_pBtn_Gold");
  WaitForGone("NoMovesLayer");
  EXPECT_EQ(Gold(), 400);

  CurrentHand().m_bIsLock = false;
  Open(ELayerName::NoMovesLayer);
  Tap("NoMovesLayer/m_pBtn_Gold");
  Wait(3.5);
  EXPECT_EQ(Gold(), 0);
  EXPECT_NE(PilesOf(CurrentHand()), dealt);
}

TEST_F(Popups, APoorPlayerIsShownTheShopOrWatchesAVideoForTheMove) {
  // One gold short of the price of 400.
  StartWithoutWands(399);
  const Piles dealt = PilesOf(CurrentHand());
  Tap("NoMovesLayer/m_pBtn_Gold");
  WaitFor("ShoppingLayer");
  Back();
  WaitForGone("ShoppingLayer");
  WatchVideo("NoMovesLayer/m_pBtn_AD");
  EXPECT_THAT(LoggedEvents(), testing::Contains("UseMagic_VideoCompleted").Times(1));
  Wait(3.5);
  EXPECT_EQ(Gold(), 399);
  EXPECT_NE(PilesOf(CurrentHand()), dealt);
  EXPECT_FALSE(IsShowing("NoMovesLayer"));
}

TEST_F(Popups, TheNoMovesPopupSpendsAWandOrReplays) {
  StartAtTable([] { Player().AddMagicNum(147); });
  const Piles dealt = PilesOf(CurrentHand());
  Open(ELayerName::NoMovesLayer);
  EXPECT_EQ(TextOf("NoMovesLayer/m_pMagicNum"), "99");
  EXPECT_FALSE(IsShowing("NoMovesLayer/m_pBtn_Gold"));
  Tap("NoMovesLayer/m_pMagicStick");
  Wait(3.5);
  // The player starts with 3 wands: 3 + 147 = 150, shown as 99, and one is spent.
  EXPECT_EQ(Player().GetMagicNum(), 149);
  EXPECT_NE(PilesOf(CurrentHand()), dealt);

  Open(ELayerName::NoMovesLayer);
  TapAndSettle("NoMovesLayer/m_pBtn_Replay");
  EXPECT_EQ(PilesOf(CurrentHand()), dealt);
}

TEST_F(Popups, AnOwnerOfWandsMayStillWatchAVideoForTheMove) {
  StartAtTable([] { Player().AddMagicNum(2); });
  const Piles dealt = PilesOf(CurrentHand());
  Open(ELayerName::NoMovesLayer);
  EXPECT_TRUE(IsShowing("NoMovesLayer/m_pMagicStick"));
  EXPECT_TRUE(IsShowing("NoMovesLayer/m_pBtn_Replay"));
  WatchVideo("NoMovesLayer/m_pBtn_AD");
  Wait(3.5);
  // 3 + 2 wands and none spent, since the video pays for the move.
  EXPECT_EQ(Player().GetMagicNum(), 5);
  EXPECT_NE(PilesOf(CurrentHand()), dealt);
  EXPECT_FALSE(IsShowing("NoMovesLayer"));
}

TEST_F(Popups, TheMenuReplaysDealsAnewAndKeepsTheHandWhenItLeadsHome) {
  StartAtTable();
  const Piles dealt = PilesOf(CurrentHand());
  TapAndSettle(kStock);
  Choose("m_pBtn_Replay");
  WaitAtTable();
  EXPECT_EQ(PilesOf(CurrentHand()), dealt);

  Choose("m_pBtn_NewGame");
  WaitAtTable();
  EXPECT_NE(PilesOf(CurrentHand()), dealt);
  // The draw sets this hand apart from its fresh deal, so finding it again proves that it was kept
  // and not dealt anew.
  TapAndSettle(kStock);
  const Piles played = PilesOf(CurrentHand());
  Choose("m_pBtn_BackHome");
  StartFromHome();
  EXPECT_EQ(PilesOf(CurrentHand()), played);

  Player().SetDrawType(EDrawType::ChallengeCfg);
  Open(ELayerName::MenuItemLayer);
  EXPECT_FALSE(IsShowing("MenuItemLayer/m_pBtn_NewGame"));
}

TEST_F(Popups, ThePauseStopsTheClockUntilItIsLeftEitherWay) {
  StartAtTable();
  TapAndSettle(kStock);
  for (const bool by_key : {false, true}) {
    Open(ELayerName::PauseLayer);
    const double time = CurrentHand().GetTimeNum();
    Wait(2);
    EXPECT_EQ(CurrentHand().GetTimeNum(), time);
    by_key ? Back() : Tap("PauseLayer/m_pBtnContinue");
    WaitForGone("PauseLayer");
    EXPECT_GT(CurrentHand().GetTimeNum(), time);
  }
}

TEST_F(Popups, TheRulePagesTurnByArrowAndSnapAfterASwipe) {
  StartAtTable();
  Open(ELayerName::HowToPlayLayer);
  const auto& pages = *FindNodes("HowToPlayLayer/m_pScrollRect").at(0)->Get<ScrollView>();
  const auto expect_page = [&](int page, const char* words) {
    Wait(2);
    // Four pages spread over 0 to 1, so page 3 rests at 2 / 3.
    EXPECT_NEAR(pages.NormalizedPosition(), (page - 1) / 3.0, 1e-4);
    EXPECT_TRUE(ShowsText(words)) << page;
    EXPECT_TRUE(IsShowing("HowToPlayLayer/m_pPos" + std::to_string(page)));
    EXPECT_EQ(IsShowing("HowToPlayLayer/m_pBtnArrowLeft"), page > 1);
    EXPECT_EQ(IsShowing("HowToPlayLayer/m_pBtnArrowRight"), page < 4);
  };
  // A swipe of 80 is too short to leave page 1. One of 400 turns the page, except on the last one.
  Drag("40,200", "-40,200");
  expect_page(1, "The goal is");
  Drag("200,200", "-200,200");
  expect_page(2, "empty column");
  for (int taps = 0; taps < 2; ++taps) Tap("HowToPlayLayer/m_pBtnArrowRight");
  expect_page(4, "Stack of cards");
  Drag("200,200", "-200,200");
  expect_page(4, "Stack of cards");
  Tap("HowToPlayLayer/m_pBtnArrowLeft");
  expect_page(3, "descending order");
}

}  // namespace
