#pragma once

#include "game/rules/card_data.h"

// How one card lay before an action. As a candidate of the magic stick it describes a move instead:
// from m_eToStackIndex to m_eOriginStackIndex.
struct RegretCardData {
  static RegretCardData Of(const CardData& card, PileId goes_to, int row, bool magic_stick);

  PileId m_eOriginStackIndex = piles::kNone;  // where the card goes when this record is applied
  PileId m_eToStackIndex = piles::kNone;      // the card's pile when the record was made
  int m_nCardIndex = 0;
  bool m_bIsShowFace = false;
  int m_nRankIndex = 0;  // row
  DataConstant::CardSuitTypes m_eCardSuitTypes = DataConstant::kCardSuitTypes_None;
  DataConstant::CardNumTypes m_eCardNumType = DataConstant::kCardNumTypes_None;
  bool m_bDidUsedMagicStick = false;
  bool m_bIsBackSLCard = false;

  RECORD_FIELDS(m_eOriginStackIndex, m_eToStackIndex, m_nCardIndex, m_bIsShowFace, m_nRankIndex,
                m_eCardSuitTypes, m_eCardNumType, m_bDidUsedMagicStick, m_bIsBackSLCard)
};

// One undo step: the cards that an action moved, in the order it took them, then the card it uncovered.
struct RegretStackData {
  void Init(PileId cardStackIndex) { m_eRegretStackIndex = cardStackIndex; }
  bool IsEmpty() const { return m_pCardsArray.empty(); }
  int GetRegretsCount() const { return static_cast<int>(m_pCardsArray.size()); }
  const RegretCardData* GetRegretCard(int index) const;
  void AddRegretCard(const CardData* pCard, PileId toStackIndex, int rankIndex, bool isUseMagicStick = false,
                     bool isBackSLCard = false);

  PileId m_eRegretStackIndex = piles::kNone;  // the pile that the action took its cards from
  std::vector<RegretCardData> m_pCardsArray;
  bool m_bDidUsedMagicStick = false;

  RECORD_FIELDS(m_eRegretStackIndex, m_pCardsArray, m_bDidUsedMagicStick)
};
