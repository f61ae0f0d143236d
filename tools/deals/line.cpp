/*
 * Deals real game hands and plays steps on them through the game's own rules, so that a line found
 * on a simpler model can be proved.
 */
#include "deals/line.h"

#include <algorithm>

namespace deals {

GameData DealHand(std::string_view deal_string, bool draw_three) {
  GameData hand;
  hand.InitData(/*isChallenge=*/false, draw_three);
  hand.Deal(deal_string);
  return hand;
}

bool Play(GameData& hand, const Step& step) {
  CardData* card = hand.FindCard(step.card_index);
  bool done = false;
  switch (step.target) {
    case piles::kStock: done = hand.Redeal(); break;
    case piles::kWaste: done = hand.CheckMoveDeckCard(card); break;
    // MoveCardData is told no target, so it runs only after CanPlay has accepted the card for this
    // one.
    default: done = hand.CanPlay(card, step.target, true) && hand.MoveCardData(card);
  }
  Land(hand);
  return done;
}

void Land(GameData& hand) {
  for (const auto& [id, pile] : hand.m_pAllCardStackDic) {
    for (const auto& card : pile.m_pCardsArray) card->EndFlight();
  }
}

bool WinsWith(GameData& hand, const Line& line) {
  // Stops at the first refused step, with the hand left as the earlier steps made it.
  return std::ranges::all_of(line, [&](const Step& step) { return Play(hand, step); }) &&
         hand.CheckGameOver();
}

}  // namespace deals
