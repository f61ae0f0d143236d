/*
 * Decides whether a card may move, carries out the move and leaves one undo step for it. The
 * checks build on each other: the stack tests compare a card with the top of a pile, CanPlay adds
 * whether the card may leave its own pile, and CheckCardCanMove searches the piles. A check that
 * passes with changeData set stores the pile in m_eCardTargetStackIndex, where MoveCardData later
 * reads its destination. Cards are recorded before they are transferred, because a record copies
 * the pile, row and face of that moment.
 */
#include <algorithm>

#include "game/rules/game_data.h"

namespace {

constexpr int kUncoverIQ = 1;

// Returns true so that it can end an && chain: the target is written only when every test before
// it has passed.
bool Aim(CardData* card, PileId pile, bool change_data) {
  if (change_data) card->m_eCardTargetStackIndex = pile;
  return true;
}

// Notes where and how the card lies now, so that undo can bring it back.
void Record(RegretStackData& step, const CardData& card) {
  step.AddRegretCard(&card, card.m_eCardStackIndex, card.m_nLine);
}

}  // namespace

bool GameData::CanMoveToSuitStack(CardData* pCardData, PileId suitStackIndex, bool changeData) const {
  return pCardData && piles::IsFoundation(suitStackIndex) && pCardData->Follows(Top(suitStackIndex)) &&
         Aim(pCardData, suitStackIndex, changeData);
}

// During the automatic finish no column takes a card, which leaves only the foundations.
bool GameData::CanMoveToTableStack(CardData* pCardData, PileId stackIndex, bool changeData) const {
  return pCardData && !m_bAutoWin && piles::IsColumn(stackIndex) && pCardData->FitsOn(Top(stackIndex)) &&
         Aim(pCardData, stackIndex, changeData);
}

bool GameData::CheckOperationIsLawful(CardData* pSelectedCard, PileId stackIndex, bool changeData) const {
  return piles::IsFoundation(stackIndex) ? CanMoveToSuitStack(pSelectedCard, stackIndex, changeData)
                                         : CanMoveToTableStack(pSelectedCard, stackIndex, changeData);
}

bool GameData::IsFreeToMove(const CardData& card, PileId to) const {
  // The automatic finish reaches into the stock and the waste.
  if (m_bAutoWin && piles::IsStockOrWaste(card.m_eCardStackIndex)) return true;
  if (!card.m_bIsShowFace) return false;
  // A card under others takes them along, which only a column allows.
  return CheckIsLastCard(&card) || (piles::IsColumn(card.m_eCardStackIndex) && piles::IsColumn(to));
}

bool GameData::CanPlay(CardData* card, PileId pile, bool changeData) const {
  return card && IsFreeToMove(*card, pile) && CheckOperationIsLawful(card, pile, changeData);
}

bool GameData::CheckCardCanMove(CardData* pCardData, bool checkOld, bool changeData) {
  if (!pCardData) return false;
  if (pCardData->m_bRegret || pCardData->m_bCardMoveToDiscard) return true;  // committed, and still flying
  // This check can act: for the face-down top of the stock it performs the draw, and true then
  // means that the draw is done.
  if (!pCardData->m_bIsShowFace && !m_bAutoWin && CheckMoveDeckCard(pCardData)) return true;
  if (checkOld && CheckOldPosCanMove(pCardData)) return true;
  // Asked before the general search, so that a tap follows the hint's pile and not the first pile
  // that fits.
  if (CheckHintCardIsThis(pCardData)) return true;

  const auto takes_it = [&](PileId pile) { return CanPlay(pCardData, pile, changeData); };
  return std::ranges::any_of(piles::kFoundations, takes_it) || std::ranges::any_of(piles::kColumns, takes_it);
}

bool GameData::CheckOldPosCanMove(const CardData* pCardData) const {
  const PileId target = pCardData ? pCardData->m_eCardTargetStackIndex : piles::kNone;
  if (target == piles::kWaste) return true;
  const CardStackData* pile = GetCardStackData(target);
  if (!pile) return false;

  // A card that has yet to arrive keeps its target only as the first card of an empty pile.
  if (pCardData->m_eCardStackIndex != target && !pile->IsEmpty()) return false;
  const CardData* below = pile->GetCardSecondLastCard(pCardData);
  return pile->IsTableStack() ? pCardData->FitsOn(below) : pCardData->Follows(below);
}

// A hint holds only while the move count is the one it was made for, and it is used up once it
// answers true.
bool GameData::CheckHintCardIsThis(CardData* pCardData) {
  if (m_nHintMoveNum != m_nMoveNum || m_bAutoWin) return false;
  if (m_pHintList.empty() || m_pHintList.front().get() != pCardData) return false;
  // A hint to draw or redeal names a card too, but no tap can move that card.
  if (!CanPlay(pCardData, static_cast<PileId>(m_eHintTargetIndex), true)) return false;
  m_pHintList.clear();
  return true;
}

bool GameData::MoveCardData(CardData* pCardData) {
  if (!pCardData) return false;
  const PileId from = pCardData->m_eCardStackIndex;
  const PileId to = pCardData->m_eCardTargetStackIndex;
  // The target may date from an earlier check, so the move is tested again against the piles as
  // they are now.
  if (from == to || !CanPlay(pCardData, to, false)) return false;

  const CardList run =
      piles::IsColumn(from) ? Pile(from).RunFrom(pCardData) : CardList{pCardData->shared_from_this()};
  RegretStackData step{from};
  for (const auto& card : run) Record(step, *card);
  // Record filled this field with the pile the card came from; the first record of the step names
  // the destination instead.
  step.m_pCardsArray.front().m_eToStackIndex = to;
  for (const auto& card : run) {
    Transfer(*card, to);
    card->Turn(true);
  }
  if (run.size() > 1) m_pTempCardData = run.back();

  // Only after the transfer is Top(from) the card that lay under the run. The stock is left out
  // because its next card must stay face down.
  if (from != piles::kStock && Uncover(Top(from), step)) AddSmartScore(kUncoverIQ);
  AddRegertCardStack(std::move(step));
  return true;
}

bool GameData::Uncover(CardData* card, RegretStackData& step) {
  if (!card || card->m_bIsShowFace) return false;
  Record(step, *card);
  card->Turn(true);
  return true;
}

bool GameData::CheckMoveDeckCard(CardData* pCardData) {
  if (!pCardData) return false;
  if (pCardData->m_bRegret) return true;
  if (pCardData != Top(piles::kStock)) return false;

  RegretStackData step{piles::kStock};
  // A short stock gives what it has: with two cards left, a draw of three moves two.
  for (int left = CardsPerDraw(); left > 0 && Top(piles::kStock); --left) {
    Record(step, *Top(piles::kStock));
    MoveCardDataToDiscard(Top(piles::kStock));
  }
  AddRegertCardStack(std::move(step));
  return true;
}

bool GameData::Redeal() {
  if (Top(piles::kStock) || !Top(piles::kWaste)) return false;

  RegretStackData step{piles::kWaste};
  // Taking the waste from its top turns the order round: of A, B, C with C on top, C goes first
  // and A ends up on top of the stock, to be drawn first again.
  while (CardData* card = Top(piles::kWaste)) {
    Record(step, *card);
    MoveCardDataToDeck(card);
  }
  AddRegertCardStack(std::move(step));
  return true;
}

void GameData::MoveCardDataToDiscard(CardData* pCardData) {
  if (!pCardData || pCardData->m_eCardStackIndex == piles::kWaste) return;
  Transfer(*pCardData, piles::kWaste);
  pCardData->Turn(true);
  pCardData->m_bCardMoveToDiscard = true;
}

void GameData::MoveCardDataToDeck(CardData* pCardData) {
  if (!pCardData || pCardData->m_eCardStackIndex == piles::kStock) return;
  Transfer(*pCardData, piles::kStock);
  pCardData->Turn(false);
}
