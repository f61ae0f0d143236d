#include <gmock/gmock.h>

#include "drive/targets.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "events/wheel/activity_turntable_manager.h"
#include "frame/events/event_manager.h"
#include "frame/player/user_data.h"
#include "game/screens/game_over_layer.h"
#include "home/bonus/daily_bonus_manager.h"
#include "journeys/dig_fixture.h"

namespace {

constexpr double kMinute = 60;

// The day turns while something is under way. Each test starts at home at 23:58.
class Midnight : public DigJourney {
 protected:
  static ActivityTurntableManager& Wheel() { return ActivityTurntableManager::Inst(); }
  static const SolitaireMainData& Main() { return *Player().m_pSolitaireMainData; }

  void StartBeforeMidnight(const Action& prepare = nullptr) {
    options.now = DateTime(2026, 3, 14, 23, 58);
    StartAtHome([&] {
      KeepDailyBonusAway();
      Wheel().m_pActivityData->m_nStartOpenLevel = 0;
      Wheel().HasPopNew();
      if (prepare) prepare();
    });
    DismissPopUps();
  }

  void ComeHome() {
    EventManager::Dispatch(VHEventType::ShowHomeLayer);
    Wait(1.5);
    WaitAtHome();
  }

  void DealAHand() {
    Tap("HomeLayer/m_pStartBtn");
    WaitAtTable();
  }

  // Ends on the game-over screen, and gives the hand's score.
  int Win() {
    WinQuickly();
    return std::stoi(FindNodes("GameOverLayer").at(0)->Get<GameOverLayer>()->m_pTextScore->GetText());
  }

  void CloseGameOver() {
    Wait(4);
    Tap("GameOverLayer/m_pBtnClose");
    WaitForGone("GameOverLayer");
    Wait(1.5);
    WaitAtHome();
  }
};

TEST_F(Midnight, AHandDealtBeforeAndWonAfterCountsForTheNewDay) {
  StartBeforeMidnight();
  DealAHand();
  Skip(3 * kMinute);
  const int score = Win();
  CloseGameOver();
  EXPECT_EQ(Player().GetWinNumToday(), 1);
  EXPECT_EQ(Player().GetEveryDayBestScore(), static_cast<float>(score));
  ASSERT_TRUE(IsShowing("ActivityTurntableLayer"));
  EXPECT_TRUE(Wheel().IsCanSpin());
  EXPECT_TRUE(ShowsText("You've earned a spin!"));
}

TEST_F(Midnight, AHandWonBeforeMidnightBringsNoEmptyWheelAfterIt) {
  StartBeforeMidnight();
  DealAHand();
  Win();
  Skip(3 * kMinute);
  CloseGameOver();
  EXPECT_FALSE(IsShowing("ActivityTurntableLayer"));
  EXPECT_EQ(Player().GetWinNumToday(), 0);
  EXPECT_EQ(Player().GetEveryDayBestScore(), 0);
  EXPECT_EQ(Wheel().GetCurTargetLevelCount(), 1);
}

TEST_F(Midnight, ABonusOpenedBeforeAndClaimedAfterLeavesTheNewDayItsOwn) {
  constexpr char kReceive[] = "DailyBonusLayer/m_pReceiveBtn";
  constexpr char kDone[] = "DailyBonusLayer/m_pGotBtn";
  StartBeforeMidnight([] {
    DailyBonusData& bonus = DailyBonusManager::Inst().m_pDailyBonusData;
    bonus.m_bIsOpen = true;
    bonus.m_bIsFirstRound = false;
    bonus.m_nCurGetIndex = 2;
    bonus.m_pLastLoginDate = DateTime::Today().AddDays(-1);
  });
  ComeHome();
  ASSERT_TRUE(IsShowing("DailyBonusLayer"));
  Wait(2.5);
  Skip(3 * kMinute);
  const int gold = Player().GetGoldNum();
  Tap(kReceive);
  WaitFor(kDone);
  Tap(kDone);
  WaitForGone("DailyBonusLayer");
  EXPECT_EQ(Player().GetGoldNum() - gold, 70);

  ComeHome();
  ASSERT_TRUE(IsShowing("DailyBonusLayer"));
  Wait(2.5);
  Tap(kReceive);
  WaitFor(kDone);
  EXPECT_EQ(Player().GetGoldNum() - gold, 70 + 100);
  Tap(kDone);
  ComeHome();
  EXPECT_FALSE(IsShowing("DailyBonusLayer"));
}

}  // namespace
