/*
 * Checks which move the hand proposes for a table written as text. The search runs through stages,
 * from uncovering a card to turning the waste over, and the tests follow that order, so a table
 * for a later stage must offer nothing to the earlier ones. Hint() turns the result, a list of
 * cards and a target pile, into a line of text.
 */
#include <gtest/gtest.h>

#include "deals/line.h"
#include "game/rules/table_text.h"

namespace {

using namespace table_text;

std::string Hint(GameData& hand) {
  if (!hand.CheckHintCard()) return "stuck";
  std::string text;
  for (const auto& card : hand.m_pHintList) text += Name(*card) + " ";
  return text + "to " + Name(hand.m_eHintTargetIndex);
}

struct Case {
  const char* table;
  const char* hint;
  bool draw_three = false;
};

void ExpectHints(std::initializer_list<Case> cases) {
  for (const Case& each : cases) {
    GameData hand = Table(each.table, each.draw_three);
    EXPECT_EQ(Hint(hand), each.hint) << each.table;
  }
}

TEST(HintsTest, FirstUncoversACard) {
  ExpectHints({
      {"0: 8S; 1: -2C 7H; 2: 8C; waste: AS", "7H to 0"},
      {"0: 8S; 1: -2C 7H; 8: 6H", "7H to 8"},
      {"0: 8S; 1: -2C 7H 6C; 8: 6H", "7H 6C to 0"},
      {"0: 5D; 3: -2C KS QH; 4: -3C AD", "KS QH to 1"},
  });
}

TEST(HintsTest, ThenMakesRoomForACardThatCoversOne) {
  // In the first row 6H goes on 7S so that 5C can follow and uncover 2C. Without 6H in the waste,
  // 6D comes down from its foundation for the same purpose.
  ExpectHints({
      {"0: AD; 1: 7S; 2: -2C 5C; 7: 6D; waste: 6H", "6H to 1"},
      {"0: AS; 1: 7S; 2: -2C 5C; 7: 6D", "6D to 1"},
      {"0: AD; 1: -2C QH; waste: KS", "AD to 7"},  // not on an empty column
  });
}

TEST(HintsTest, ThenBuildsTheFoundations) {
  ExpectHints({
      {"0: AS; waste: AH", "AH to 7"},
      {"0: 6S; 7: 5S; waste: 5H", "5H to 0"},
      {"0: -2C 7H 6S; 7: 5S; waste: 5H", "6S to 7"},  // no column is free of face-down cards
      {"0: -2C 7H 6S; 1: 5H; 7: 5S", "6S to 7"},
      // The six is needed to empty a column, and that holds back the Ace too.
      {"0: -2C 7H 6S; 1: 5H; 2: AD; *: -KC KC; 7: 5S", "5H to 0"},
      {"0: 7H 6S 5D; 1: 7D; 7: 6H", "6S 5D to 1"},
  });
}

TEST(HintsTest, ThenEmptiesAColumnIfNoneIsEmpty) {
  ExpectHints({
      {"0: 5H 4C; 1: 6S; *: -KC KC; waste: 3D", "5H 4C to 1"},
      {"0: 5H 4C; 1: 6S", "stuck"},
      {"0: 5H; 1: 6S; *: -KC KC; 7: 5S", "6S to 7"},
      {"0: 5H; 1: 7D; *: -KC KC; 7: 6S", "6S to 1"},
  });

  // Keeps stage 3 from speaking first.
  GameData hand = Table("0: 5H; 1: 6S; *: -KC KC; 7: 5S; waste: 5D");
  // With 6S in this list the search passes over its move to pile 7. The hint then names both red
  // fives that fit on it, which are not a run.
  hand.m_pHintSuitTakeTabelCardList = {Card(hand, "6S")->shared_from_this()};
  EXPECT_EQ(Hint(hand), "5D 5H to 1");
}

TEST(HintsTest, LastTurnsToTheWasteAndTheStock) {
  // A redeal turns the waste over. In threes, 2C 7D 7H 4H brings up 7H and then 4H, so 7H can be
  // had; in 2C 7D 3C 4H the 7D stays under 3C.
  ExpectHints({
      {"0: 9H; 1: 8S; 2: 8C; waste: 7D", "7D to 1"},
      {"0: 7D; 7: 6S; waste: 5H", "6S to 0"},
      {"0: 8S; stock: 2C 3C; waste: 7D 4H", "2C to waste"},
      {"0: 8S; waste: 2C 7D 7H 4H", "7D to stock"},
      {"0: 8S; waste: 2C 7D 7H 4H", "7H to stock", /*draw_three=*/true},
      {"0: 8S; waste: 2C 7D 3C 4H", "stuck", /*draw_three=*/true},
      {"0: 7D; 7: 6S; waste: 5H 9C", "5H to stock"},
  });
}

TEST(HintsTest, DoesNotSendASwappedCardStraightBack) {
  GameData hand = Table("0: -2C 7D; 7: 6S; waste: 5H");
  ASSERT_EQ(Hint(hand), "6S to 0");
  ASSERT_TRUE(deals::Play(hand, {Card(hand, "6S")->getCardIndex(), piles::kColumns[0]}));
  EXPECT_EQ(Hint(hand), "5H to 0");

  // With nothing else to do, the search forgets the swap.
  ASSERT_TRUE(hand.Redeal());
  EXPECT_EQ(Hint(hand), "6S to 7");
}

}  // namespace
