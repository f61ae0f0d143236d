/*
 * Plays single moves on tables written as text and compares the table afterwards. A move takes two
 * calls: CheckCardCanMove finds a target for the card, and MoveCardData commits it and leaves a
 * step that TakeBack can reverse. The later tests cover the cards that the game collects by itself
 * and the automatic finish, up to the moment the game counts as won.
 */
#include <gtest/gtest.h>

#include "deals/line.h"
#include "frame/player/user_data.h"
#include "game/rules/table_text.h"

namespace {

using namespace table_text;

// The calls that the card view makes for a tap.
bool Tap(GameData& hand, std::string_view name) {
  CardData* card = Card(hand, name);
  // This first check decides whether the tap counts; the move number goes up before the second
  // one, which settles the target. True therefore means that the tap was accepted, even if nothing
  // moved.
  if (!hand.CheckCardCanMove(card, false, false)) return false;
  hand.AddMoveNum();
  if (hand.CheckCardCanMove(card, true, true)) hand.MoveCardData(card);
  deals::Land(hand);
  return true;
}

TEST(MovesTest, ATapPrefersAFoundationAndThenTheFirstColumn) {
  constexpr const char* kRefused = nullptr;
  const struct {
    const char *table, *card, *after;
  } cases[] = {
      {"0: 3S; 1: 2H; 8: AH", "2H", "0: 3S; 8: 2H"},
      {"0: KH; 2: KS; 3: KC; waste: QD", "QD", "0: KH; 2: KS QD; 3: KC"},
      {"0: 5D; 3: -2C KS QH", "KS", "0: 5D; 1: KS QH; 3: 2C"},
      {"0: -9C 2H AS; 1: 3C; 7: AH", "2H", "0: 9C; 1: 3C 2H AS; 7: AH"},
      {"0: 4S; 7: 3H", "3H", "0: 4S 3H; 7: 2H"},
      {"0: 2H AS; 7: AH", "2H", kRefused},
      {"0: 3S; 7: 3H", "2H", kRefused},
      {"0: 8S; waste: 7H 2C", "7H", kRefused},
      {"0: 8H; 1: 7D", "7D", kRefused},
      {"stock: AH 5C", "AH", kRefused},
  };
  for (const auto& each : cases) {
    GameData hand = Table(each.table);
    EXPECT_EQ(Tap(hand, each.card), each.after != kRefused) << each.table;
    EXPECT_EQ(Describe(hand), each.after ? each.after : each.table);
  }
}

TEST(MovesTest, ARunCannotBeDroppedOnAFoundation) {
  GameData hand = Table("0: 2H AS; 1: 3C; 7: AH");
  CardData* two = Card(hand, "2H");
  EXPECT_FALSE(hand.CanPlay(two, piles::kFoundations[0], true));

  // Sets the target by hand, as if CheckCardCanMove had chosen it, to show that MoveCardData
  // checks the rules once more.
  two->m_eCardTargetStackIndex = piles::kFoundations[0];
  EXPECT_FALSE(hand.MoveCardData(two));
  EXPECT_EQ(Describe(hand), "0: 2H AS; 1: 3C; 7: AH");
}

TEST(MovesTest, AnAceWhoseFoundationWasTakenMeanwhileFindsAnother) {
  GameData hand = Table("0: AH; 1: AS");
  CardData* picked = hand.PickCardToCollect();
  Tap(hand, "AS");
  // Pile 7 now belongs to AS. The check below has to drop this stale target and choose pile 8.
  picked->m_eCardTargetStackIndex = piles::kFoundations[0];

  EXPECT_TRUE(hand.CheckCardCanMove(picked, true, true) && hand.MoveCardData(picked));
  EXPECT_EQ(Describe(hand), "7: AS; 8: AH");
}

TEST(MovesTest, OnlyAFreshHintOfAMoveSteersATap) {
  GameData hand = Table("0: -2C KS");
  ASSERT_TRUE(hand.CheckHintCard());
  hand.m_eHintTargetIndex = 4;
  Tap(hand, "KS");
  EXPECT_EQ(Describe(hand), "0: 2C; 4: KS");

  hand = Table("0: -2C KS");
  hand.CheckHintCard();
  hand.m_eHintTargetIndex = 4;
  // One count between hint and tap, the one in Tap itself, is tolerated. This second one makes the
  // hint stale, and KS goes to the first empty column.
  hand.AddMoveNum();
  Tap(hand, "KS");
  EXPECT_EQ(Describe(hand), "0: 2C; 1: KS");

  hand = Table("waste: AH 9C");
  ASSERT_TRUE(hand.CheckHintCard());  // redeal for the Ace
  EXPECT_FALSE(Tap(hand, "AH"));
}

TEST(MovesTest, TheStockIsDrawnInThreesAndRedealtInItsOldOrder) {
  GameData hand = Table("stock: 2C 3C 4C 5C 6C", /*draw_three=*/true);
  Tap(hand, "6C");
  EXPECT_EQ(Describe(hand), "stock: 2C 3C; waste: 6C 5C 4C");
  EXPECT_FALSE(hand.Redeal());
  Tap(hand, "3C");
  EXPECT_EQ(Describe(hand), "waste: 6C 5C 4C 3C 2C");
  EXPECT_TRUE(hand.Redeal());
  EXPECT_EQ(Describe(hand), "stock: 2C 3C 4C 5C 6C");
  // Two draws and one redeal; the refused redeal left no step.
  EXPECT_EQ(hand.m_pAllRegretStackDataList.size(), 3u);

  EXPECT_FALSE(Table("0: 5H").Redeal());
}

TEST(MovesTest, UndoFliesTheHeadOfARunBackAndCoversTheCardAgain) {
  GameData hand = Table("0: -2C 7H 6S; 1: 8S");
  Tap(hand, "7H");
  EXPECT_EQ(hand.m_eGameState, DataConstant::kGameStatus_Playing);
  EXPECT_EQ(hand.m_pIQScore, 101);

  hand.TakeBack(*hand.GetLastRegertCardStack());
  EXPECT_EQ(Describe(hand), "0: -2C 7H 6S; 1: 8S");
  EXPECT_TRUE(Card(hand, "7H")->m_bRegret);
  EXPECT_FALSE(Card(hand, "6S")->m_bRegret);
  EXPECT_EQ(Card(hand, "7H")->m_eOldCardStackIndex, 1);
  EXPECT_FALSE(hand.MoveCardData(Card(hand, "7H")));  // the flight back commits nothing
}

TEST(CollectTest, TakesTheWasteFirstAndStaysWithinTwoRanksOfTheLowestFoundation) {
  // In row three the lowest foundation stands at 5, so ranks up to 7 may go. That rules out 8H and
  // lets 7S go, ahead of 6C in a later column. In row two an empty foundation sets the limit at 2.
  const std::pair<const char*, const char*> cases[] = {
      {"0: 2C; 7: AC; 8: AH; waste: 2H", "2H"},
      {"0: 3C; 7: 2C; 8: 2H; 9: 2S", ""},
      {"0: 8H; 1: 7S; 2: 6C; 7: 5C; 8: 7H; 9: 6S; 10: 9D", "7S"},
      {"stock: AC; waste: AH 5S", ""},
  };
  for (const auto& [table, expected] : cases) {
    GameData hand = Table(table);
    const CardData* picked = hand.PickCardToCollect();
    EXPECT_EQ(picked ? Name(*picked) : "", expected) << table;
  }
}

TEST(CollectTest, FollowsThePlayersSetting) {
  for (bool on : {false, true}) {
    UserData::Inst().SetQuickCollection(on);
    GameData hand = Table("0: AC");
    hand.CheckQuickCollection();
    EXPECT_EQ(Card(hand, "AC")->m_bIsQuick, on);
  }
}

TEST(CollectTest, SpeedsUpEverySecondCardDownToFrameThree) {
  GameData hand;
  for (int calls = 1; calls <= 30; ++calls) {
    hand.AddAutoWin();
    // Calls 1 and 2 give 13, 3 and 4 give 12, and so on to 4 at calls 19 and 20; from call 21 the
    // value stays at 3.
    EXPECT_EQ(hand.m_nAutoWinFps, calls >= 21 ? 3 : 14 - (calls + 1) / 2);
  }
}

TEST(CollectTest, TheFinishReachesIntoTheStockAndWinsWhenTheLastKingLands) {
  GameData hand = Table("0: KS; 7: JC; 8: JH; 9: QS; 10: KD; stock: KH QC KC; waste: QH");
  EXPECT_EQ(hand.checkAutoWin(), nullptr);
  hand.m_bAutoWin = true;
  EXPECT_FALSE(hand.CanPlay(Card(hand, "QH"), piles::kColumns[0], false));

  std::string order;
  // KH lies at the bottom of the stock and still leaves it before the two cards above, since QH
  // has just landed.
  while (CardData* card = hand.checkAutoWin()) {
    ASSERT_TRUE(hand.CheckCardCanMove(card, true, true) && hand.MoveCardData(card));
    order += Name(*card) + " ";
    EXPECT_EQ(hand.Pile(piles::kStock).GetFirstFaceUpCard(), nullptr);
  }
  EXPECT_EQ(order, "KS QH KH QC KC ");

  // A last card still in flight holds back the win.
  Card(hand, "KC")->m_bCardMoving = true;
  EXPECT_FALSE(hand.CheckGameOver());
  Card(hand, "KC")->m_bCardMoving = false;
  EXPECT_TRUE(hand.CheckGameOver());
  EXPECT_TRUE(hand.m_bIsLock && !hand.m_bAutoWin && hand.IsLawful());
}

}  // namespace
