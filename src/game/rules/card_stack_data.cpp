/*
 * Holds one pile as a vector from bottom to top and keeps each card's m_nLine equal to its index
 * there. Adding and removing both renumber from the row they touched upwards. Cards are looked up
 * by address, so a copy with the same suit and rank is not found.
 */
#include "game/rules/card_stack_data.h"

#include <algorithm>

void CardStackData::AddCard(CardData* pCardData) { AddCard(pCardData, GetCardsCount()); }

void CardStackData::AddCard(CardData* pCardData, int rankIndex) {
  if (!pCardData || rankIndex < 0) return;
  // A row past the top is cut to the count: row 52 in a pile of 5 becomes 5, the new top.
  const int row = std::min(rankIndex, GetCardsCount());
  m_pCardsArray.insert(m_pCardsArray.begin() + row, pCardData->shared_from_this());
  NumberRowsFrom(row);
}

void CardStackData::RemoveCard(const CardData* pCardData) {
  const int row = GetCardIndexInArray(pCardData);
  if (row < 0) return;
  m_pCardsArray.erase(m_pCardsArray.begin() + row);
  NumberRowsFrom(row);
}

void CardStackData::NumberRowsFrom(int first_row) {
  for (int row = first_row; row < GetCardsCount(); ++row) m_pCardsArray[row]->m_nLine = row;
}

int CardStackData::GetCardIndexInArray(const CardData* pCardData) const {
  int row = GetCardsCount() - 1;
  while (row >= 0 && m_pCardsArray[row].get() != pCardData) --row;
  return row;
}

CardData* CardStackData::GetFirstFaceUpCard() const {
  for (const auto& card : m_pCardsArray) {
    if (card->m_bIsShowFace) return card.get();
  }
  return nullptr;
}

CardData* CardStackData::GetCardSecondLastCard(const CardData* pCardData) const {
  // The bottom card asks for row -1 and a card from elsewhere for row -2; both give null.
  return GetCardOfIndex(GetCardIndexInArray(pCardData) - 1);
}

CardList CardStackData::RunFrom(const CardData* card) const {
  const int row = GetCardIndexInArray(card);
  return row < 0 ? CardList() : CardList(m_pCardsArray.begin() + row, m_pCardsArray.end());
}

float CardStackData::GetCardInterval(float faceCardY, float faceBgCardY) const {
  float height = 0;
  for (const auto& card : m_pCardsArray) height += card->m_bIsShowFace ? faceCardY : faceBgCardY;
  return height;
}
