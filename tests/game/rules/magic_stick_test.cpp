/*
 * Exercises the wand, which can pull a card out of the middle of a column, the stock or the waste.
 * Four searches are tried one by one: for a hidden card, for a foundation, and for moves to a
 * foundation or a column that another move can follow. FindMagicStickMove gives the final choice,
 * and ApplyMagicStickMove carries it out and leaves a step for undo.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/platform/random.h"
#include "game/rules/table_text.h"

namespace {

using namespace table_text;

std::string Text(const std::optional<RegretCardData>& move) {
  // In a move that was found, m_eOriginStackIndex holds the pile the card goes to.
  return move ? Name(*CardData::FromIndex(move->m_nCardIndex)) + " to " + Name(move->m_eOriginStackIndex)
              : "";
}

struct Case {
  const char* table;
  const char* move;
  bool draw_three = false;
};

template <class Search>
void ExpectMoves(Search search, std::initializer_list<Case> cases) {
  for (const Case& each : cases) {
    GameData hand = Table(each.table, each.draw_three);
    EXPECT_EQ(Text((hand.*search)()), each.move) << each.table;
  }
}

TEST(MagicStickTest, FindsAHiddenCard) {
  ExpectMoves(&GameData::CheckCanMoveNotUpCardData,
              {
                  {"0: -2C -7H -AS 8S; 8: 6H; stock: AD", "7H to 8"},
                  {"0: -7H 8S", "7H to 0"},
                  {"0: 8S; 1: AC; stock: 2C 7D AH; waste: AD", "7D to 0"},
                  {"0: 8S; stock: 2C; waste: 7H AD", "7H to 0"},
                  {"0: 8S; 1: -2C 7H", ""},
              });
}

TEST(MagicStickTest, PicksColumnsAtRandom) {
  Random::Inst().Seed(1);
  GameData hand = Table("0: -7H 2S; 1: -AD 2C; 2: 8S; 3: 8C");
  std::set<std::string> moves;
  // No move is applied, so the same table is searched fifty times; with the fixed seed all three
  // moves have to turn up.
  for (int i = 0; i < 50; ++i) moves.insert(Text(hand.CheckCanMoveNotUpCardData()));
  EXPECT_THAT(moves, testing::UnorderedElementsAre("7H to 2", "7H to 3", "AD to 7"));
}

TEST(MagicStickTest, FeedsTheEmptiestFoundation) {
  // In the first row 4C, 2S and 2H could all go up. Piles 8 and 9 hold one card each against three
  // on pile 7, and 2H goes to 8, the first of the two.
  ExpectMoves(&GameData::CheckCanFaceUpCardData,
              {
                  {"0: 4C; 1: 2S; 7: 3C; 8: AH; 9: AS; 10: 5D; waste: 2H 9C", "2H to 8"},
                  {"0: 2C; 1: 2D AS; 7: AC; stock: AH", "AS to 8"},
                  {"0: 3D 2C AH; 7: AC; 8: 2S; 9: 2D; 10: 2H", ""},  // never out of a run
              });
}

TEST(MagicStickTest, CollectsACardWhoseSuccessorCanBeReached) {
  // Reach depends on how the stock is drawn. In threes, 5C 6C 2H 7C shows 6C and then 5C but not
  // 2H, while 5C 2H 6C 7C shows 2H at once.
  ExpectMoves(&GameData::CheckCanMoveToSuitCardNextStep,
              {
                  {"0: -AS 9C; 1: -AH 9S; 2: 2H", "AH to 7"},
                  {"0: -AH 9S; 1: -2H 9C", ""},
                  {"0: AH; stock: 5C 6C 2H 7C", "AH to 7"},
                  {"0: AH; stock: 5C 6C 2H 7C", "", /*draw_three=*/true},
                  {"0: AH; stock: 5C 2H 6C 7C", "AH to 7", /*draw_three=*/true},
                  {"0: AH; stock: 2H 5C 6C 7C", "AH to 7", /*draw_three=*/true},
                  {"0: AH; waste: 5C 6C 2H 7C", "AH to 7", /*draw_three=*/true},
                  {"0: AH; waste: 5C 2H 6C 7C", "", /*draw_three=*/true},
              });
}

TEST(MagicStickTest, MovesACardToAColumnIfAnotherMoveFollows) {
  // In the first row 6C 5H can follow onto 7H and uncover 3C. In the second the run already lies
  // on a red seven, so moving it would gain nothing.
  ExpectMoves(&GameData::CheckCanMoveToTabelCardNextStep,
              {
                  {"0: -7H 2D; 1: 8S; 2: -3C 6C 5H", "7H to 1"},
                  {"0: -7H 2D; 1: 8S; 2: 7D 6C 5H", ""},
                  {"0: -7H 2D; 1: 8S; stock: 8C", "7H to 1"},
                  {"0: -7H 2D; 1: 8S; stock: 4C 6C; waste: 3C 5C", "7H to 1", /*draw_three=*/true},
                  {"0: -7H 2D; 1: 8S; stock: 4C 5C; waste: 3C 6C", "", /*draw_three=*/true},
              });
}

TEST(MagicStickTest, FallsBackOnAFoundationMoveWhenNothingIsHidden) {
  ExpectMoves(&GameData::FindMagicStickMove,
              {{"0: AS; stock: AH", "AH to 7"}, {"0: AS", "AS to 7"}, {"0: 5S", ""}});
}

TEST(MagicStickTest, AMoveClosesTheGapOrUncoversAndCanBeUndone) {
  const std::pair<const char*, const char*> cases[] = {
      {"0: -2C -7H -3C 9S; 8: 6H", "0: -2C -3C 9S; 8: 7H"},
      {"0: -7H -2C 8S", "0: -2C 8S 7H"},
      {"0: -5C AS", "0: 5C; 7: AS"},
      {"stock: 5C AS 6C", "7: AS; stock: 5C 6C"},
      {"waste: 5C AS 6C", "7: AS; waste: 5C 6C"},
  };
  for (const auto& [before, after] : cases) {
    GameData hand = Table(before);
    const RegretCardData move = hand.FindMagicStickMove().value();
    EXPECT_TRUE(hand.ApplyMagicStickMove(move));
    // The card has already gone, so the same move must be refused.
    EXPECT_FALSE(hand.ApplyMagicStickMove(move));
    EXPECT_EQ(Describe(hand), after);

    hand.TakeBack(*hand.GetLastRegertCardStack());
    EXPECT_EQ(Describe(hand), before);
    EXPECT_TRUE(hand.FindCard(move.m_nCardIndex)->m_bRegretMagicStic);
  }
}

}  // namespace
