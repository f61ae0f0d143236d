/*
 * Plays hands with random actions and checks the table after each one. ActAtRandom picks among
 * taps, forced moves, draws, hints, wand moves, collecting and undo, and PlayedHand repeats it
 * from a seed, so equal arguments give equal hands. The save tests reuse those hands: they send
 * them through JSON and back, first intact and then with one piece of damage at a time.
 */
#include <gtest/gtest.h>

#include "deals/line.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "frame/save/record.h"
#include "game/deals/deal_tables.h"
#include "game/rules/table_text.h"

namespace {

using table_text::Describe;

void Undo(GameData& hand) {
  hand.TakeBack(*hand.GetLastRegertCardStack());
  // The step is dropped only after TakeBack has read it. The hints go too, because they were found
  // for the table before the undo.
  hand.RemoveRegertLastCardStack();
  hand.ClearAllHintsData();
}

void FollowHint(GameData& hand) {
  if (!hand.CheckHintCard()) return;
  const auto target = static_cast<PileId>(hand.m_eHintTargetIndex);
  // A hint to draw can name a card that lies deeper in the stock, while the draw itself starts
  // from the top card.
  const CardData* card = target == piles::kWaste ? hand.Top(piles::kStock) : hand.m_pHintList.front().get();
  EXPECT_TRUE(deals::Play(hand, {card->getCardIndex(), target})) << Describe(hand);
}

// Anything a player can try, lawful or not.
void ActAtRandom(GameData& hand) {
  Random& random = Random::Inst();
  CardData* card = hand.FindCard(random.Range(1, kCardsInDeck + 1));
  const int dice = random.Range(0, 100);
  if (dice < 30) {
    if (hand.CheckCardCanMove(card, true, true)) hand.MoveCardData(card);
  } else if (dice < 50) {
    deals::Play(hand, {card->getCardIndex(), random.Pick(piles::kAll)});
  } else if (dice < 60) {
    // The waste is turned over only when the draw is refused.
    if (!hand.CheckMoveDeckCard(hand.Top(piles::kStock))) hand.Redeal();
  } else if (dice < 85) {
    FollowHint(hand);
  } else if (dice < 88) {
    const auto move = hand.FindMagicStickMove();
    EXPECT_TRUE(!move || hand.ApplyMagicStickMove(*move)) << Describe(hand);
  } else if (dice < 91) {
    // With nothing to collect this passes null, which MoveCardData has to take.
    hand.MoveCardData(hand.PickCardToCollect());
  } else if (!hand.IsEmptyRegertCardStack()) {
    Undo(hand);
  }
  deals::Land(hand);
}

GameData PlayedHand(int seed, int actions) {
  // Seeding comes first, as the random actions draw on the one shared generator. The seed is also
  // a level id, and even seeds draw three.
  Random::Inst().Seed(seed);
  GameData hand = deals::DealHand(Draw1Cfg::GetLevelCfgOfId(seed), /*draw_three=*/seed % 2 == 0);
  for (int i = 0; i < actions && !testing::Test::HasFailure(); ++i) {
    ActAtRandom(hand);
    EXPECT_TRUE(hand.IsLawful()) << Describe(hand);
  }
  return hand;
}

std::optional<GameData> SavedAndLoaded(const GameData& hand) {
  LogCapture quiet;
  GameData loaded;
  return FromJson(ToJson(hand), loaded) ? std::optional(std::move(loaded)) : std::nullopt;
}

TEST(RandomPlayTest, KeepsTheTableLawfulAndUndoesBackToTheDeal) {
  for (int seed = 1; seed <= 60 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    GameData hand = PlayedHand(seed, 600);
    while (!hand.IsEmptyRegertCardStack()) Undo(hand);
    EXPECT_EQ(Describe(hand), Describe(PlayedHand(seed, 0)));
  }
}

TEST(SavedHandTest, LoadsAsItWasSaved) {
  for (int seed : {1, 2}) {
    GameData hand = PlayedHand(seed, 300);
    hand.CheckHintCard();
    EXPECT_EQ(ToJson(SavedAndLoaded(hand).value()), ToJson(hand));
  }
}

TEST(SavedHandTest, ABrokenTableIsRefused) {
  constexpr PileId kLast = piles::kColumns.back();
  // Each entry breaks one rule of a dealt table: the set of piles, the 52 different cards, valid
  // ranks, a card's own pile number, or the open top card over face-down ones.
  void (*const damages[])(GameData&) = {
      [](GameData& hand) { hand.m_pAllCardStackDic.erase(piles::kWaste); },
      [](GameData& hand) { hand.m_pAllCardStackDic[13]; },
      [](GameData& hand) { hand.Pile(piles::kStock).m_pCardsArray.pop_back(); },
      [](GameData& hand) { *hand.Top(piles::kStock) = *hand.Pile(piles::kStock).GetFirstCard(); },
      [](GameData& hand) { hand.Top(kLast)->m_eCardNumType = DataConstant::CardNumTypes{99}; },
      [](GameData& hand) { hand.Top(kLast)->m_eCardStackIndex = piles::kNone; },
      [](GameData& hand) { hand.Top(kLast)->Turn(false); },
      [](GameData& hand) { hand.Pile(kLast).GetFirstCard()->Turn(true); },
  };
  for (const auto& damage : damages) {
    GameData hand = PlayedHand(1, 0);
    damage(hand);
    EXPECT_FALSE(SavedAndLoaded(hand)) << "damage " << &damage - damages;
  }
}

TEST(SavedHandTest, ABrokenUndoStepCostsOnlyItselfAndTheStepsBefore) {
  void (*const damages[])(RegretStackData&) = {
      [](RegretStackData& step) { step.m_pCardsArray.clear(); },
      [](RegretStackData& step) { step.m_eRegretStackIndex = PileId{40}; },
      [](RegretStackData& step) { step.m_pCardsArray[0].m_nCardIndex = 53; },
      [](RegretStackData& step) { step.m_pCardsArray[0].m_nRankIndex = -1; },
      [](RegretStackData& step) { step.m_pCardsArray[0].m_bIsShowFace = true; },
  };
  for (const auto& damage : damages) {
    GameData hand = PlayedHand(1, 0);
    for (int draw = 0; draw < 5; ++draw) hand.CheckMoveDeckCard(hand.Top(piles::kStock));
    damage(hand.m_pAllRegretStackDataList[1]);

    const GameData loaded = SavedAndLoaded(hand).value();
    EXPECT_EQ(Describe(loaded), Describe(hand));
    // Five draws leave steps 0 to 4. Step 1 is damaged, so it and step 0 go, and steps 2 to 4
    // remain.
    EXPECT_EQ(loaded.m_pAllRegretStackDataList.size(), 3u) << "damage " << &damage - damages;
  }
}

}  // namespace
