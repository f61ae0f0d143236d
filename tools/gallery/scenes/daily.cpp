/*
 * Writes the records of the daily bonus and the challenges to a chosen day, then opens the screens
 * that read them. Dates are counted back from DateTime::Today, so a scene that needs a certain
 * month sets the clock in the stage's options before it starts.
 */
#include "frame/player/user_data.h"
#include "gallery/stage.h"
#include "home/bonus/daily_bonus_manager.h"
#include "home/challenge/challenge_manager.h"

namespace {

void OpenBonus(Stage& stage, int day_index, bool first_round) {
  stage.StartAtHome([=] {
    DailyBonusData& record = DailyBonusManager::Inst().m_pDailyBonusData;
    // The last login is put at yesterday, so that today counts as the next day in a row.
    record.m_pLastLoginDate = DateTime::Today().AddDays(-1);
    record.m_nCurGetIndex = day_index;
    record.m_bIsFirstRound = first_round;
  });
  stage.Wait(2.5);
}

// Completes levels 0 up to `wins` - 1 of that day; 0 leaves the day untouched.
void WinChallenges(DateTime day, int wins) {
  for (int level = 0; level < wins; ++level)
    ChallengeManager::Inst().m_pChallengeData.CompleteLevel(day, EChallengeType{level});
}

// Today has one win, and the month has nine crowns.
void StartMidMonth(Stage& stage) {
  stage.StartAtHome([] {
    DateTime day = DateTime::Today();
    // The list runs backwards from today over 13 days. A crown takes three wins, which nine of
    // them have; the other four show days with 0, 1 or 2 wins.
    for (const int wins : {1, 3, 3, 2, 3, 3, 0, 3, 3, 1, 3, 3, 3}) {
      WinChallenges(day, wins);
      day = day.AddDays(-1);
    }
    ChallengeManager::Inst().SetChallengeOpen();
    ChallengeManager::Inst().FirstOpen();
  });
}

}  // namespace

GALLERY_SCENE(bonus_first_round) {
  OpenBonus(stage, 3, /*first_round=*/true);
  stage.Snap();
  stage.Tap("DailyBonusLayer/m_pReceiveBtn");
  stage.Wait(2);
  stage.Snap("claimed");
}

GALLERY_SCENE(bonus_last_day) {
  OpenBonus(stage, 6, /*first_round=*/false);
  stage.Snap();
  stage.Tap("DailyBonusLayer/m_pReceiveBtn");
  stage.Wait(0.65);
  stage.Snap("flying");
}

GALLERY_SCENE(challenge_calendar) {
  StartMidMonth(stage);
  stage.Snap("icon");
  stage.Tap("HomeLayer/m_pChallengeBtn");
  stage.Wait(1.6);
  stage.Snap();
  stage.Tap("ChallengeLayer/m_pStartPlayBtn");
  stage.Wait(0.6);
  stage.Snap("chooser");
}

GALLERY_SCENE(challenge_six_weeks) {
  // August 2025 begins on a Friday and its 31st is a Sunday, so with weeks that start on Sunday it
  // spreads over six rows. The date must be set before StartMidMonth reads today.
  stage.options.now = DateTime(2025, 8, 31, 9);
  StartMidMonth(stage);
  stage.Open(ELayerName::ChallengeLayer);
}

GALLERY_SCENE(challenge_crown) {
  StartMidMonth(stage);
  ChallengeManager& challenge = ChallengeManager::Inst();
  // Two wins go straight into the record, and the third goes through the manager's own
  // CompleteLevel, as the win that earns the crown.
  WinChallenges(challenge.GetCurSelectedDay(), 2);
  challenge.SetCurChallengeType(EChallengeType::ChallengeLevel3);
  challenge.CompleteLevel();
  challenge.FirstOpenToday();
  stage.Open(ELayerName::ChallengeLayer);
  stage.Wait(0.7);
  stage.Snap();
  // Timed from the opening: the first picture falls at 0.7 seconds and the cup at 0.7 + 1.15 =
  // 1.85.
  stage.Wait(1.15);
  stage.Snap("cup");
}

GALLERY_SCENE(challenge_help) {
  StartMidMonth(stage);
  ChallengeManager::Inst().FirstOpenToday();
  stage.Open(ELayerName::ChallengeLayer);
  stage.Open(ELayerName::ChallengeHelpLayer);
  stage.Wait(1);
}
