/*
 * Checks the points, the IQ score, the win bonus and the tip chosen after a win. Points and IQ
 * live in the hand, where moves and their undo change both and the clock wears down the IQ. The
 * bonus and the tip are computed from plain numbers and need no table.
 */
#include "game/rules/scoring.h"

#include <gtest/gtest.h>

#include "frame/player/user_data.h"
#include "game/rules/table_text.h"

namespace {

using namespace table_text;

TEST(ScoringTest, AMoveAndItsUndoChangeScoreAndIQ) {
  // points is what ScoreMove returns and score is the change in the hand. They differ only in the
  // second row, where 25 counts as 50.
  const struct {
    const char *table, *card;
    int to, points, score, iq, iq_after_undo;
  } cases[] = {
      {"0: -2C 9S; waste: AH", "AH", 7, 25, 25, 4, -1},
      {"0: 9S; waste: AH", "AH", 7, 25, 50, 0, 0},  // all face up: double points, no IQ
      {"0: -2C 9S; waste: 8H", "8H", 0, 10, 10, 2, -1},
      {"0: -2C 9S; 1: AH", "AH", 7, 15, 15, 4, -1},
      {"0: -2C 9S; 1: 8H", "8H", 0, 0, 0, 0, -1},
      {"0: -2C 9S; 7: 8H", "8H", 0, -15, -15, 0, 4},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.table);
    GameData hand = Table(each.table);
    hand.m_nScoreNum = 100;
    CardData* card = Card(hand, each.card);
    ASSERT_TRUE(hand.CanPlay(card, static_cast<PileId>(each.to), true) && hand.MoveCardData(card));
    EXPECT_EQ(hand.ScoreMove(*card, false), each.points);
    EXPECT_EQ(hand.m_nScoreNum, 100 + each.score);
    EXPECT_EQ(hand.m_pIQScore, 100 + each.iq);

    hand.TakeBack(*hand.GetLastRegertCardStack());
    hand.ScoreMove(*card, true);
    EXPECT_EQ(hand.m_nScoreNum, 100);
    // Undo gives back the points in full but not the IQ: in the first row it goes from 100 to 104
    // and then to 99.
    EXPECT_EQ(hand.m_pIQScore, 100 + each.iq_after_undo);
  }
}

TEST(ScoringTest, ScoreAndIQKeepTheirBounds) {
  GameData hand;
  hand.AddScoreNum(-25);
  // 100 - 40 would be 60, but the floor is 75; below, 75 + 99 would be 174, but the ceiling is
  // 150.
  hand.AddSmartScore(-40);
  EXPECT_EQ(hand.m_nScoreNum, 0);
  EXPECT_EQ(hand.m_pIQScore, 75);
  hand.AddSmartScore(99);
  EXPECT_EQ(hand.m_pIQScore, 150);
}

TEST(ScoringTest, TheIQDecaysEveryTenSecondsOnlyWhileItIsShown) {
  for (bool shown : {false, true}) {
    UserData::Inst().SetIQState(shown);
    GameData hand = Table("");
    for (int second = 0; second < 35; ++second) hand.AddTimeNum(1);
    EXPECT_EQ(hand.GetTimeNum(), 35);
    // Thirty-five seconds hold three full tens, which together cost 12 points.
    EXPECT_EQ(hand.m_pIQScore, shown ? 88 : 100);
  }
}

TEST(ScoringTest, TheWinBonusFallsWithTheMoves) {
  const std::pair<int, int> cases[] = {{0, 23300},  {50, 11575}, {100, 4700},  {150, 1325},
                                       {158, 1019}, {159, 1000}, {90000, 1000}};
  for (const auto& [moves, bonus] : cases) EXPECT_EQ(scoring::WinBonus(moves), bonus) << moves;
}

TEST(ScoringTest, TheWinTipNamesTheRarestFeat) {
  // The argument of 637 rises with the fourth fact: 0 gives 89.10, 5000 gives 92.85 and 17384
  // gives 99.99.
  const std::pair<scoring::WinFacts, scoring::WinTip> cases[] = {
      {{true, 100, 1}, {636}},
      {{false, 200, 1}, {638, "200"}},
      {{false, 0, 1}, {631}},
      {{false, 99, 15}, {632, "15"}},
      {{false, 30, 25, 0}, {637, "89.10"}},
      {{false, 3, 2, 5000}, {637, "92.85"}},
      {{false, 3, 2, 17384}, {637, "99.99"}},
  };
  for (const auto& [facts, tip] : cases) {
    EXPECT_EQ(scoring::ChooseWinTip(facts), tip) << tip.text_key << " " << tip.argument;
  }
}

}  // namespace
