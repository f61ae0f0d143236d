/*
 * Checks the merge event's saved record: what a drop does to the board, what a win pays, when the
 * timed offer runs, and what survives saving and loading. Board tests lay out pieces by cell, kind
 * and level, make one or more drops and compare the result. The others move the time forward or
 * pass the record through JSON, including records with missing or damaged values.
 */
#include "events/merge/merge_data.h"

#include "drive/merge_board.h"
#include "frame/player/player_fixture.h"
#include "frame/save/json_value.h"
#include "frame/save/record.h"

namespace {

using namespace MergeCfg;
using enum MergeDrop;

// A bubble's kind is the kind of the piece inside plus a fixed offset, so the two compare as
// different kinds.
constexpr int kBubble = kMain + kBubbleOffset;
constexpr double kHour = 3600;

class MergeDataTest : public PlayerTest {
 protected:
  static MergeData& Record() { return MergeData::Instance(); }
};

TEST_F(MergeDataTest, ADropMergesOnlyEqualFreePiecesBelowTheirTop) {
  const struct {
    // Levels 11 and 5 are the tops of the main and coin kinds, so equal pieces there change places
    // instead of merging. Two equal bubbles do not merge either.
    merge_board::Piece held, target;
    MergeDrop result;
  } kCases[] = {
      {{1, kMain, 3}, {2, kMain, 3}, Merged},      {{1, kCoin, 4}, {2, kCoin, 4}, Merged},
      {{1, kMain, 3}, {2, kMain, 4}, Swapped},     {{1, kMain, 1}, {2, kCoin, 1}, Swapped},
      {{1, kMain, 11}, {2, kMain, 11}, Swapped},   {{1, kCoin, 5}, {2, kCoin, 5}, Swapped},
      {{1, kBubble, 3}, {2, kBubble, 3}, Swapped}, {{1, kMain, 3}, {2, kBubble, 3}, Swapped},
  };
  for (const auto& [held, target, result] : kCases) {
    SCOPED_TRACE(testing::Message() << held.id << " level " << held.level << " on " << target.id);
    // The 2 is the highest level reached so far. A swap leaves it alone, while merging two threes
    // raises it to 4.
    merge_board::Lay(2, {held, target});
    ASSERT_EQ(Record().ChangeMergeItemData(1, 2), result);
    std::map<int, MergeItemData> expected = {
        {2, MergeItemData::Make(2, held.id, held.level + (result == Merged))}};
    if (result == Swapped) expected[1] = MergeItemData::Make(1, target.id, target.level);
    // Comparing the whole map also shows that a merge leaves cell 1 empty.
    EXPECT_EQ(Record().mpMergeItemDataDic, expected);
    EXPECT_EQ(Record().GetCurMaxLv(), result == Merged ? held.level + 1 : 2);
  }
}

TEST_F(MergeDataTest, TheTutorialsPiecesGoOnlyOntoEachOther) {
  merge_board::Lay(1, {{12, kMain, 1}, {13, kMain, 1}, {1, kMain, 1}});
  Record().SetMergeGuide(0);
  // While the tutorial runs, its two pieces are refused by an empty cell and by an equal piece
  // outside the pair, but other pieces still move.
  EXPECT_EQ(Record().ChangeMergeItemData(13, 14), Refused);
  EXPECT_EQ(Record().ChangeMergeItemData(12, 1), Refused);
  EXPECT_EQ(Record().ChangeMergeItemData(1, 2), Moved);
  EXPECT_EQ(Record().ChangeMergeItemData(13, 12), Merged);
  // Once merged, the piece is free to go to an empty cell.
  EXPECT_EQ(Record().ChangeMergeItemData(12, 14), Moved);
}

TEST_F(MergeDataTest, ANewPieceIsNeverOfAnUndiscoveredLevel) {
  // The highest new level is the highest one reached, kept between 1 and 3. The 300 draws must
  // reach that limit as well as stay within it.
  for (const auto& [highest, most] : {std::pair{0, 1}, {1, 1}, {2, 2}, {3, 3}, {10, 3}}) {
    int drawn = 0;
    for (int draw = 0; draw < 300; ++draw) drawn = std::max(drawn, DrawNewLevel(highest));
    EXPECT_EQ(drawn, most) << highest;
  }
}

TEST_F(MergeDataTest, ARunningEventSurvivesARestartAndPaysUntilItsEnd) {
  MergeData::StartNewActivity();
  Reload();
  Record().CompleteLevel();
  Player().Set3CardPattern(true);
  Record().CompleteLevel();
  // 7 to start with, 2 for a plain win and 3 for one with the three card pattern.
  EXPECT_EQ(Record().m_nActivityMonetaryNum, 7 + 2 + 3);

  // One second past the fourteen days, a win pays nothing more. After the reload the event is
  // closed and its reward is still to be shown.
  Skip(14 * 24 * kHour + 1);
  Record().CompleteLevel();
  EXPECT_EQ(Record().m_nActivityMonetaryNum, 12);
  Reload();
  EXPECT_FALSE(Record().m_nIsOpen);
  EXPECT_TRUE(Record().m_bIsNeedShowReward);
}

TEST_F(MergeDataTest, TheOfferRestsAfterFiveWindowsUntilTheNextDay) {
  MergeData::StartNewActivity();
  Player().CheckEveryDayTime();
  for (int row = 0; row < 5; ++row) {
    EXPECT_TRUE(Record().OneAndOneGiftIsOpen());
    Record().SetIsBuyOneAndOne(true);
    // One second before the four hours are over the window still has its number. The next second
    // ends it and clears the purchase for the window that follows.
    Skip(4 * kHour - 1);
    Record().GetOneAndOneTime();
    EXPECT_EQ(Record().GetOneAndOneCurIndex(), row);
    Skip(1);
    Record().GetOneAndOneTime();
    EXPECT_FALSE(Record().GetIsBuyOneAndOne());
  }
  EXPECT_FALSE(Record().OneAndOneGiftIsOpen());
  // Five windows have taken 20 hours, and the offer stays closed until this daily check opens it
  // again at index 0.
  Player().CheckEveryDayTime();
  EXPECT_TRUE(Record().OneAndOneGiftIsOpen());
  EXPECT_EQ(Record().GetOneAndOneCurIndex(), 0);
}

// The popup of a new level survives a save until it has come up; a file from before it owes none.
TEST_F(MergeDataTest, ANewLevelOwesItsPopupUntilShownAndAnOlderFileOwesNone) {
  MergeData::StartNewActivity();
  Record().SetCurMaxLv(1);
  // Level 1 brings no popup, so just the rise to 3 below creates one.
  EXPECT_FALSE(Record().IsNewLevelOwed());
  Record().SetCurMaxLv(3);
  MergeData loaded;
  ASSERT_TRUE(FromJson(ToJson(Record()), loaded));
  EXPECT_TRUE(loaded.IsNewLevelOwed());

  JsonValue older = JsonValue::Parse(ToJson(Record()));
  // Removing the field imitates a save written without it. Loading then treats the level reached
  // as already shown, or the player would get a popup for an old level.
  std::erase_if(older.children, [](const JsonValue& field) { return field.name == "m_nShownMaxLv"; });
  MergeData old_loaded;
  ASSERT_TRUE(FromJson(older.Dump(), old_loaded));
  EXPECT_EQ(old_loaded.GetCurMaxLv(), 3);
  EXPECT_FALSE(old_loaded.IsNewLevelOwed());

  Record().NewLevelShown(3);
  EXPECT_FALSE(Record().IsNewLevelOwed());
  // A popup shown for level 3 does not cover level 4, which owes its own.
  Record().SetCurMaxLv(4);
  EXPECT_TRUE(Record().IsNewLevelOwed());
  Record().ResetData();
  EXPECT_FALSE(Record().IsNewLevelOwed());
}

TEST_F(MergeDataTest, ADamagedRecordKeepsOnlyThePiecesThatCanBeShown) {
  MergeData damaged;
  damaged.m_nCurMaxLv = 99;
  damaged.m_nOneAndOneCurIndex = -3;
  damaged.m_bIsCanTouch = true;
  // Two of the six entries survive: the piece in cell 1 and the bubble in cell 6. The others have
  // a cell that differs from their key, an unknown kind, a coin level above 5 and a cell number
  // off the board.
  damaged.mpMergeItemDataDic = {{1, {1, kMain, 4}}, {2, {3, kMain, 1}},   {4, {4, 77, 1}},
                                {5, {5, kCoin, 6}}, {26, {26, kMain, 1}}, {6, {6, kBubble, 3, -8}}};
  MergeData loaded;
  ASSERT_TRUE(FromJson(ToJson(damaged), loaded));
  EXPECT_EQ(loaded.GetMergeItemDataDicNum(), 2);
  // The bubble's negative time is raised to 1 instead of costing the piece.
  EXPECT_EQ(loaded.mpMergeItemDataDic.at(6).m_nBubbleTime, 1);
  // A highest level of 99 is beyond the range and falls back to 0 instead of being cut to the top
  // level, and the offer's index of -3 also becomes 0.
  EXPECT_EQ(loaded.GetCurMaxLv(), 0);
  EXPECT_EQ(loaded.GetOneAndOneCurIndex(), 0);
  EXPECT_FALSE(loaded.m_bIsCanTouch);
}

}  // namespace
