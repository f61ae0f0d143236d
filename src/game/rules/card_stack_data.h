#pragma once

#include "game/rules/card_data.h"

// One pile, bottom to top. A query gives null or -1 where there is no such card.
struct CardStackData {
  void Init(PileId cardStackIndex) { m_eCardStackIndex = cardStackIndex; }

  // These keep each card's row right. A card must be owned by a shared pointer.
  void AddCard(CardData* pCardData);
  void AddCard(CardData* pCardData, int rankIndex);  // on top when the row is beyond the pile
  void RemoveCard(const CardData* pCardData);

  int GetCardsCount() const { return static_cast<int>(m_pCardsArray.size()); }
  bool IsEmpty() const { return m_pCardsArray.empty(); }
  bool IsTableStack() const { return piles::IsColumn(m_eCardStackIndex); }
  int GetCardIndexInArray(const CardData* pCardData) const;
  bool CheckIsLastCard(const CardData* pCardData) const { return pCardData && pCardData == GetLastCard(); }

  CardData* GetCardOfIndex(int index) const {
    return index >= 0 && index < GetCardsCount() ? m_pCardsArray[index].get() : nullptr;
  }
  CardData* GetFirstCard() const { return GetCardOfIndex(0); }
  CardData* GetLastCard() const { return GetCardOfIndex(GetCardsCount() - 1); }
  CardData* GetSecondLastCard() const { return GetCardOfIndex(GetCardsCount() - 2); }
  CardData* GetFirstFaceUpCard() const;
  CardData* GetCardSecondLastCard(const CardData* pCardData) const;  // the card directly below

  // The card and all that lie on it.
  CardList RunFrom(const CardData* card) const;

  // The height of the fanned pile, given the step of a face-up and of a face-down card.
  float GetCardInterval(float faceCardY, float faceBgCardY) const;

  PileId m_eCardStackIndex = piles::kNone;
  CardList m_pCardsArray;

  RECORD_FIELDS(m_eCardStackIndex, m_pCardsArray)

 private:
  void NumberRowsFrom(int first_row);
};
