/*
 * Checks which popups the home screen brings up, how pending gold and magic sticks reach their
 * counters, which event buttons show, and how pausing, the back key and screen switches are
 * handled. The popup tests share the table kPopUps, whose actions change the player's and the
 * events' data while home is open; the next ShowHomeLayer event then acts on it. The gold tests
 * likewise add pending gold before that event. A restart, with or without a crash, shows what had
 * been saved.
 */
#include <gmock/gmock.h>

#include "drive/targets.h"
#include "engine/audio/audio.h"
#include "engine/scene/node.h"
#include "events/dig/activity_treasure_dig_mananger.h"
#include "events/pinata/activity_pinata_manager.h"
#include "events/rotation/activity_loop_manager.h"
#include "events/travel/activity_vayren_manager.h"
#include "events/wheel/activity_turntable_manager.h"
#include "frame/events/event_manager.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "home/bonus/daily_bonus_manager.h"
#include "home/counters/home_btn_item.h"
#include "home/counters/layouts.h"
#include "support/journey.h"

namespace {

class Home : public Journey {
 protected:
  static UserData& Player() { return UserData::Instance(); }
  static Node& Screen() { return *FindNodes("HomeLayer").at(0); }
};

// A pop-up that counts itself shown, and what makes it due.
struct DuePopUp {
  const char* screen;
  Action make_due;
};

// The announced flag picks the popup: false brings ActivityNewTurntableLayer, true
// ActivityTurntableLayer.
void MakeSpinDue(bool announced) {
  ActivityTurntableData& wheel = *ActivityTurntableManager::Inst().m_pActivityData;
  wheel.m_nStartOpenLevel = 0;
  wheel.m_nCurFinishLevelNum = 1;
  wheel.m_bNeedPop = true;
  wheel.m_bHasPopNew = announced;
}

// Puts the present between the event's end, an hour ago, and the end of its delay, 23 hours from
// now. The times are written after StartNewActivity, so that starting the run cannot overwrite
// them.
void MakeDigGraceDay() {
  ActivityLoopManager::Inst().m_pActivityLoopData->m_nCurActivityLoopIndex = EActivityLoopType::ETreasureDig;
  ActivityTreasureDigMananger::Inst().StartNewActivity();
  ActivityTreasureDiggingData& dig = *ActivityTreasureDigMananger::Inst().m_pActivityData;
  const DateTime now = DateTime::Now();
  dig.m_pStartTime = now.AddDays(-7.1);
  dig.m_pEndTime = now.AddHours(-1);
  dig.m_pDelayEndTime = now.AddHours(23);
}

void MakePinataReady() {
  ActivityLoopManager::Inst().m_pActivityLoopData->m_nCurActivityLoopIndex = EActivityLoopType::EPinata;
  ActivityPinataManager& party = ActivityPinataManager::Inst();
  party.StartNewActivity();
  party.SetHelpShow();
  party.BuyPinataStick(20);
}

const DuePopUp kPopUps[] = {
    {"ActivityNewTurntableLayer", [] { MakeSpinDue(/*announced=*/false); }},
    {"ActivityTurntableLayer", [] { MakeSpinDue(/*announced=*/true); }},
    {"ActivityTreasureDigDelayTimeLayer", MakeDigGraceDay},
    {"ActivityPinataLayer", MakePinataReady},
    {"EvaluateLayer", [] { UserData::Instance().m_pSolitaireMainData->m_nWinCard1Num = 10; }},
    {"ActivityNewVayrenLayer",
     [] {
       UserData::Instance().m_pSolitaireMainData->m_nWinCard1Num = 6;
       ActivityVayrenManager::Inst().pActivityData->m_bHasFirstShow = false;
     }},
};

void PutOffDailyBonus() {
  // A last login 400 days ahead keeps the daily bonus from getting in the way of the popup under
  // test.
  DailyBonusManager::Inst().m_pDailyBonusData.m_pLastLoginDate = DateTime::Today().AddDays(400);
}

TEST_F(Home, APopUpLeftBeforeItCameUpComesAtTheNextVisit) {
  const auto& pop_ups = kPopUps;
  const Action endings[] = {[this] { Restart(); },
                            [] { EventManager::Dispatch(VHEventType::ShowHomeLayer); }};
  // Six popups with two endings make twelve launches, each with a folder of its own, so that no
  // save carries over into the next.
  const TempFolder launches[std::size(pop_ups)][std::size(endings)];
  for (size_t due = 0; due < std::size(pop_ups); ++due) {
    for (size_t ending = 0; ending < std::size(endings); ++ending) {
      SCOPED_TRACE(testing::Message() << pop_ups[due].screen << ", ending " << ending);
      Driver::StartAtHome(RepeatableOptions(launches[due][ending].Path()), PutOffDailyBonus);
      pop_ups[due].make_due();
      EventManager::Dispatch(VHEventType::ShowHomeLayer);
      WaitForHomesRequest();
      endings[ending]();
      WaitAtHome();
      EXPECT_TRUE(IsShowing(pop_ups[due].screen));
    }
  }
}

// Its mark is saved in the frame in which it comes up.
TEST_F(Home, APopUpThatCameUpIsNotAskedForAgainAfterAKill) {
  const TempFolder launches[std::size(kPopUps)];
  for (size_t due = 0; due < std::size(kPopUps); ++due) {
    const char* screen = kPopUps[due].screen;
    SCOPED_TRACE(screen);
    Driver::StartAtHome(RepeatableOptions(launches[due].Path()), PutOffDailyBonus);
    kPopUps[due].make_due();
    // Saves the popup as due, so that after the kill only a mark saved when it came up can keep it
    // away. Without this its absence would prove nothing.
    Player().SaveData();
    EventManager::Dispatch(VHEventType::ShowHomeLayer);
    WaitUntil([screen] { return IsShowing(screen); }, screen);
    Restart(Ending::kCrash);
    std::vector<std::string> seen;
    GoHome([&](const std::string& top) { seen.push_back(top); });
    WaitAtHome();
    EXPECT_THAT(seen, testing::Not(testing::Contains(screen)));
    EXPECT_FALSE(IsShowing(screen));
  }
}

TEST_F(Home, PendingGoldFliesInOnceAndLocksTheButtonsMeanwhile) {
  StartAtHome([] { Player().AddGold(5); });
  Player().AddGoldChangeNum(100);
  EventManager::Dispatch(VHEventType::ShowHomeLayer);
  // The gold is still in flight: the counter shows the old 5, and the tap on the start button must
  // do nothing. After landing it shows 5 + 100 = 105, and the restart must not add the 100 again.
  Wait(0.6);
  EXPECT_EQ(TextOf("HomeLayer/m_pGoldNum"), "5");
  Tap("HomeLayer/m_pStartBtn");
  WaitAtHome();
  EXPECT_EQ(TextOf("HomeLayer/m_pGoldNum"), "105");

  Restart();
  WaitAtHome();
  EXPECT_EQ(Player().GetGoldNum(), 105);
}

TEST_F(Home, GoldGainedDuringAFlyInIsNotTakenOffTheCounterByItsLastCoins) {
  StartAtHome([] { Player().AddGold(5); });
  Player().AddGoldChangeNum(100);
  EventManager::Dispatch(VHEventType::ShowHomeLayer);
  Wait(1);
  // 50 more arrive in mid-flight. The last coin has to leave 5 + 100 + 50 = 155, not the 105 that
  // was the goal when the coins set off.
  Player().AddGold(50);
  EventManager::Dispatch(VHEventType::RefreshHomeLayer);
  WaitAtHome();
  Wait(2);
  EXPECT_EQ(TextOf("HomeLayer/m_pGoldNum"), "155");
}

TEST_F(Home, EachCoinCountsItsShareOnTheCounterAndTheLastOneTheRest) {
  const auto counts_seen = [this](int pending) {
    Player().AddGoldChangeNum(pending);
    EventManager::Dispatch(VHEventType::ShowHomeLayer);
    Wait(0.3);
    std::vector<int> seen;
    for (int frame = 0; frame < 4 * 60; ++frame, Step()) {
      const int shown = std::stoi(TextOf("HomeLayer/m_pGoldNum"));
      if (seen.empty() || seen.back() != shown) seen.push_back(shown);
    }
    return seen;
  };
  StartAtHome([] { Player().AddGold(5); });
  std::vector<int> expected;
  // 100 over 15 coins is 6 each: the counter goes 5, 11 and so on to 89 after 14 coins, and the
  // fifteenth brings the remaining 16. With 10 pending the share is 10 / 15 = 0, so the counter
  // jumps from 105 to 115.
  for (int coin = 0; coin < 15; ++coin) expected.push_back(5 + 6 * coin);
  expected.push_back(105);
  EXPECT_EQ(counts_seen(100), expected);
  EXPECT_EQ(counts_seen(10), (std::vector<int>{105, 115}));
}

TEST_F(Home, ACounterCommitsItsPendingSticksAtOnceAndShowsThemOnLanding) {
  StartAtHome([] { Player().AddMagicChangeNum(2); });
  HomeBtnItem& counter = AddCounter(Screen(), "Sticks", "wand", {0, 0});
  counter.Init(DataConstant::kHomeBtnItemType_MagicStick);
  Audio::Inst().ForgetPlayed();
  counter.ShowCollect({0, -2}, {});
  // The player's total is already 3 + 2 = 5 while the label still reads 3; the landing moves the
  // label and plays one sound for both sticks.
  EXPECT_EQ(Player().GetMagicNum(), 5);
  EXPECT_EQ(TextOf("HomeLayer/Sticks"), "3");
  Wait(1);
  EXPECT_EQ(TextOf("HomeLayer/Sticks"), "5");
  EXPECT_THAT(Audio::Inst().Played(), testing::ElementsAre("Sound/treasureDigGet"));
}

TEST_F(Home, ARefreshShowsTheEventsThatOpenedAndClosedWhileHomeWasOnScreen) {
  StartAtHome([] {
    ActivityLoopManager::Inst().m_pActivityLoopData->m_nCurActivityLoopIndex = EActivityLoopType::EPinata;
    ActivityPinataManager& party = ActivityPinataManager::Inst();
    party.StartNewActivity();
    party.SetFirstShow();
    party.SetHelpShow();
  });
  ASSERT_TRUE(IsShowing("HomeLayer/m_pPinataBtn"));
  ASSERT_TRUE(IsShowing("HomeLayer/m_pPinataGiftBtn"));
  ASSERT_FALSE(IsShowing("HomeLayer/m_pTurntableBtn"));

  ActivityTurntableManager::Inst().m_pActivityData->m_nStartOpenLevel = 0;
  // Four days carry the clock past the pinata's end, while start level 0 lets the wheel open. One
  // refresh has to bring both changes.
  Skip(4 * 24 * 3600);
  EventManager::Dispatch(VHEventType::RefreshHomeLayer);
  Step();
  EXPECT_TRUE(IsShowing("HomeLayer/m_pTurntableBtn"));
  EXPECT_FALSE(IsShowing("HomeLayer/m_pPinataBtn"));
  EXPECT_FALSE(IsShowing("HomeLayer/m_pPinataGiftBtn"));
}

TEST_F(Home, ThePauseNoticeSavesTheDrawMode) {
  StartAtHome();
  Tap("HomeLayer/m_pDrawMode3Toggle");
  Pause();
  // The crash follows at once, so the draw mode can only come from what was saved on Pause.
  Restart(Ending::kCrash);
  WaitAtHome();
  EXPECT_TRUE(Player().Get3CardSetPattern());
}

TEST_F(Home, TheBackKeyAsksToQuitAndThenClosesTheQuestion) {
  StartAtHome();
  Back();
  WaitFor("QuitGameLayer");
  Back();
  WaitForGone("QuitGameLayer");
  EXPECT_TRUE(IsShowing("HomeLayer"));
}

TEST_F(Home, AScreenSwitchSurvivesAPopupThatIsLoadingOrClosing) {
  StartAtHome();
  LayerManagement::Instance().ShowLayer(ELayerName::QuitGameLayer);
  // Sent in the same frame as ShowLayer, so the popup is still loading when home takes over.
  EventManager::Dispatch(VHEventType::ShowHomeLayer);
  WaitAtHome();
  EXPECT_FALSE(IsShowing("QuitGameLayer"));

  Open(ELayerName::WarningLayer);
  Back();
  // Here the popup is already on its way out, and a further back key two frames later must not
  // take home away.
  EventManager::Dispatch(VHEventType::ShowHomeLayer);
  Step(2);
  Back();
  Wait(1);
  EXPECT_TRUE(IsShowing("HomeLayer"));
}

}  // namespace
