// The deal. The hand holds the whole table from the start; only the sprites take their time.

#include "engine/motion/tweens.h"
#include "engine/scene/node.h"
#include "frame/events/event_manager.h"
#include "frame/player/user_data.h"
#include "frame/sound/audio_manager.h"
#include "game/rules/game_data.h"
#include "game/table/card_layer.h"
#include "game/table/card_sprite.h"

namespace {

// With 28 cards in the columns the first stock card starts at 28 * 0.03 + 0.1 = 0.94 s and lands
// at 1.24 s. The seventh lands at 1.42 s, and that unlocks the table.
constexpr float kBetweenCards = 0.03f;
constexpr float kBeforeStock = 0.1f;
constexpr float kFlightSeconds = 0.3f;
// Shorter than the flight, so a card is fully opaque before it lands.
constexpr float kFadeSeconds = 0.195f;
constexpr float kStartScale = 0.7f;
constexpr float kStartOpacity = 0.51f;

}  // namespace

// Once the first hand is shown whole.
void CardLayer::ShowHowToPlayOnce() {
  if (UserData::Instance().OwedRules().IsOwed()) EventManager::Dispatch(VHEventType::ShowHowToPlay);
}

void CardLayer::ShowAllCardDealAction() {
  AudioManager::Instance().PlaySound(sound::kCardDeal);
  // Holds until EndStockCardDeal has turned up the last column; DeckStackItem ignores clicks for
  // as long.
  m_pGameData->m_bIsLock = true;
  m_nCardDealCardIndex = 0;

  float time = 0;
  const auto deal = [&](CardData& card) {
    ShowACardDealAction(card, std::exchange(time, time + kBetweenCards));
  };
  for (int row = 0; row < kSlots; ++row) {
    for (int i = 0; i < kSlots; ++i) {
      // Rows run to and fro: even ones left to right, odd ones right to left. Row 1 starts at the
      // seventh column and finds no card in the first, which is only one card long.
      const PileId column = piles::kColumns[row % 2 == 0 ? i : kSlots - 1 - i];
      if (CardData* card = m_pGameData->Pile(column).GetCardOfIndex(row)) deal(*card);
    }
  }
  time += kBeforeStock;
  for (const auto& card : m_pGameData->Pile(piles::kStock).m_pCardsArray) deal(*card);
  Sequence(*this).Id(kCardAnimationId).At(time, ShowHowToPlayOnce);
}

void CardLayer::ShowACardDealAction(CardData& card, float start) {
  CardSprite& sprite = AddCardSprite(card);
  sprite.InitShowCardBg();
  Node& node = sprite.GetNode().SetWorldPosition(m_pCardDealPos->WorldPosition());
  // Unseen until its turn comes, or all the waiting cards would show as a heap at the dealing
  // point.
  node.SetScale(kStartScale).SetOpacity(0);

  const Tween flight = Sequence(sprite).Ease(Ease::InSine).Wait(start);
  // The target is worked out now, from the piles alone, so it does not matter that the cards below
  // may still be in flight.
  flight.Then([&node] { node.SetOpacity(kStartOpacity); })
      .Append(MoveTo(node, GetCardPosOfCardData(card), kFlightSeconds, Space::World))
      .Join(ScaleTo(node, 1, kFlightSeconds))
      .Join(FadeTo(node, 1, kFadeSeconds));
  if (card.m_eCardStackIndex == piles::kStock) flight.Then([this, &sprite] { EndStockCardDeal(sprite); });
}

// Each of the first seven stock cards to arrive turns a column's top card up; the last of them frees the
// table.
void CardLayer::EndStockCardDeal(CardSprite& sprite) {
  // Set before the early return, as the stock cards after the seventh have only this to do.
  sprite.m_bIsCardDealEnd = true;
  if (m_nCardDealCardIndex >= kSlots) return;
  const PileId column = piles::kColumns[m_nCardDealCardIndex++];
  if (CardSprite* top = GetCardSprite(m_pGameData->Top(column))) top->m_bIsCardDealEnd = true;
  if (column != piles::kColumns.back()) return;

  // The face-down cards of the columns are released together here. Stock cards are left out
  // because many are still in flight, and each sets its own flag on landing.
  for (const Ref<CardSprite>& each : m_pAllCardSprite) {
    if (each && each->Card()->m_eCardStackIndex != piles::kStock) each->m_bIsCardDealEnd = true;
  }
  m_pGameData->m_bIsLock = false;
}
