/*
 * Runs the digging event against the real level table and checks its boards, its hammers and its
 * clock. StartAt brings the event to a level with a fresh board, and ExpectSoundLevel then
 * examines that board cell by cell and returns the number of treasures of each shape, which the
 * tests compare with the table or with fixed layouts. The boards depend on the shared random
 * source, so tests seed it before a board is drawn. The later tests move the time forward to pass
 * the event's end, its extension and the change of day.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/platform/random.h"
#include "events/dig/activity_treasure_dig_mananger.h"
#include "events/rotation/activity_loop_manager.h"
#include "frame/player/player_fixture.h"

namespace {

using enum ETreasureGridType;
using enum ERotateType;
using enum TreasureDigGuideStep;

constexpr double kDay = 24 * 3600;

// Columns and rows of a treasure, as it lies.
TreasureGridPos Extent(const TreasureData& treasure) {
  // Both bounds are inclusive, hence the + 1 below: cells (1, 2) and (2, 2) give 2 columns and 1
  // row. The treasure needs at least one cell, since minmax has no result for an empty range.
  const auto [left, right] = std::ranges::minmax(treasure.m_pAllGridIndex, {}, &TreasureGridPos::x);
  const auto [top, bottom] = std::ranges::minmax(treasure.m_pAllGridIndex, {}, &TreasureGridPos::y);
  return {right.x - left.x + 1, bottom.y - top.y + 1};
}

// The tall form of each shape, and the pictures it may show.
struct ShapeRule {
  // Columns first, then rows. Swapping the two gives the lying form.
  TreasureGridPos tall;
  // A shape has this picture and the next one, so a 2 by 2 treasure shows 4 or 5. The coin has
  // just the one.
  int first_picture;
};
const std::map<ETreasureGridType, ShapeRule> kShapes = {{eGridType1_1, {{1, 1}, TreasureData::kCoinId}},
                                                        {eGridType1_2, {{1, 2}, 0}},
                                                        {eGridType1_3, {{1, 3}, 2}},
                                                        {eGridType2_2, {{2, 2}, 4}},
                                                        {eGridType2_3, {{2, 3}, 6}}};

class TreasureDigTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    ActivityLoopManager::Inst().Initialize();
    // Written after Initialize, so the digging event is the current one whatever index was there
    // before.
    ActivityLoopManager::Inst().m_pActivityLoopData->m_nCurActivityLoopIndex =
        EActivityLoopType::ETreasureDig;
  }

  static ActivityTreasureDigMananger& Dig() { return ActivityTreasureDigMananger::Inst(); }
  static ActivityTreasureDiggingData& Record() { return *Dig().m_pActivityData; }

  static void StartAt(int level) {
    // An event that is already open is kept, so loops over levels and seeds do not start a new one
    // each time.
    if (!Dig().IsMarkedOpen()) Dig().StartNewActivity();
    // The guide step and the level are set before the board is laid, and the targets are counted
    // again after it, since they come from the treasures on the board.
    Record().m_eGuideStep = GuideFinish;
    Record().m_nCurLevel = level;
    Dig().SetTreasureData();
    Dig().ResetAllTargetInfo();
  }

  // Every treasure has its shape's cells, in the order of the rows, inside the grid, apart from the others,
  // with a picture of its shape, turned as it lies. Gives how many of each shape there are.
  static std::map<ETreasureGridType, int> ExpectSoundLevel() {
    const TreasureGridPos grid = Dig().GetChessGrid();
    // Counts the treasures on each cell, indexed by column and then row like the cells themselves.
    std::vector<std::vector<int>> taken(grid.x, std::vector<int>(grid.y));
    std::map<ETreasureGridType, int> shapes;
    for (const TreasureData& treasure : Dig().GetAllGridTarget()) {
      // A shape without a rule makes at throw, which fails the test instead of passing unnoticed.
      const ShapeRule& rule = kShapes.at(treasure.m_eGridType);
      ++shapes[treasure.m_eGridType];
      const TreasureGridPos extent = Extent(treasure);
      // For a square both forms are the same, so this is true and says nothing about its rotation.
      const bool tall = extent == rule.tall;
      const TreasureGridPos wide{rule.tall.y, rule.tall.x};
      EXPECT_TRUE(tall || extent == wide);
      // The extent, this number of cells and the overlap check below together show a filled
      // rectangle: six different cells within 2 by 3 leave no gap, and a repeated cell would be
      // counted as an overlap.
      EXPECT_EQ(std::ssize(treasure.m_pAllGridIndex), rule.tall.x * rule.tall.y);
      EXPECT_TRUE(std::ranges::is_sorted(treasure.m_pAllGridIndex, {},
                                         [](TreasureGridPos cell) { return std::pair(cell.y, cell.x); }));
      for (const TreasureGridPos cell : treasure.m_pAllGridIndex) {
        const bool inside = cell.x >= 0 && cell.x < grid.x && cell.y >= 0 && cell.y < grid.y;
        EXPECT_TRUE(inside) << cell.x << "," << cell.y;
        // A cell outside has already failed the test, and using it as an index would read beyond
        // the vectors.
        if (!inside) continue;
        // The comparison uses the count from before the increment, so the second treasure on a
        // cell is the one reported.
        EXPECT_EQ(taken[cell.x][cell.y]++, 0) << "overlap at " << cell.x << "," << cell.y;
        EXPECT_EQ(treasure.m_pAllGrids[cell.x][cell.y], 1);
      }
      const int picture = treasure.m_pTreasureId;
      EXPECT_TRUE(picture == rule.first_picture || (!treasure.IsCoin() && picture == rule.first_picture + 1));
      const bool square = rule.tall.x == rule.tall.y;
      if (!square) {
        // An oblong shape has eRotate0 exactly when it stands upright. For squares other than the
        // coin no rotation is demanded, because the cells cannot tell.
        EXPECT_EQ(treasure.m_eTreasureRotate == eRotate0, tall);
      } else if (treasure.IsCoin()) {
        EXPECT_EQ(treasure.m_eTreasureRotate, eRotate0);
      }
    }
    EXPECT_FALSE(Dig().IsLevelComplete());
    return shapes;
  }
};

TEST_F(TreasureDigTest, EveryLevelPlacesItsShapesApartInsideItsGridOverManySeeds) {
  for (int level = 0; level < ActivityTreasureDigMananger::GetAllLevelCount(); ++level) {
    const TreasureCfgInfo& row = treasure_cfg::m_pAllLevelCfg[level];
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
      SCOPED_TRACE(testing::Message() << "level " << level << ", seed " << seed);
      // Seeding comes before the board is laid, so the level and seed in the trace are enough to
      // repeat a failure.
      Random::Inst().Seed(seed);
      StartAt(level);
      // Not const, because operator[] adds a missing shape with a count of 0, which is what a
      // level without that shape has to match.
      std::map<ETreasureGridType, int> shapes = ExpectSoundLevel();
      EXPECT_EQ(shapes[eGridType1_2], row.m_nTreasureNum1_2);
      EXPECT_EQ(shapes[eGridType1_3], row.m_nTreasureNum1_3);
      EXPECT_EQ(shapes[eGridType2_2], row.m_nTreasureNum2_2);
      EXPECT_EQ(shapes[eGridType2_3], row.m_nTreasureNum2_3);
      EXPECT_EQ(shapes[eGridType1_1], row.m_nGoldNum);
      // Stops at the first bad board, which keeps the output to one level and seed.
      if (testing::Test::HasFailure()) return;
    }
  }
}

// One seed gives one board, and the draws of one level never repeat themselves.
TEST_F(TreasureDigTest, PlacementDrawsFromTheGamesRandomSource) {
  // Opens the event before seeding. Otherwise the first call of board would also start the event,
  // and random draws made there would shift its board against the later ones.
  StartAt(0);
  const auto board = [](std::uint64_t seed) {
    Random::Inst().Seed(seed);
    StartAt(9);
    std::vector<int> cells;
    for (const TreasureData& treasure : Dig().GetAllGridTarget()) {
      // Packs a cell into one number, (2, 1) into 21, which stays unambiguous while rows are below
      // 10.
      for (const TreasureGridPos cell : treasure.m_pAllGridIndex) cells.push_back(cell.x * 10 + cell.y);
    }
    return cells;
  };
  EXPECT_EQ(board(7), board(7));
  EXPECT_NE(board(7), board(8));
  std::set<std::vector<int>> boards;
  for (std::uint64_t seed = 0; seed < 20; ++seed) boards.insert(board(seed));
  // Different seeds may now and then give the same board, so a few repeats among the twenty are
  // allowed.
  EXPECT_GT(boards.size(), 15u);
}

TEST_F(TreasureDigTest, FallbackLayoutsAreSoundAndCountTheirOwnTreasures) {
  // Pictures and coins of each layout, which need not be its level's.
  const std::map<int, std::map<ETreasureGridType, int>> expected = {
      {2, {{eGridType1_2, 2}, {eGridType1_3, 2}}},
      {6, {{eGridType2_3, 1}, {eGridType2_2, 2}, {eGridType1_3, 1}, {eGridType1_1, 4}}},
      {9, {{eGridType2_3, 2}, {eGridType2_2, 2}, {eGridType1_2, 2}}},
  };
  for (int level = 0; level < ActivityTreasureDigMananger::GetAllLevelCount(); ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    StartAt(level);
    // Removes the treasures drawn by StartAt, so that the fixed layout is not mixed with them.
    Dig().m_pCreateAllTreasureData.clear();
    Dig().SetDefaultGridsCfg();
    Record().ActivityLevelUpSetTreasureData(Dig().m_pCreateAllTreasureData);
    Dig().ResetAllTargetInfo();
    const std::map<ETreasureGridType, int> shapes = ExpectSoundLevel();
    if (expected.contains(level)) {
      EXPECT_EQ(shapes, expected.at(level));
    }
  }
  // The loop ends on level 9, whose fixed layout has 2 + 2 + 2 treasures, unlike what its table
  // row may say.
  EXPECT_EQ(Dig().GetAllTargetCount(), 6);
}

TEST_F(TreasureDigTest, ShapesHaveTheirCandidatePlacements) {
  const auto count = [](int level, ETreasureGridType shape) {
    StartAt(level);
    // The counts below are those of an empty grid, although StartAt has already placed treasures
    // on it.
    Dig().GenerateAllPossibleGrids(shape);
    return Dig().m_pGrids.size();
  };
  // In a 3 by 3 grid a pair has 6 places upright and 6 lying.
  EXPECT_EQ(count(0, eGridType1_2), 12u);
  EXPECT_EQ(count(3, eGridType2_2), 16u);
  // A 5 by 6 grid gives 5 * 4 = 20 places for a line of three one way and 3 * 6 = 18 the other.
  // For 2 by 3 the same grid gives 4 * 4 = 16 and 3 * 5 = 15, and for a single cell 30.
  EXPECT_EQ(count(5, eGridType1_3), 38u);
  EXPECT_EQ(count(5, eGridType2_3), 31u);
  EXPECT_EQ(count(5, eGridType1_1), 30u);
}

TEST_F(TreasureDigTest, EveryEventOpensOnTheTutorialLayout) {
  // The seed changes but the layout must not, so the opening board cannot depend on random draws.
  for (std::uint64_t seed = 0; seed < 20; ++seed) {
    Random::Inst().Seed(seed);
    Dig().StartNewActivity();
    const std::vector<TreasureData>& treasures = Dig().GetAllGridTarget();
    ASSERT_EQ(treasures.size(), 3u);
    EXPECT_THAT(treasures[0].m_pAllGridIndex,
                testing::ElementsAre(TreasureGridPos{0, 1}, TreasureGridPos{1, 1}));
    EXPECT_THAT(treasures[1].m_pAllGridIndex,
                testing::ElementsAre(TreasureGridPos{1, 2}, TreasureGridPos{2, 2}));
    EXPECT_THAT(treasures[2].m_pAllGridIndex,
                testing::ElementsAre(TreasureGridPos{2, 0}, TreasureGridPos{2, 1}));
    EXPECT_EQ(treasures[2].m_eTreasureRotate, eRotate0);
    for (const TreasureData& treasure : treasures) EXPECT_EQ(treasure.m_pTreasureId, 0);
    ASSERT_EQ(Dig().GetAllTargetInfos().size(), 1u);
    // The three treasures share picture 0 and are therefore one target with a count of 3.
    EXPECT_EQ(Dig().GetAllTargetInfos()[0].m_nTargetNum, 3);
    // Closes the event so that the next seed starts from a closed one.
    Dig().CloseActivity();
  }
}

TEST_F(TreasureDigTest, HammersComeFromWinsUntilTheWindowEndsAndAgainAfterTheExtension) {
  Dig().StartNewActivity();
  EXPECT_EQ(Dig().GetPropNum(), 3);
  Dig().CompleteLevel();
  Player().Set3CardPattern(true);
  Dig().CompleteLevel();
  // The event starts with 3 hammers, a plain win adds 2 and a win with the three card pattern set
  // adds 3.
  EXPECT_EQ(Dig().GetPropNum(), 8);
  Skip(1);
  EXPECT_EQ(Dig().RefreshCDTime(), "6d 23h");

  // Passes the seven day window by about 20 hours. The event stays open for the offer to extend
  // it, but wins pay no hammers in the meantime.
  Skip(7 * kDay + 20 * 3600);
  EXPECT_EQ(Dig().RefreshCDTime(), "");
  EXPECT_TRUE(Dig().IsActivityOpen());
  EXPECT_TRUE(Dig().IsCanShowDelayUI());
  Dig().ResetShowGetPropAni();
  Dig().CompleteLevel();
  EXPECT_EQ(Dig().GetPropNum(), 8);
  EXPECT_FALSE(Dig().IsShowGetPropAni());

  EXPECT_TRUE(Dig().DelayActivitySuccess());
  EXPECT_FALSE(Dig().IsCanShowDelayUI());
  // The two days run from the moment of the extension and not from the end of the first window, or
  // some 20 hours would be gone already.
  EXPECT_EQ(Dig().RefreshCDTime(), "2d 0h");
  EXPECT_FALSE(Dig().DelayActivitySuccess());  // once an event
  EXPECT_EQ(Dig().RefreshCDTime(), "2d 0h");
  Dig().CompleteLevel();
  // Wins pay again, and the pattern is still set, so 8 becomes 11.
  EXPECT_EQ(Dig().GetPropNum(), 11);
  Skip(kDay + 3600);
  // After 25 of the 48 hours 23 are left, and below one day the text changes to a clock.
  EXPECT_EQ(Dig().RefreshCDTime(), "23:00:00");
  Skip(kDay);
  EXPECT_FALSE(Dig().IsActivityOpen());
  EXPECT_EQ(Dig().GetPropNum(), 0);
  // With the extension over, the event closes, the hammers are gone and the loop has moved on to
  // its next event.
  EXPECT_EQ(ActivityLoopManager::Inst().GetActivityLoopIndex(), EActivityLoopType::EPinata);
}

TEST_F(TreasureDigTest, TheLastLevelUpClosesTheEvent) {
  StartAt(9);
  Dig().LevelUp();
  // Levels count from 0, so 10 lies past the last one, and reaching it closes the event and clears
  // the hammers.
  EXPECT_EQ(Dig().GetCurLevel(), 10);
  EXPECT_FALSE(Dig().IsMarkedOpen());
  EXPECT_EQ(Dig().GetPropNum(), 0);
  EXPECT_FALSE(ActivityLoopManager::Inst().m_pActivityLoopData->m_bIsActivityOpening);
}

TEST_F(TreasureDigTest, VideosRefillToFiveOnANewDay) {
  Dig().StartNewActivity();
  for (int watched = 0; watched < 7; ++watched) Dig().AddCanAdNum();
  // Seven views against an allowance of five leave 0, not a negative number.
  EXPECT_EQ(Dig().GetCanAdNum(), 0);
  Skip(kDay);
  EXPECT_EQ(Dig().GetCanAdNum(), 5);
}

}  // namespace
