/*
 * Picks the cards that go up to the foundations by themselves and detects the win. Both searches
 * pass through AimAtFoundation, which writes the card's target, and then flag the card with the
 * reason for its flight. No card changes piles here.
 */
#include <algorithm>

#include "frame/player/user_data.h"
#include "game/rules/game_data.h"

namespace {

constexpr int kCollectLead = 2;  // how many ranks a foundation may get ahead of the lowest by itself

}  // namespace

bool GameData::AimAtFoundation(CardData* card) const {
  // A null card gives kNone, so the top of an empty pile can be passed in untested.
  const PileId foundation = CheckCardMoveSuit(card);
  if (foundation == piles::kNone) return false;
  for (PileId each : piles::kFoundations) {
    // With 3 cards on the lowest foundation, a 5 may go up but a 6 must wait.
    if (card->m_eCardNumType > Pile(each).GetCardsCount() + kCollectLead) return false;
  }
  card->m_eCardTargetStackIndex = foundation;
  return true;
}

void GameData::CheckQuickCollection() {
  if (UserData::Inst().GetQuickCollection()) PickCardToCollect();
}

CardData* GameData::PickCardToCollect() {
  const auto pick_top = [this](PileId pile) {
    CardData* card = AimAtFoundation(Top(pile)) ? Top(pile) : nullptr;
    if (card) card->m_bIsQuick = true;
    return card;
  };
  if (CardData* card = pick_top(piles::kWaste)) return card;
  for (PileId column : piles::kColumns) {
    if (CardData* card = pick_top(column)) return card;
  }
  return nullptr;
}

CardData* GameData::checkAutoWin() {
  if (!m_bAutoWin) return nullptr;
  const auto pick = [this](CardData* card) { return AimAtFoundation(card) && (card->m_bAutoWin = true); };
  for (PileId column : piles::kColumns) {
    if (pick(Top(column))) return Top(column);
  }
  for (PileId pile : {piles::kWaste, piles::kStock}) {
    for (const auto& card : Pile(pile).m_pCardsArray) {
      if (pick(card.get())) return card.get();
    }
  }
  return nullptr;
}

void GameData::AddAutoWin() {
  // The first call and every second one after it take off a frame, so 14 falls to 3 on the 21st
  // call and stays there.
  if (m_nAutoWinNum++ % 2 == 0) m_nAutoWinFps = std::max(m_nAutoWinFps - 1, kEarliestChainFrame);
}

bool GameData::CheckGameOver() {
  if (m_eGameState == DataConstant::kGameStateType_Win) return true;
  for (PileId foundation : piles::kFoundations) {
    // The count is tested first, so Top is not null here. A card still in flight delays the win.
    if (Pile(foundation).GetCardsCount() != kCardsInSuit || Top(foundation)->m_bCardMoving) return false;
  }
  m_bIsLock = true;
  m_bAutoWin = false;
  m_eGameState = DataConstant::kGameStateType_Win;
  return true;
}
