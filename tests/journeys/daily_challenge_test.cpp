/*
 * Covers the daily challenge from its first opening to its crowns and cups, with three deals for
 * each day of a calendar. Earlier days are won directly in the manager through Win, while the day
 * under test can be played at the table through OpenCalendar and StartDeal. The manager keeps a
 * selected day and level type that the level ids and completions depend on, so a selection always
 * comes before them. Other tests check paging, level ids across years and the repair of stored
 * records.
 */
#include <gmock/gmock.h>

#include "drive/table.h"
#include "drive/targets.h"
#include "engine/motion/clip_player.h"
#include "engine/scene/node.h"
#include "frame/layers/layer_name.h"
#include "frame/player/user_data.h"
#include "frame/save/record.h"
#include "game/rules/game_data.h"
#include "home/bonus/daily_bonus_manager.h"
#include "home/challenge/challenge_manager.h"
#include "support/berlin_time.h"
#include "support/journey.h"

namespace {

using enum EChallengeType;

class DailyChallenge : public Journey {
 protected:
  static ChallengeManager& Challenge() { return ChallengeManager::Inst(); }
  // Completes the day's three levels without dealing a card. CompleteLevel takes no arguments and
  // works on the selection, so the day and then each type are set first. The day stays selected
  // afterwards.
  static void Win(DateTime day) {
    Challenge().SetCurSelectedDay(day);
    for (const EChallengeType level : {ChallengeLevel1, ChallengeLevel2, ChallengeLevel3}) {
      Challenge().SetCurChallengeType(level);
      Challenge().CompleteLevel();
    }
  }
  static std::string Playing(std::string_view clip) {
    return FindNodes(clip).at(0)->Get<ClipPlayer>()->Current();
  }

  // The challenge is open, its help has been seen, and the month's first days have their crowns.
  void StartWithCrowns(int crowns) {
    options.config["sandbox.ads"] = std::string("off");
    StartAtHome([crowns] {
      DailyBonusManager::Inst().m_pDailyBonusData.m_nOpenLevel = 100;
      Challenge().SetChallengeOpen();
      Challenge().FirstOpen();
      for (int day = 0; day < crowns; ++day) Win(FirstOfMonth(DateTime::Today()).AddDays(day));
      // These calls have to come after the wins, each of which selects a day and completes it;
      // made earlier, they would leave traces of the wins for the calendar to show.
      Challenge().SetCurSelectedDay({});
      Challenge().ResetCompleteDay();
      Challenge().ResetShowCrownAnim();
      Challenge().ShowChallengeAchieveTip();
    });
  }
  void OpenCalendar() {
    Tap("HomeLayer/m_pChallengeBtn");
    WaitFor("ChallengeLayer");
  }
  void StartDeal(int number) {
    Tap("ChallengeLayer/m_pStartPlayBtn");
    WaitFor("ChallengeDifficultyLayer");
    Tap("ChallengeDifficultyLayer/m_pChallengeBtn" + std::to_string(number));
    WaitAtTable();
  }
};

TEST_F(DailyChallenge, ThreeWinsEarnTheMedalsTheCrownAndTheTenthCrownsCup) {
  StartWithCrowns(9);
  OpenCalendar();
  // Each difficulty has its own block of ids, 20000 apart, and the remainder, 56, is the same for
  // the three deals of one day. The medal's clip changes with each win.
  const struct {
    int level_id;
    const char* medal;
  } deals[] = {{20056, "1tong_loop"}, {40056, "2ying_loop"}, {60056, "3jing_loop"}};
  int number = 0;
  for (const auto& deal : deals) {
    StartDeal(++number);
    EXPECT_EQ(UserData::Instance().GetLevelId(), deal.level_id);
    // Only the third deal turns three cards at a time.
    EXPECT_EQ(CurrentHand().m_b3CardPattern, number == 3);
    LayTable(NearlyWon());
    PlayToWin();
    WaitFor("GameLayer/m_pWinAchieveTipTex");
    EXPECT_EQ(ShowsText("Conquered all"), number == 3);
    SkipCelebration();
    Wait(3.5);
    Tap("GameOverLayer/m_pBtnClose");
    WaitFor("ChallengeLayer");
    EXPECT_EQ(Playing("ChallengeLayer/m_pCurDayResoveSpine"), deal.medal);
  }
  // Read once the third deal is over, so that the difference is the cup alone: 150 for the tenth
  // crown. The nine crowns from the start and this one make 10 of March's 31 days.
  const int gold = UserData::Instance().GetGoldNum();
  CollectReward();
  EXPECT_EQ(UserData::Instance().GetGoldNum(), gold + 150);
  EXPECT_EQ(TextOf("ChallengeLayer/m_pCrownProgressTex"), "10/31");
  EXPECT_EQ(TextOf("ChallengeLayer/m_pCurDayResoveTip"), "Solved");

  Back();
  WaitForGone("ChallengeLayer");
  // The last deal drew three cards, but that belonged to the challenge: leaving the calendar has
  // to bring back the player's own draw type.
  EXPECT_EQ(UserData::Instance().GetDrawType(), EDrawType::Draw1Cfg);
  Wait(1);
  EXPECT_FALSE(IsShowing("ChallengeLayer"));
  EXPECT_TRUE(IsShowing("HomeLayer/m_pChallengeFinishText"));
}

TEST_F(DailyChallenge, ACupThatWasNotHandedOverWaitsAndPaysOnce) {
  StartWithCrowns(9);
  UserData::Instance().AddWinNum(EDrawType::Draw1Cfg, 3);
  Win(DateTime(2026, 3, 10));
  OpenCalendar();
  Back();
  // In the first round the cup is still due after the restart and pays 150. In the second nothing
  // may come up, and the total stays at 150.
  for (const bool pays : {true, false}) {
    Restart();
    WaitAtHome();
    OpenCalendar();
    if (pays) CollectReward();
    Wait(1);
    EXPECT_FALSE(IsShowing("CommonRewardLayer"));
    EXPECT_EQ(UserData::Instance().GetGoldNum(), 150);
  }
}

TEST_F(DailyChallenge, OpensAtTheThirdWinWithHelpAndThenTheNextCupsPrize) {
  StartAtHome([] { UserData::Instance().AddWinNum(EDrawType::Draw1Cfg, 2); });
  EXPECT_FALSE(IsShowing("HomeLayer/m_pChallengeBtn"));
  // Wins of both draw types count together: 2 + 1 = 3. Opening a layer and leaving it brings the
  // player back to a home screen that now has the button.
  UserData::Instance().AddWinNum(EDrawType::Draw3Cfg, 1);
  Open(ELayerName::QuitGameLayer);
  Back();
  WaitFor("HomeLayer/m_pChallengeBtn");
  OpenCalendar();
  WaitFor("ChallengeHelpLayer");
  Tap("ChallengeHelpLayer/m_pOKBtn");
  WaitFor("ChallengeLayer/m_pCupRewardNum");
  EXPECT_EQ(TextOf("ChallengeLayer/m_pCupRewardNum"), "+150");

  Tap("ChallengeLayer/m_pCloseBtn");
  WaitAtHome();
  OpenCalendar();
  Wait(1);
  EXPECT_FALSE(IsShowing("ChallengeHelpLayer") || IsShowing("ChallengeLayer/m_pCupRewardNum"));
}

TEST_F(DailyChallenge, TheHelpAndTheCupsPrizeWaitForTheNextOpeningWhenTheCalendarIsLeftAtOnce) {
  StartAtHome([] {
    DailyBonusManager::Inst().m_pDailyBonusData.m_nOpenLevel = 100;
    UserData::Instance().AddWinNum(EDrawType::Draw1Cfg, 3);
  });
  OpenCalendar();
  // Left before the help was up, so the help must not count as seen. The next visit ends after the
  // help but before the prize, which then has to outlast a restart without the help coming back.
  Tap("ChallengeLayer/m_pCloseBtn");
  WaitAtHome();
  OpenCalendar();
  WaitFor("ChallengeHelpLayer");
  Tap("ChallengeHelpLayer/m_pOKBtn");
  WaitForGone("ChallengeHelpLayer");
  Tap("ChallengeLayer/m_pCloseBtn");
  Restart();
  WaitAtHome();
  OpenCalendar();
  WaitFor("ChallengeLayer/m_pCupRewardNum");
  EXPECT_FALSE(IsShowing("ChallengeHelpLayer"));
}

TEST_F(DailyChallenge, PagesFromTodayThroughALeapFebruaryToTheFirstMonth) {
  options.now = DateTime(2024, 3, 1, 9);
  StartWithCrowns(0);
  for (int day = 1; day <= 29; ++day) Win(DateTime(2024, 2, day));
  // Winning a day a second time must add nothing: the cups of the full month still come to 150 +
  // 250 + 400 = 800.
  Win(DateTime(2024, 2, 29));
  EXPECT_EQ(Challenge().ResetShowCupReward(), 150 + 250 + 400);
  Win(DateTime::Today());
  // Today and the whole of February are won, so the search for an open day has to go back as far
  // as January 31.
  EXPECT_EQ(Challenge().GetDefaultUncompleteDay(), DateTime(2024, 1, 31));
  Challenge().ResetShowCrownAnim();
  OpenCalendar();
  EXPECT_EQ(TextOf("ChallengeLayer/m_pCrownNumText"), "30") << "the first of the month counts too";

  Tap("ChallengeLayer/m_pRightBtn");
  EXPECT_TRUE(ShowsText("Future months"));
  // Cells are numbered from 0, starting on a Sunday. March 2024 begins on a Friday, so Day5 is the
  // 1st and Day6 the 2nd, a future day that cannot be selected. February begins on a Thursday and
  // fills Day4 to Day32, which is why Day3 and Day33 must not exist.
  Tap("ChallengeLayer/Day6");
  EXPECT_EQ(TextOf("ChallengeLayer/m_pCurSelectMonthDayText"), "Mar 1");
  Tap("ChallengeLayer/m_pLeftBtn");
  EXPECT_EQ(TextOf("ChallengeLayer/m_pCurSelectMonthDayText"), "Feb 1");
  EXPECT_EQ(TextOf("ChallengeLayer/m_pCrownProgressTex"), "29/29");
  EXPECT_FALSE(IsShowing("ChallengeLayer/Day3") || IsShowing("ChallengeLayer/Day33"));
  Tap("ChallengeLayer/Day32");
  EXPECT_EQ(TextOf("ChallengeLayer/m_pCurSelectMonthDayText"), "Feb 29");

  // January 2023, the first month, is 13 taps back from February 2024, so the 14th meets the end
  // and shows the message.
  for (int month = 0; month < 14; ++month) Tap("ChallengeLayer/m_pLeftBtn");
  EXPECT_TRUE(ShowsText("No earlier months"));
  EXPECT_EQ(TextOf("ChallengeLayer/m_pYear"), "2023");
  EXPECT_EQ(TextOf("ChallengeLayer/m_pCurSelectMonthDayText"), "Jan 31");
}

TEST_F(DailyChallenge, EachDayHasItsOwnDealsAlsoInSummerTime) {
  const BerlinTime zone;
  // Ten past midnight on the day after the clocks went forward. Only 23 hours and 10 minutes have
  // passed since the previous midnight, so counting days by elapsed hours would give the day
  // before.
  options.now = DateTime(2026, 3, 30, 0, 10);
  StartWithCrowns(0);
  OpenCalendar();
  EXPECT_EQ(TextOf("ChallengeLayer/m_pCurSelectMonthDayText"), "Mar 30");
  Tap("ChallengeLayer/Day28");
  StartDeal(1);
  EXPECT_EQ(UserData::Instance().GetLevelId(), 20071);

  // Ids count the days from January 1, 2023 and start again after 371. January 6, 2024 is 370 days
  // later and gets 371, the next day gets 1 again. March 30, 2026 is 1184 days later: 1184 - 3 *
  // 371 = 71, which gives 72.
  const std::pair<DateTime, int> ids[] = {{{2026, 3, 30}, 20072},
                                          {{2023, 1, 1}, 20001},
                                          {{2024, 1, 6}, 20371},
                                          {{2024, 1, 7}, 20001},
                                          {{2025, 6, 30}, 20170}};
  for (const auto& [day, id] : ids) {
    Challenge().SetCurSelectedDay(day);
    EXPECT_EQ(Challenge().GetCurLevelId(), id);
  }
}

TEST_F(DailyChallenge, ImpossibleValuesInTheDailyRecordsAreMended) {
  Start();
  ChallengeData calendar;
  ASSERT_TRUE(
      FromJson(R"({"m_pAllChallengeDayInfos":{"2026-03-02T00:00:00":{"m_eDayChall1State":7}}})", calendar));
  // The record holds no date of its own, so it has to be filled in from its key, and the state 7,
  // which stands for nothing, has to become UnComplete.
  const ChallengeDayInfo& day = calendar.m_pAllChallengeDayInfos.at({2026, 3, 2});
  EXPECT_EQ(day.m_pDate, DateTime(2026, 3, 2));
  EXPECT_EQ(day.m_eDayChall1State, EChallengeLevelState::UnComplete);
  // One index below the range and one above it; both have to fall back to the first reward.
  for (const std::string index : {"-1", "99"}) {
    DailyBonusData bonus;
    ASSERT_TRUE(FromJson(R"({"m_nCurGetIndex":)" + index + "}", bonus));
    EXPECT_EQ(bonus.m_nCurGetIndex, 0);
  }
}

}  // namespace
