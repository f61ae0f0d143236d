/*
 * Checks what the player's data decides: language, device quality, level numbers, kept hands,
 * counters, statistics, the rating prompt and the daily reset. Most of it is settled while the
 * data loads, so tests that vary the system or the device call Restart, set up the conditions and
 * only then Load. Others change the loaded data directly, and Reload shows what survives a save.
 */
#include <gmock/gmock.h>

#include <climits>

#include "frame/player/player_fixture.h"
#include "game/rules/game_data.h"

namespace {

using namespace DataConstant;
using testing::ElementsAre;
using UserDataTest = PlayerTest;

TEST_F(UserDataTest, TheFirstStartPicksALanguageThatHasTexts) {
  // picked is the language the game uses and reported is the one the system is taken to have. They
  // differ where a language is known but has no texts: Dutch is reported as Dutch but played in
  // English.
  const struct {
    const char* system;
    VHCountryNum picked, reported;
    LevelCountryType country;
  } kCases[] = {
      {"ChineseSimplified", kVHCountryNum_Zht, kVHCountryNum_Zht, kLevelCountryType_Ch},
      {"German", kVHCountryNum_De, kVHCountryNum_De, kLevelCountryType_De},
      {"Russian", kVHCountryNum_Ru, kVHCountryNum_Ru, kLevelCountryType_None},
      {"Dutch", kVHCountryNum_En, kVHCountryNum_Nl, kLevelCountryType_Us},
      {"Indonesian", kVHCountryNum_En, kVHCountryNum_Id, kLevelCountryType_Us},
      {"Vietnamese", kVHCountryNum_En, kVHCountryNum_En, kLevelCountryType_Us},
      {"", kVHCountryNum_None, kVHCountryNum_En, kLevelCountryType_None},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(each.system);
    Restart();
    // Has to come between Restart and Load, because the event is sent during loading and would
    // otherwise be missed.
    Listen({VHEventType::LanguageChanged});
    Load(each.system);
    EXPECT_EQ(Player().GetVHCountryNum(), each.picked);
    EXPECT_EQ(Player().GetSystemLanguage(), each.reported);
    EXPECT_EQ(Player().eLevelCountryType, each.country);
    EXPECT_THAT(Heard(), ElementsAre("LanguageChanged"));
  }
}

TEST_F(UserDataTest, AChosenLanguageOutlivesTheSystems) {
  Player().SetVHCountryNum(kVHCountryNum_Vi);
  Player().SaveData();
  // Reload passes "English" as the system language, so Vietnamese can only come from the save.
  Reload();
  EXPECT_EQ(Player().GetVHCountryNum(), kVHCountryNum_Vi);
}

TEST_F(UserDataTest, JudgesAndMeasuresTheDevice) {
  const auto is_low = [&](int megabytes, const char* hardware) {
    Restart();
    // Set before Load, as the device is judged while the data is loaded.
    Device::Inst().memory_megabytes = megabytes;
    Device::Inst().hardware = hardware;
    Load();
    return Player().GetDeviceQualityIsLow();
  };
  EXPECT_TRUE(is_low(2500, ""));
  // With 2500 megabytes a device is low whatever its hardware. Above that the name decides, and it
  // has to match as a whole, so "mt67650" does not count as "mt6765".
  EXPECT_TRUE(is_low(2501, "mt6765"));
  EXPECT_FALSE(is_low(2501, "mt67650"));
  EXPECT_EQ(Player().GetBangsHeight(), 0);
  EXPECT_TRUE(Player().GetIsEffect());

  Restart();
  Device::Inst().unsafe_margins.top = 1;
  Device::Inst().brand = "Motorola";
  Load();
  // A top margin of just 1 is enough to get the full height of 60.
  EXPECT_EQ(Player().GetBangsHeight(), 60);
  EXPECT_EQ(Player().GetCanvasSize(), Vec2(768, 1280));
  EXPECT_FALSE(Player().GetIsEffect());
}

TEST_F(UserDataTest, EarlyLevelsUseTheCountrysDealWhereThereIsOne) {
  const auto id_of = [](int level, LevelCountryType country) {
    Player().SetLevelId(level);
    Player().eLevelCountryType = country;
    return Player().GetLevelId();
  };
  // Level 4 becomes 50304 in the German deals. A country without deals of its own, or a value that
  // is no country, keeps the plain number, and so does level 21, which is past the early levels.
  EXPECT_EQ(id_of(4, kLevelCountryType_De), 50304);
  EXPECT_EQ(id_of(4, kLevelCountryType_Pl), 4);
  EXPECT_EQ(id_of(4, static_cast<LevelCountryType>(99)), 4);
  EXPECT_EQ(id_of(21, kLevelCountryType_De), 21);
}

TEST_F(UserDataTest, TheSettingPicksTheLevelCounterAndItWrapsAfterTheLastDeal) {
  Player().SetLevelId(1599);
  Player().AddPlayNum(false);
  // Passing true leaves the level alone, so 1599 moves on by one and not by two. The next step
  // passes the last deal, 1600, and returns to 51, not to 1.
  Player().AddPlayNum(true);
  EXPECT_EQ(Player().GetLevelId(), 1600);
  Player().AddPlayNum(false);
  EXPECT_EQ(Player().GetLevelId(), 51);

  // The setting takes effect only once ResetDrawType has run, so that the level set next goes to
  // the draw-three counter.
  Player().Set3CardPattern(true);
  Player().ResetDrawType();
  Player().SetLevelId(760);
  Player().SetDrawType(EDrawType::TravelDraw1HardCfg);
  EXPECT_FALSE(Player().Get3CardPattern());
  // Played in a draw-one travel mode, yet it is the draw-three counter that moves on, because the
  // setting and not the current mode picks it. From 760 it wraps to 51, which is reported as
  // 10051.
  Player().AddPlayNum(false);
  Player().ResetDrawType();
  EXPECT_EQ(Player().GetLevelId(), 10051);
}

TEST_F(UserDataTest, OnlyTheOrdinaryModesKeepAHand) {
  const auto kept = std::make_shared<GameData>();
  Player().SetGaData(kept);
  for (const EDrawType mode :
       {EDrawType::Draw3Cfg, EDrawType::ChallengeCfg, EDrawType::TravelDraw1SimpleCfg}) {
    Player().SetDrawType(mode);
    // Each mode starts without a hand, so the draw-one hand set above must not show through. The
    // hand set next is kept by Draw3Cfg alone.
    EXPECT_FALSE(Player().GetGameData());
    Player().SetGaData(std::make_shared<GameData>());
    EXPECT_EQ(Player().GetGameData() != nullptr, mode == EDrawType::Draw3Cfg);
  }
  Player().ResetDrawType();
  EXPECT_EQ(Player().GetGameData(), kept);
}

TEST_F(UserDataTest, CountersStayBetweenZeroAndTheLargestInt) {
  Player().AddGold(100);
  Player().AddGold(-150);
  EXPECT_EQ(Player().GetGoldNum(), 0);
  // A new player already owns 3, so a plain addition would overflow here.
  Player().AddMagicNum(INT_MAX);
  EXPECT_EQ(Player().GetMagicNum(), INT_MAX);
  Player().AddStars(5);
  // Spending lowers the current stars, 5 - 2 = 3, but not the total ever earned.
  Player().AddStars(-2);
  EXPECT_EQ(Player().GetCurStarsNum(), 3);
  EXPECT_EQ(Main().m_nStarsNum, 5);
}

TEST_F(UserDataTest, WonHandsAddUpInTheStatisticsOfTheirMode) {
  Player().SetStatisticsData(true, 5000, 120, 80, /*is_challenge=*/true);
  Player().SetStatisticsData(false, 3000, 200, 100, /*is_challenge=*/true);
  // Both challenge wins land in one record although their first arguments differ. The middle
  // values are averages, for example (5000 + 3000) / 2 = 4000. The reference stays tied to the
  // live record, so it shows the reset further down.
  const StatisticsData& stats = Player().GetStatisticsData(false, true);
  EXPECT_EQ(std::tuple(stats.GetHighScore(), stats.GetMinScore(), stats.GetMidScore()),
            std::tuple(5000, 3000, 4000));
  EXPECT_EQ(std::tuple(stats.GetHighTimes(), stats.GetMinTimes(), stats.GetMidTimes()),
            std::tuple(200, 120, 160));
  EXPECT_EQ(std::tuple(stats.GetHighMoves(), stats.GetMinMoves(), stats.GetMidMoves()),
            std::tuple(100, 80, 90));
  EXPECT_EQ(stats.GetAllGames(), 2);
  EXPECT_EQ(Player().GetStatisticsData(true, false).GetAllGames(), 0);

  Player().ResetStatisticsData(false, true);
  EXPECT_EQ(stats.GetWinGames(), 0);
  // A reset clears the statistics but not the separate count of wins.
  EXPECT_EQ(Main().m_nWinCh1Num, 2);
}

TEST_F(UserDataTest, AsksForARatingAtEachMarkUntilThePromptHasComeUp) {
  std::vector<int> asked_at;
  for (int wins = 1; wins <= 40; ++wins) {
    // Wins are spread over three modes, so the marks at 10, 20 and 30 must go by the sum.
    Player().AddWinNum(static_cast<EDrawType>(wins % 3), 1);
    // Asks three times after each win: the first prompt fails to come up, the second is shown, and
    // the third must then stay silent. Each mark is therefore listed twice, and 40 is no mark.
    for (const bool comes_up : {false, true, true}) {
      if (!Player().CheckIsShowEvaluate()) continue;
      asked_at.push_back(wins);
      if (comes_up) Player().EvaluateShown();
    }
  }
  EXPECT_THAT(asked_at, ElementsAre(10, 10, 20, 20, 30, 30));
}

TEST_F(UserDataTest, TheDayIsResetOnceAfterMidnight) {
  // The win is counted before the clock moves, so a reset takes it away as well.
  const auto wins_kept_after = [&](double hours) {
    Player().AddWinNumToday();
    Skip(hours * 3600);
    Player().CheckEveryDayTime();
    return Player().GetWinNumToday();
  };
  // The very first check counts as a new day, so even this win is cleared.
  EXPECT_EQ(wins_kept_after(0), 0);  // 09:00 on the first day
  EXPECT_EQ(wins_kept_after(14.9), 1);
  Player().SetEveryDayBestScore(900);
  // 23:54 plus 0.2 hours is 00:06, the first check after midnight.
  EXPECT_EQ(wins_kept_after(0.2), 0);
  EXPECT_EQ(Player().GetEveryDayBestScore(), 0);
  EXPECT_EQ(wins_kept_after(1), 1);
  // At 01:06 the clock goes back over midnight, and on again: the day stays the one that was reset.
  EXPECT_EQ(wins_kept_after(-1.2), 2);
  EXPECT_EQ(wins_kept_after(1.2), 3);
  EXPECT_EQ(wins_kept_after(23), 0);
}

}  // namespace
