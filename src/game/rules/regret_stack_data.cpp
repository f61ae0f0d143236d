/*
 * Copies a card's identity, pile and face into an undo record and collects such records in a step,
 * in the order of the calls.
 */
#include "game/rules/regret_stack_data.h"

RegretCardData RegretCardData::Of(const CardData& card, PileId goes_to, int row, bool magic_stick) {
  return {.m_eOriginStackIndex = goes_to,
          .m_eToStackIndex = card.m_eCardStackIndex,
          .m_nCardIndex = card.getCardIndex(),
          .m_bIsShowFace = card.m_bIsShowFace,
          .m_nRankIndex = row,
          .m_eCardSuitTypes = card.m_eCardSuitType,
          .m_eCardNumType = card.m_eCardNumType,
          .m_bDidUsedMagicStick = magic_stick};
}

// An index out of range gives null. The pointer leads into the vector, so it must not be kept
// across AddRegretCard, which may reallocate.
const RegretCardData* RegretStackData::GetRegretCard(int index) const {
  return index >= 0 && index < GetRegretsCount() ? &m_pCardsArray[index] : nullptr;
}

void RegretStackData::AddRegretCard(const CardData* pCard, PileId toStackIndex, int rankIndex,
                                    bool isUseMagicStick, bool isBackSLCard) {
  if (!pCard) return;
  m_pCardsArray.push_back(RegretCardData::Of(*pCard, toStackIndex, rankIndex, isUseMagicStick));
  m_pCardsArray.back().m_bIsBackSLCard = isBackSLCard;
}
