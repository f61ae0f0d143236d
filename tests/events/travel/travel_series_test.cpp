/*
 * Checks the rules of the travel series on its manager and saved record, without playing: the
 * level table, the drawn deals, opening and closing times, the choice of the final reward and the
 * layout of the map. SetFirstShowed is the usual way in, as it starts a fresh series while no
 * level is won. Tests of old or broken records write JSON first and then initialize the manager
 * again, so that it has to read them.
 */
#include <fmt/core.h>

#include <set>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "events/travel/activity_vayren_manager.h"
#include "frame/save/save_fixture.h"

namespace {

constexpr int kLevels = TravelLevelCfg::kLevelCount;
constexpr double kWeekSeconds = 7 * 24 * 3600;

class TravelSeries : public SaveTest {
 protected:
  TravelSeries() { Series().Initialize(); }

  static ActivityVayrenManager& Series() { return ActivityVayrenManager::Inst(); }
  static ActivityVayrenMainData& Record() { return *Series().pActivityData; }
  static RewardList FinalReward() { return Series().GetLastTravelData().m_pAllRewards; }
  static void Own(int background) { Themes().UnlockThemeItemByTypeAndId(EThemeType::GameBG, background); }
};

TEST_F(TravelSeries, TheLevelsPayAndDealAsTabled) {
  int gold = 0, wands = 0, reward_levels = 0, draw_three_levels = 0;
  for (int index = 0; index < kLevels; ++index) {
    const TravelLevelData& level = Series().GetTravelDataByIndex(index);
    EXPECT_EQ(level.m_nLevelIndex, index);
    // Every fifth level up to index 74 pays, which makes 15, and the last one at index 81 makes
    // 16. Index 79 fits the pattern but lies past the limit and pays nothing.
    EXPECT_EQ(level.HasReward(), (index % 5 == 4 && index < 75) || index == 81) << index;
    reward_levels += level.HasReward();
    draw_three_levels += level.DrawsThree();
    for (const RewardData& reward : level.m_pAllRewards) {
      if (reward.m_ePropId == EPropID::Gold) gold += reward.m_nNum;
      if (reward.m_ePropId == EPropID::MagicStick) wands += reward.m_nNum;
    }
  }
  EXPECT_EQ(std::vector({gold, wands, reward_levels, draw_three_levels}), std::vector({2100, 4, 16, 17}));
}

TEST_F(TravelSeries, EachLevelGetsADealOfItsOwnFromItsPool) {
  // Maps a level's type to the first and last deal id it may get, both included. A type that is
  // not listed makes at() throw and so fails the test.
  const std::map<int, std::pair<int, int>> pools = {
      {3, {30001, 30099}}, {4, {31001, 31199}}, {5, {340001, 340049}}, {6, {350001, 350049}},
      {7, {32001, 32399}}, {8, {36001, 36149}}, {9, {33001, 33239}},   {10, {37001, 37099}}};
  // Repeats the draw, because a single series could avoid a repeated or misplaced id by luck.
  for (int series = 0; series < 50; ++series) {
    Record().StartNewActivity();
    // A set drops duplicates, so its size equals the level count just when no deal was given
    // twice.
    ASSERT_EQ(std::set(Record().m_pLevelIds.begin(), Record().m_pLevelIds.end()).size(), size_t{kLevels});
    for (int index = 0; index < kLevels; ++index) {
      const auto [first, last] = pools.at(static_cast<int>(Series().GetTravelDataByIndex(index).m_eType));
      const int id = Series().GetTravelLevelIdByIndex(index);
      ASSERT_TRUE(first <= id && id <= last) << "level " << index << " got " << id;
    }
  }
}

TEST_F(TravelSeries, OpensAtSixWinsRunsAWeekAndReturnsAfterOneMoreWin) {
  Main().m_nWinCard1Num = 5;
  EXPECT_FALSE(Series().CheckActivityIsOpen());
  // Wins from different counters are added: 5 and 1 make the 6 that open the series.
  Main().m_nWinCh1Num = 1;
  EXPECT_TRUE(Series().CheckActivityIsOpen());
  EXPECT_EQ(Series().RefreshCDTime(), "7d 0h");

  Listen({VHEventType::ActivityVayrenClosed});
  // Brings the wins to 40 while the series runs. When it closes, the next one needs 41, so these
  // wins do not reopen it at once.
  Main().m_nWinCard3Num = 34;
  // At exactly one week the countdown reads zero, but the series is still open and no closing
  // event has been sent. The next second ends it.
  Skip(kWeekSeconds);
  EXPECT_EQ(Series().RefreshCDTime(), "00:00:00");
  EXPECT_TRUE(Series().CheckActivityIsOpen());
  EXPECT_TRUE(Heard().empty());

  Skip(1);
  EXPECT_EQ(Series().RefreshCDTime(), "");
  EXPECT_EQ(Heard().size(), 1u);
  EXPECT_FALSE(Series().CheckActivityIsOpen());
  EXPECT_FALSE(Series().CheckActivityIsOpen());
  ++Main().m_nWinCard1Num;
  EXPECT_TRUE(Series().CheckActivityIsOpen());
}

TEST_F(TravelSeries, TheFinalRewardIsTheNextBackgroundThatThePlayerLacks) {
  // The reward is picked when the new series starts, so backgrounds have to be owned before this
  // is called. Rewards print as id and number, divided by a bar.
  const auto next_series = [] {
    Series().CloseActivity();
    Series().SetFirstShowed();
    return FormatRewards(FinalReward());
  };
  Series().SetFirstShowed();
  EXPECT_EQ(Series().GetAllRewardThemeList(), std::vector({2005, 2001, 2002, 2003}));
  EXPECT_EQ(FormatRewards(FinalReward()), "3,2005");
  Own(2001);
  EXPECT_EQ(next_series(), "3,2002");
  Own(2002);
  Own(2003);
  // The search goes on from the running series' 2002. 2003 is owned, so it returns to the head of
  // the list and finds 2005.
  EXPECT_EQ(next_series(), "3,2005") << "the search wraps";
  Own(2005);
  // With all four backgrounds owned, the series ends on gold and a magic stick instead.
  EXPECT_EQ(next_series(), "1,500|2,1");
  EXPECT_EQ(Series().GetCurRewardRound(), 0);
}

TEST_F(TravelSeries, ASeriesSavedBeforeItKeptItsFinalRewardWorksItOutOnceAndKeepsIt) {
  std::string deals;
  // Joins 82 different deal ids, 30001 to 30082, so that the record has a full map and passes as a
  // running series.
  for (int index = 0; index < kLevels; ++index) deals += fmt::format("{}{}", index ? "," : "", 30001 + index);
  PutJson(VHSaveDataType::ActivityVayrenData,
          fmt::format(R"({{"m_pLevelIds":[{}],"m_nCurLevelIndex":81,"m_bIsActivityOpen":true,
                          "m_bHasFirstShow":true,"m_pAllRewardIds":[2005,2001,2002,2003],
                          "m_bIsAddSpecialFestivalCfg":true}})",
                      deals));
  Series().Initialize();
  // Drops the table's current data, so the final reward has to come from the record just read.
  TravelLevelCfg::Inst().ResetTravelLevelData();
  EXPECT_EQ(FormatRewards(FinalReward()), "3,2005");

  Own(2005);  // as the last level pays it
  Series().SaveData();
  Series().Initialize();
  TravelLevelCfg::Inst().ResetTravelLevelData();
  // Working the reward out again would now give 2001, since 2005 is owned. The same answer shows
  // that the first result was saved with the series.
  EXPECT_EQ(FormatRewards(FinalReward()), "3,2005");
  EXPECT_EQ(Series().GetCurLevelIndex(), 81);
}

TEST_F(TravelSeries, ALateAnnouncementRestartsOnlyASeriesWithoutAWin) {
  Record().StartNewActivity();
  Skip(3600);
  // No level is won yet, so the late announcement gives the player the whole week again.
  Series().SetFirstShowed();
  EXPECT_EQ(Series().RefreshCDTime(), "7d 0h");

  const std::vector<int> deals = Record().m_pLevelIds;
  Series().CompleteLevel();
  Skip(3600);
  // One win is enough to keep the series: its level, its deals and the time already used all stay.
  Series().SetFirstShowed();
  EXPECT_EQ(Series().GetCurLevelIndex(), 1);
  EXPECT_EQ(Record().m_pLevelIds, deals);
  EXPECT_EQ(Series().RefreshCDTime(), "6d 23h");
}

TEST_F(TravelSeries, TheLevelIndexStaysOnTheMap) {
  Series().SetFirstShowed();
  Series().GMSetLevelIndex(1000);
  Series().CompleteLevel();
  // The stored index may be 82, one past the last level, which stands for a finished map. Reading
  // the current level still gives 81, a valid station.
  EXPECT_EQ(Record().m_nCurLevelIndex, kLevels);
  EXPECT_EQ(Series().GetCurLevelIndex(), kLevels - 1);
  EXPECT_TRUE(Series().IsCompleteAllLevels());
  EXPECT_FALSE(Series().IsShowReward());

  Series().GMSetLevelIndex(-3);
  EXPECT_EQ(Record().m_nCurLevelIndex, 0);
  EXPECT_FALSE(Series().IsCompleteAllLevels());
}

TEST_F(TravelSeries, AnImpossibleRecordGivesWayToANewSeries) {
  PutJson(VHSaveDataType::ActivityVayrenData,
          R"({"m_pLevelIds":[1,2],"m_nCurLevelIndex":-7,"m_nCurRewardIndex":99,"m_bIsActivityOpen":true,
              "m_nNeedCardLevel":-1,"m_bHasFirstShow":true,"m_pAllRewardIds":[77,2005],
              "m_bIsAddSpecialFestivalCfg":true,"m_pUnpaidRewards":"1,-5|3,77|2,1"})");
  Series().Initialize();
  EXPECT_FALSE(Series().HasFirstShow());
  EXPECT_EQ(Series().GetActivityOpenNeedLevel(), 6);
  // A negative amount and an unlisted background are dropped, while the one sound reward still
  // owed is kept through the change of series.
  EXPECT_EQ(Record().m_pUnpaidRewards, "2,1");
  Series().SetFirstShowed();
  // The new series replaces the two saved deals with a full 82, and its reward comes from the
  // proper list, not from the saved one with 77 in it.
  EXPECT_EQ(Record().LevelCount(), kLevels);
  EXPECT_EQ(FormatRewards(FinalReward()), "3,2005");
}

TEST_F(TravelSeries, TheMapRepeatsItsBlockAndMixesItsPictures) {
  EXPECT_EQ(Series().FigureScrollSizeDetla(kLevels), Vec2(0, 10415));
  EXPECT_EQ(Series().FigureScrollItemPos(8), Vec2(145, 1125));
  // Levels 8 and 80 share the same x and lie 8550 apart, a whole number of blocks. The last level
  // stands outside the pattern, in the middle.
  EXPECT_EQ(Series().FigureScrollItemPos(80), Vec2(145, 9675));
  EXPECT_EQ(Series().FigureScrollItemPos(81), Vec2(0, 10000));

  // Owning 2005 beforehand makes this series lead to the next background, 2001, and the pictures
  // mixed in depend on that.
  Own(2005);
  Series().SetFirstShowed();
  Image& picture = Canvas().AddChild("Picture").Add<Image>();
  std::string names;
  for (int index = 0; index < kLevels; ++index) {
    if (!Series().HasTravelPicture(index)) continue;
    Series().SetTravelPictureImage(picture, index);
    names += picture.GetSprite().Name() + " ";
  }
  // The second picture and each fourth after it come from the meiguo set. The others run from
  // tupian1 to tupian5 and then repeat from tupian2, not from tupian1.
  EXPECT_EQ(names,
            "tupian1 meiguo01 tupian2 tupian3 tupian4 meiguo02 tupian5 tupian2 tupian3 meiguo03 "
            "tupian4 tupian5 tupian2 meiguo04 tupian3 tupian4 tupian5 meiguo05 tupian2 tupian3 ");
}

}  // namespace
