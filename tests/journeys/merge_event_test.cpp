/*
 * Plays the merge event from its announcement after the tenth win to the payout of whatever is
 * left on its board. The tests act through taps, drags and purchases, and check the result both on
 * the screen and in the records that Record() and Player() return. Restarts are placed between the
 * steps to show that progress was saved and that nothing is paid twice. The endings share
 * ExpectLeftoversPaidOnce, which also checks that the next event has taken over.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/ui/button.h"
#include "events/rotation/activity_loop_manager.h"
#include "frame/layers/layer_name.h"
#include "journeys/merge_fixture.h"
#include "support/analytics_log.h"

namespace {

using namespace MergeCfg;

constexpr double kHour = 3600;

class MergeEventJourney : public MergeJourney {
 protected:
  // Backs out of whatever else the home screen has to show first.
  void DismissPopUpsUntil(std::string_view screen) {
    // Each round backs out of at most one layer, then gives the next pop-up a second to appear.
    // Running out of rounds fails the test, but FAIL() returns only from this helper, so the
    // caller carries on.
    for (int popup = 0; popup < 8; ++popup) {
      WaitAtHome();
      if (IsShowing(screen)) return;
      if (OpenLayers().back() != "HomeLayer") Back();
      Wait(1);
    }
    FAIL() << screen << " never came";
  }

  void Create() {
    Tap(kCreate);
    Wait(1.2);
  }

  void OpenGift() {
    WaitAtHome();
    Tap("HomeLayer/m_pCinderellaGiftBtn");
    WaitFor("OneAndOneLayer");
  }

  void TakePack() {
    WaitFor("PurchaseSuccessLayer");
    Tap("PurchaseSuccessLayer/m_pBtn_Close");
    WaitForGone("PurchaseSuccessLayer");
  }

  // Call this before the reward is collected: the balances are read first, so the totals to expect
  // are the balance plus the leftovers. The restart then shows that the payout was saved and is
  // not offered again.
  void ExpectLeftoversPaidOnce(int gold, int sticks) {
    gold += Player().GetGoldNum();
    sticks += Player().GetMagicNum();
    CollectReward();
    Restart();
    WaitAtHome();
    EXPECT_FALSE(IsShowing("CommonRewardLayer"));
    EXPECT_FALSE(IsShowing("m_pBtn_Cinderella"));
    EXPECT_EQ(Player().GetGoldNum(), gold);
    EXPECT_EQ(Player().GetMagicNum(), sticks);
    EXPECT_EQ(ActivityLoopManager::Inst().GetActivityLoopIndex(), EActivityLoopType::ETreasureDig);
  }
};

TEST_F(MergeEventJourney, TheTenthWinAnnouncesTheEventAndItsTutorialResumesAfterARestart) {
  options.config["sandbox.ads"] = std::string("off");
  StartAtTable([] { Player().m_pSolitaireMainData->m_nWinCard1Num = 9; });
  WinQuickly();
  // The win alone does not open the event; the announcement is looked for only after the restart.
  EXPECT_FALSE(Record().m_nIsOpen);
  Restart();
  DismissPopUpsUntil("ActivityNewMergeLayer");
  Tap("ActivityNewMergeLayer/m_pStartBtn");
  WaitFor("m_pGuideStoryItemNode");
  EXPECT_TRUE(ShowsText("checklist"));
  // The story blocks the button, so the driver refuses the tap. The tap at Vec2() clears the
  // story, and the same button then answers.
  EXPECT_THROW(Tap(kCreate), DriverError);
  Wait(0.5);
  Tap(Vec2());
  Wait(0.5);
  Tap(kCreate);
  EXPECT_FALSE(Board().mBtnCreateItem->IsInteractable());  // greyed until the tutorial's piece has landed
  Wait(1.2);
  EXPECT_TRUE(Board().mBtnCreateItem->IsInteractable());
  EXPECT_EQ(At(13), "1001_1");

  // The restart comes with one tutorial piece in cell 13, so the tutorial has to go on from its
  // second step, not start over.
  Restart();
  OpenBoard();
  EXPECT_TRUE(ShowsText("Tap the fairy wand"));
  Create();
  EXPECT_TRUE(ShowsText("two matching items"));
  // A move the tutorial does not ask for. It must leave the piece in 13, or the next drag would
  // have nothing to bring to its match in 12.
  Move(13, 14);
  Wait(0.2);
  Move(13, 12);
  EXPECT_EQ(At(12), "1001_2");
  WaitFor("MergeNewItemLayer");
  Tap("MergeNewItemLayer/m_pBtn_Close");
  Create();
  EXPECT_FALSE(IsShowing("m_pSpotlight"));
  // Three pieces have been made by now, at one unit each: 7 - 3 = 4.
  EXPECT_EQ(TextOf("m_pText_Num"), "4");
}

TEST_F(MergeEventJourney, VideosGiveCurrencyUpToTheDaysLimitAndThenOnlyAHandDoes) {
  StartOnBoard(2, {});
  // A day allows five videos, so with four used the one watched below is the last.
  for (int used = 0; used < 4; ++used) Record().AddMergeCanAdNum();
  // With no currency left, the create button opens the offer of more instead of making a piece.
  const auto run_dry = [&] {
    Record().m_nActivityMonetaryNum = 0;
    Tap(kCreate);
    WaitFor("CinderellaEarnMoreLayer");
  };
  run_dry();
  AbandonVideo("CinderellaEarnMoreLayer/m_pBtn_Ad");
  // An abandoned video pays nothing and does not use up the last one, which can still be watched
  // next.
  EXPECT_EQ(Record().m_nActivityMonetaryNum, 0);
  WatchVideo("CinderellaEarnMoreLayer/m_pBtn_Ad");
  WaitUntil([] { return Board().m_pFlyIcon->IsActive(); }, "the currency's flight");
  EXPECT_FALSE(Board().mBtnCreateItem->IsInteractable());  // greyed while it cannot answer
  // Cleared in mid-flight, so that the one sound counted below belongs to the landing.
  Audio::Inst().ForgetPlayed();
  Wait(1.5);
  EXPECT_TRUE(Board().mBtnCreateItem->IsInteractable());
  EXPECT_THAT(Audio::Inst().Played(), testing::Contains("Sound/treasureDigGet").Times(1));  // as it lands
  EXPECT_EQ(TextOf("m_pText_Num"), "5");
  EXPECT_THAT(LoggedEvents(), testing::Contains(testing::StartsWith("Rv_EarnMore levelId=")).Times(1));

  // The limit is reached now, so the video button is gone and playing a hand is the way left to
  // earn currency.
  run_dry();
  EXPECT_FALSE(IsShowing("CinderellaEarnMoreLayer/m_pBtn_Ad"));
  Tap("CinderellaEarnMoreLayer/m_pBtn_Play");
  WaitAtTable();
  WinQuickly();
  EXPECT_EQ(TextOf("m_pCinderellaGet"), "+2");
  Restart();
  WaitAtHome();
  EXPECT_EQ(TextOf("m_pBtn_Cinderella/m_pResPointNum"), "2");
  Skip(24 * kHour);
  EXPECT_EQ(Record().GetMergeCanAdNum(), 5);
}

TEST_F(MergeEventJourney, ThePaidPackUnlocksTheFreeOneAndTheOfferMovesOn) {
  StartAtHome(MergeData::StartNewActivity);
  const int gold = Player().GetGoldNum();
  OpenGift();
  Tap("OneAndOneLayer/m_pBtn_Free");
  // The free pack is still locked and this purchase is cancelled, so the currency stays at the 7
  // it started with.
  CancelPurchase("OneAndOneLayer/m_pBtn_Pay");
  EXPECT_EQ(Record().m_nActivityMonetaryNum, 7);
  EXPECT_THAT(Audio::Inst().Played(), testing::Contains("Sound/tipsShow"));
  Audio::Inst().ForgetPlayed();
  Buy("OneAndOneLayer/m_pBtn_Pay");
  TakePack();
  EXPECT_THAT(Audio::Inst().Played(), testing::Contains("Sound/bonus").Times(1));

  // Restarting between the two packs shows that the purchase is remembered and still unlocks the
  // free one.
  Restart();
  OpenGift();
  EXPECT_TRUE(ShowsText("Purchased"));
  Tap("OneAndOneLayer/m_pBtn_Free");
  TakePack();
  EXPECT_EQ(Player().GetGoldNum(), gold + 300 + 120);
  EXPECT_EQ(Record().m_nActivityMonetaryNum, 7 + 7 + 3);
  EXPECT_EQ(Record().GetActivityMonetaryChangeNum(), 0);

  OpenGift();
  EXPECT_EQ(TextOf("m_pText_GoldNum1"), "600");
  // The offer of 600 runs out unbought. Its button stays away until the restart, which brings the
  // next offer, of 900.
  Skip(4 * kHour);
  WaitForGone("OneAndOneLayer");
  EXPECT_FALSE(IsShowing("m_pCinderellaGiftBtn"));
  Restart();
  OpenGift();
  EXPECT_EQ(TextOf("m_pText_GoldNum1"), "900");
}

// Only a clock set back leaves more than a day in a window: its countdown still counts whole hours.
TEST_F(MergeEventJourney, AGiftWindowWithMoreThanADayLeftCountsDownInWholeHours) {
  StartAtHome(MergeData::StartNewActivity);
  // The 11 odd seconds keep the minutes at 55 while the test waits and opens the gift. Hours
  // wrapped at a day would read 03 instead of 27.
  Record().m_nOneAndOneTime = MergeData::GetTodayTotalSeconds() + 27 * 3600 + 55 * 60 + 11;
  Wait(1.5);
  EXPECT_THAT(TextOf("HomeLayer/m_pCinderellaGiftBtn/m_pActivityTime"), testing::StartsWith("27:55:"));
  OpenGift();
  EXPECT_THAT(TextOf("OneAndOneLayer/m_pText_Time"), testing::StartsWith("27:55:"));
}

TEST_F(MergeEventJourney, APackWhoseWindowEndsAtTheTillIsDeliveredAsShown) {
  StartAtHome(MergeData::StartNewActivity);
  const int gold = Player().GetGoldNum();
  OpenGift();
  // The store sheet is already open when the window runs out, so the purchase finishes after its
  // offer has expired. Both packs must still hold the 300 and 120 gold that were shown.
  OpenStoreSheet("OneAndOneLayer/m_pBtn_Pay");
  Skip(4 * kHour);
  Wait(2);
  Tap("StoreSheet/Buy");
  TakePack();
  Tap("OneAndOneLayer/m_pBtn_Free");
  TakePack();
  EXPECT_EQ(Player().GetGoldNum(), gold + 300 + 120);
  EXPECT_EQ(Record().GetOneAndOneCurIndex(), 1);
  EXPECT_FALSE(Record().GetIsBuyOneAndOne());
}

TEST_F(MergeEventJourney, TheTopLevelEndsTheEventOnceTheBoardCloses) {
  StartOnBoard(10, {{1, kMain, 10}, {2, kMain, 10}, {3, kCoin, 5}});
  // Two pieces of level 10 merge into the top one. The payout has to wait while the board is open.
  Move(1, 2);
  WaitFor("MergeNewItemLayer");
  Tap("MergeNewItemLayer/m_pBtn_Close");
  WaitForGone("MergeNewItemLayer");
  EXPECT_FALSE(IsShowing("CommonRewardLayer"));
  // Summed after the merge and before the board closes, so that it counts the new top piece and
  // not the two that made it.
  int gold = 0;
  for (const auto& [cell, piece] : Record().mpMergeItemDataDic) gold += piece.Pay();
  Tap("MergeActivityLayer/mBtnClose");
  ExpectLeftoversPaidOnce(gold, 0);
}

TEST_F(MergeEventJourney, TheLastDayEndsTheEvent) {
  StartAtHome([] {
    merge_board::Lay(5, {{1, kCoin, 1},
                         {2, kCoin, 3},
                         {3, kCoin, 5},
                         {4, kMagicStick, 5},
                         {5, kMagicStick, 5},
                         {6, kMagicStick, 4},
                         {7, kBubble, 5}});
  });
  // Stops five seconds short of the fourteen days and waits two, so the event is still there to be
  // seen before it goes.
  Skip(14 * 24 * kHour - 5);
  Wait(2);
  EXPECT_TRUE(IsShowing("m_pBtn_Cinderella"));
  WaitForGone("m_pBtn_Cinderella");
  Restart();
  WaitFor("CommonRewardLayer");
  ExpectLeftoversPaidOnce(306, 2);
}

// However the event ends under its board, the board leaves with it, so that nothing more is played on it;
// what is left on it is paid at home.
TEST_F(MergeEventJourney, ABoardWhoseEventEndsUnderItCloses) {
  const Action endings[] = {
      [&] {  // the developer panel's next event
        Open(ELayerName::TestLayer);
        Tap("TestLayer/m_nNextAct");
        Tap("TestLayer/m_pClose");
      },
      [&] { Skip(14 * 24 * kHour); },  // its last day
  };
  // Each ending gets a folder of its own, so the second run does not start from the first one's
  // save. The folders are declared outside the loop and outlive both runs.
  const TempFolder folders[std::size(endings)];
  for (size_t ending = 0; ending < std::size(endings); ++ending) {
    options = RepeatableOptions(folders[ending].Path());
    StartOnBoard(2, {{1, kMain, 2}, {2, kMain, 2}, {3, kCoin, 2}});
    endings[ending]();
    Wait(1.5);
    EXPECT_FALSE(IsShowing("MergeActivityLayer"));
    // The two unmerged main pieces pay nothing; the coin piece alone is owed.
    ExpectLeftoversPaidOnce(GetRewardNumOfMergeId(kCoin, 2), 0);
  }
}

}  // namespace
