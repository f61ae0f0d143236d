/*
 * Plays the pinata party through the running game, by tapping nodes and reading back texts, open
 * layers and manager state. A test sets the party up at home, goes on to its screen and often to a
 * break, then compares the track, the purse or the place in the rotation. The numbers hang
 * together: pinatas come within reach at 20, 60 and 120 sticks, 120 is also the end of the track,
 * and a break uses no sticks up. Prizes are counted from the purse noted at the start, so they add
 * up over several breaks and restarts.
 */
#include <gmock/gmock.h>

#include "drive/targets.h"
#include "engine/scene/node.h"
#include "engine/ui/slider.h"
#include "events/pinata/activity_pinata_manager.h"
#include "events/rotation/activity_loop_manager.h"
#include "frame/events/event_manager.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "support/analytics_log.h"
#include "support/journey.h"

namespace {

using testing::ElementsAre;

constexpr double kThreeDays = 3 * 24 * 3600;
constexpr char kScreen[] = "ActivityPinataLayer";
constexpr char kOffer[] = "ActivityPinataGiftLayer";
constexpr char kBuy[] = "ActivityPinataGiftLayer/m_pBuyBtn";

class PinataParty : public Journey {
 protected:
  using Prize = std::pair<int, int>;  // gold, magic sticks

  static ActivityPinataManager& Party() { return ActivityPinataManager::Inst(); }
  static EActivityLoopType Slot() { return ActivityLoopManager::Inst().GetActivityLoopIndex(); }
  static Prize Owned() { return {UserData::Instance().GetGoldNum(), UserData::Instance().GetMagicNum()}; }
  // A difference, not a balance: it keeps growing over the breaks of one test. After prizes of 200
  // and 700 gold it reads 900.
  Prize Won() const { return {Owned().first - at_start_.first, Owned().second - at_start_.second}; }

  // With nothing left to pop up by itself, unless the party is new.
  void StartParty(int sticks, bool is_new = false) {
    StartAtHome([=] {
      // The rotation has to point at the pinata before the party starts, since closing the party
      // moves the rotation on from this slot.
      ActivityLoopManager::Inst().m_pActivityLoopData->m_nCurActivityLoopIndex = EActivityLoopType::EPinata;
      Party().StartNewActivity();
      Party().GMAddProp(sticks);
      // A new party leaves with both marks unset, so the help still opens by itself over the first
      // showing of the screen.
      if (is_new) return;
      Party().SetFirstShow();
      Party().SetHelpShow();
    });
    // Taken after the setup has run. The fixture holds it, not the game, so it outlasts a Restart
    // and Won() still counts from here.
    at_start_ = Owned();
  }

  void OpenScreen() {
    WaitAtHome();
    Tap("HomeLayer/m_pPinataBtn");
    WaitFor(kScreen);
  }

  // Needs enough sticks for the next pinata. It returns 0.3 seconds after the second tap and does
  // not wait for the reward: callers either collect it or interrupt the break at this point.
  void StartBreaking() {
    OpenScreen();
    Tap("ActivityPinataLayer/m_pHitBtn");
    WaitFor("ActivityPinataLayer/m_pBreakBtn");
    Tap("ActivityPinataLayer/m_pBreakBtn");
    Wait(0.3);
  }

 private:
  Prize at_start_;
};

TEST_F(PinataParty, ItsTurnStartsItAtHomeAndTheFirstReachablePinataPopsUpOnce) {
  StartAtHome([] {
    ActivityLoopData& rotation = *ActivityLoopManager::Inst().m_pActivityLoopData;
    rotation.m_nCurActivityLoopIndex = EActivityLoopType::EPinata;
    // With no card level needed, the rotation may open its event for a player without wins.
    rotation.m_nNeedCardLevel = 0;
  });
  WaitFor("HomeLayer/m_pPinataBtn");
  EXPECT_TRUE(IsShowing("HomeLayer/m_pPinataGiftBtn"));
  EXPECT_TRUE(Party().IsActivityOpen());
  EXPECT_EQ(TextOf("HomeLayer/m_pPinataBtn/m_pActivityTime"), "2d 23h");
  // The new party has no sticks and the first pinata needs 20, so nothing opens by itself yet.
  EXPECT_FALSE(IsShowing(kScreen));

  Party().GMAddProp(20);
  // The same home event is sent twice with 20 sticks in hand. The first must open the screen and
  // the second must not, though the pinata is still unbroken.
  for (const bool pops_up : {true, false}) {
    EventManager::Dispatch(VHEventType::ShowHomeLayer);
    Wait(3);
    ASSERT_EQ(IsShowing(kScreen), pops_up);
    if (!pops_up) break;
    Tap("ActivityPinataHelpLayer/m_pOKBtn");  // the help comes by itself with the first showing
    WaitForGone("ActivityPinataHelpLayer");
    EXPECT_TRUE(ShowsText("Time to break"));
  }
}

TEST_F(PinataParty, SticksReachThePinatasAndStopAtTheLast) {
  StartParty(0);
  const struct {
    // Each row gives the total of sticks, the index of the pinata being worked towards, and the
    // sticks it still lacks. With 59 sticks the second pinata, at 60, lacks 1; with 60 the third
    // is next and lacks 60 of its 120.
    int sticks, reached, missing;
  } cases[] = {{0, 0, 20}, {19, 0, 1}, {20, 1, 40}, {59, 1, 1}, {60, 2, 60}, {118, 2, 2}};
  for (const auto& [sticks, reached, missing] : cases) {
    // GMAddProp adds to what is there, so the step is the difference between rows: from 20 to 59
    // it adds 39.
    Party().GMAddProp(sticks - Party().GetPropNum());
    EXPECT_EQ(Party().GetCurTargetIndex(), reached) << sticks;
    EXPECT_EQ(Party().GetNextPinataNeedStick(), missing) << sticks;
  }

  UserData::Instance().SetDrawType(EDrawType::Draw3Cfg);
  Party().CompleteLevel();
  EXPECT_EQ(Party().GetPropNum(), 120);
  EXPECT_EQ(Party().GetTargetSliderValue(), 1);
  // The exchange reads the flag and clears it, so the next check can tell that a win on a full
  // track, which adds nothing, does not raise it again.
  EXPECT_TRUE(std::exchange(Party().m_bIsShowGetProp, false));
  Party().CompleteLevel();
  EXPECT_FALSE(Party().m_bIsShowGetProp);
}

TEST_F(PinataParty, AWinAtTheEndOfTheTrackShowsTheSticksItAdded) {
  // One stick short of the end. A draw-one win is worth 2 elsewhere in these tests, but here 1
  // fits, and both the game over layer and the home button must show that 1.
  StartParty(119);
  Tap("HomeLayer/m_pStartBtn");
  WaitAtTable();
  WinQuickly();
  Wait(4);
  EXPECT_EQ(TextOf("GameOverLayer/m_pPinataGet"), "+1");
  Tap("GameOverLayer/m_pBtnClose");
  WaitUntil([] { return IsShowing("HomeLayer/m_pPinataBtn/m_pGetPropNum"); });
  EXPECT_EQ(TextOf("HomeLayer/m_pPinataBtn/m_pGetPropNum"), "+1");
  EXPECT_EQ(Party().GetPropNum(), 120);
}

TEST_F(PinataParty, AFullTrackIsOfferedNoPack) {
  // With 120 sticks there is nothing left to sell, so the home button for the pack is hidden and
  // closing the screen leads straight home, without an offer.
  StartParty(120);
  EXPECT_FALSE(Party().IsCanBuyGift());
  EXPECT_FALSE(IsShowing("HomeLayer/m_pPinataGiftBtn"));
  OpenScreen();
  Tap("ActivityPinataLayer/m_pCloseBtn");
  WaitForGone(kScreen);
  EXPECT_THAT(OpenLayers(), ElementsAre("HomeLayer"));
}

TEST_F(PinataParty, TheLastMomentCountsAndTheEventClosesOnce) {
  StartParty(0);
  // The end time itself still counts as open; a millisecond later the party is over.
  Party().m_pActivityData->m_pEndTime = DateTime::Now();
  ASSERT_TRUE(Party().IsActivityOpen());
  Skip(0.001);
  EXPECT_FALSE(Party().CheckActivityIsOpen());
  // Finding the party over does not yet move the rotation: the slot is still the pinata's.
  EXPECT_EQ(Slot(), EActivityLoopType::EPinata);
  for (int asked = 0; asked < 2; ++asked) EXPECT_FALSE(Party().IsActivityOpen());
  Party().CloseActivity();
  // MergeCinderella follows EPinata. Had the repeated questions and the close moved the rotation
  // more than once, ETreasureDig or a later turn would stand here.
  EXPECT_EQ(Slot(), EActivityLoopType::MergeCinderella);
}

TEST_F(PinataParty, ARecordWithImpossibleValuesIsMended) {
  StartParty(0);
  ActivityPinataData& record = *Party().m_pActivityData;
  record.m_nWoodenStickNum = 5000;
  record.m_nBeatNum = record.m_nCurTargetIndex = -4;
  // The restart makes the game read the record again. The 5000 sticks come back as 120, and the
  // negative counts as a party with nothing broken, so the first pinata pays its 200 gold and 1
  // magic stick.
  Restart();
  StartBreaking();
  CollectReward();
  EXPECT_EQ(Party().GetPropNum(), 120);
  EXPECT_EQ(Won(), Prize(200, 1));
}

TEST_F(PinataParty, AHandFromItsPlayButtonIsDrawOneAndBringsThePlayerBackToBreakIt) {
  StartParty(19, /*is_new=*/true);
  // The player's own setting is draw three, so the check at the table proves that the play button
  // deals draw one regardless of it.
  UserData::Instance().Set3CardPattern(true);
  Tap("HomeLayer/m_pPinataBtn");
  WaitFor("ActivityPinataHelpLayer");
  Tap("ActivityPinataHelpLayer/m_pOKBtn");
  WaitForGone("ActivityPinataHelpLayer");
  EXPECT_TRUE(ShowsText("more stick to break"));

  Tap("ActivityPinataLayer/m_pPlayBtn");
  WaitAtTable();
  EXPECT_FALSE(UserData::Instance().Get3CardSetPattern());
  WinQuickly();
  Wait(4);
  EXPECT_EQ(TextOf("GameOverLayer/m_pPinataGet"), "+2");
  Tap("GameOverLayer/m_pBtnClose");
  WaitFor(kScreen);
  EXPECT_THAT(OpenLayers(), ElementsAre("HomeLayer", kScreen));
  EXPECT_EQ(TextOf("ActivityPinataLayer/m_pStickNumTex"), "21/120");
  // The gain was already seen on the party's screen, so home must not show it a second time.
  EXPECT_FALSE(Party().m_bIsShowGetProp);

  Back();  // as the close button, which offers the gift on the way out
  WaitFor("ActivityPinataGiftLayer");
  Back();
  Wait(3);
  EXPECT_THAT(OpenLayers(), ElementsAre("HomeLayer"));
  // 21 sticks reach the first pinata at 20 and it is unbroken, which the red dot points out.
  EXPECT_TRUE(IsShowing("HomeLayer/m_pPinataBtn/m_pRedDot"));
}

TEST_F(PinataParty, WithThePackAllThreeAreBrokenInOrderAndThePartyEnds) {
  StartParty(100);
  Tap("HomeLayer/m_pPinataGiftBtn");
  WaitFor(kOffer);
  EXPECT_EQ(TextOf("ActivityPinataGiftLayer/m_pStickCount"), "20") << "what fits on the track";
  // A cancelled purchase comes first, to show that it adds no sticks and leaves the pack on sale.
  CancelPurchase(kBuy);
  WaitUntil([this] { return ShowsText("Purchase Failed"); });
  EXPECT_EQ(Party().GetPropNum(), 100);
  Buy(kBuy);
  WaitFor("CommonRewardLayer");
  EXPECT_EQ(TextOf("CommonRewardLayer/rewardNum"), "20");
  CollectReward();
  EXPECT_EQ(Party().GetPropNum(), 120);
  EXPECT_FALSE(IsShowing("HomeLayer/m_pPinataGiftBtn"));

  // Running totals, not single prizes: the three pinatas pay 200, 700 and 1200 gold, and 1, 1 and
  // 2 magic sticks.
  for (const Prize& total : {Prize(200, 1), Prize(900, 2), Prize(2100, 4)}) {
    StartBreaking();
    CollectReward();
    EXPECT_EQ(Won(), total);
  }
  WaitAtHome();
  EXPECT_FALSE(IsShowing("HomeLayer/m_pPinataBtn"));
  EXPECT_EQ(Slot(), EActivityLoopType::MergeCinderella);
  EXPECT_THAT(LoggedEvents(), testing::Contains("Pinata_GetReward").Times(3));
}

TEST_F(PinataParty, ABreakThatIsCutShortPaysExactlyOnce) {
  StartParty(120);
  // The expiry has to stay last, because it ends the party and no further break could start after
  // it. The two restarts collect nothing afterwards: the prize must reach the purse without the
  // reward layer.
  const std::function<void()> interruptions[] = {
      [this] { Back(), CollectReward(); },
      [this] { EventManager::Dispatch(VHEventType::ShowHomeLayer), CollectReward(); },
      [this] { Restart(Ending::kQuit); },
      [this] { Restart(Ending::kCrash); },
      [this] { Skip(kThreeDays), CollectReward(); },
  };
  for (int breaks = 1; const auto& interrupt : interruptions) {
    SCOPED_TRACE(breaks);
    // Makes the first pinata whole again, so each round pays 200 gold and 1 magic stick. The track
    // stays at 120, as breaking takes no sticks.
    Party().m_pActivityData->m_nBeatNum = 0;
    StartBreaking();
    interrupt();
    // A crash after each interruption shows that the payment had been saved. After the third round
    // the purse must be up by exactly 600 gold and 3 magic sticks.
    Restart(Ending::kCrash);
    WaitAtHome();
    EXPECT_EQ(Won(), Prize(200 * breaks, breaks));
    // If the party is still open, the break must have been recorded too, or the same pinata could
    // be broken for a second prize.
    EXPECT_FALSE(Party().IsActivityOpen() && Party().GetCurBreakTime() == 0);
    ++breaks;
  }
}

TEST_F(PinataParty, LeavingOffersThePackOnce) {
  StartParty(0);
  OpenScreen();
  Tap("ActivityPinataLayer/m_pCloseBtn");
  WaitFor(kOffer);
  Tap("ActivityPinataGiftLayer/m_pCloseBtn");
  WaitForGone(kScreen);

  OpenScreen();
  Tap("ActivityPinataLayer/m_pCloseBtn");
  WaitForGone(kScreen);
  EXPECT_THAT(OpenLayers(), ElementsAre("HomeLayer"));
}

TEST_F(PinataParty, TheHelpAndThePackOfferThatAGameLeftMeanwhileKeptAwayComeTheNextTime) {
  StartParty(0, /*is_new=*/true);
  // True while the screen exists and another layer is still being opened. Restarting at that
  // moment loses a layer that was requested but never seen, so the request alone must not mark it
  // as shown.
  const auto asks_over_the_screen = [] {
    return !FindNodes(kScreen).empty() && LayerManagement::Instance().IsOpening();
  };
  Tap("HomeLayer/m_pPinataBtn");
  WaitUntil(asks_over_the_screen, "the help's request");
  Restart();
  OpenScreen();
  WaitFor("ActivityPinataHelpLayer");
  Tap("ActivityPinataHelpLayer/m_pOKBtn");
  WaitForGone("ActivityPinataHelpLayer");

  Tap("ActivityPinataLayer/m_pCloseBtn");
  WaitUntil(asks_over_the_screen, "the offer's request");
  Restart();
  OpenScreen();
  // The help was seen and closed before this restart, so it stays away, while the offer that was
  // cut off comes again.
  EXPECT_FALSE(IsShowing("ActivityPinataHelpLayer"));
  Tap("ActivityPinataLayer/m_pCloseBtn");
  WaitFor(kOffer);
}

TEST_F(PinataParty, APackBoughtOverTheScreenFillsItsTrack) {
  StartParty(25);
  // Breaks the first pinata directly, without the screen, so its box is gone when the screen opens
  // and the second is next.
  Party().BreakPinata();
  OpenScreen();
  EXPECT_FALSE(IsShowing("ActivityPinataLayer/Box1"));
  Tap("ActivityPinataLayer/Box2");
  Wait(0.5);
  EXPECT_EQ(TextOf("ActivityPinataLayer/m_pTipGoldNum"), "+700");

  Tap("ActivityPinataLayer/m_pCloseBtn");
  WaitFor(kOffer);
  Buy(kBuy);
  CollectReward();
  Wait(1);
  // The pack takes the track from 25 to 60 while the screen is open. That is half of 120, hence
  // the slider at 0.5, and it is the mark of the second pinata, so Box2 glows and Box3 does not.
  EXPECT_EQ(TextOf("ActivityPinataLayer/m_pStickNumTex"), "60/120");
  EXPECT_FLOAT_EQ(FindNodes("ActivityPinataLayer/m_pPropSlider").at(0)->Get<Slider>()->Value(), 0.5f);
  EXPECT_TRUE(IsShowing("ActivityPinataLayer/m_pHitBtn"));
  EXPECT_TRUE(IsShowing("ActivityPinataLayer/Box2/guang"));
  EXPECT_FALSE(IsShowing("ActivityPinataLayer/Box3/guang"));
  EXPECT_EQ(FindNodes("ActivityPinataLayer/m_pBoxRewardTip").at(0)->Scale().x, 0);
}

TEST_F(PinataParty, RunningOutClosesItsScreensAndButtons) {
  StartParty(25);
  OpenScreen();
  Tap("ActivityPinataLayer/m_pCloseBtn");
  WaitFor(kOffer);
  // Passes the end while the offer lies over the screen, so both layers have to go without a tap.
  Skip(kThreeDays);
  WaitForGone(kOffer);
  WaitForGone(kScreen);
  WaitAtHome();
  EXPECT_FALSE(IsShowing("HomeLayer/m_pPinataBtn"));
  EXPECT_FALSE(IsShowing("HomeLayer/m_pPinataGiftBtn"));
  EXPECT_EQ(Slot(), EActivityLoopType::MergeCinderella);
}

}  // namespace
