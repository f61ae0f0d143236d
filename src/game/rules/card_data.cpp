/*
 * Builds cards from one-based indexes and keeps their facing and flight state consistent.
 */
#include "game/rules/card_data.h"

std::shared_ptr<CardData> CardData::FromIndex(int card_index) {
  auto card = std::make_shared<CardData>();
  // With 13 cards to a suit, index 14 gives suit 2 and rank 1.
  card->m_eCardSuitType = static_cast<DataConstant::CardSuitTypes>((card_index - 1) / kCardsInSuit + 1);
  card->m_eCardNumType = static_cast<DataConstant::CardNumTypes>((card_index - 1) % kCardsInSuit + 1);
  return card;
}

void CardData::Turn(bool face_up) {
  m_bIsShowFace = face_up;
  // Set together with the flag, so the target angle matches the face.
  m_dTargetEulerAngles = face_up ? kTurnFaceUp : kTurnFaceDown;
}

void CardData::EndFlight() {
  m_eCardTargetStackIndex = piles::kNone;
  m_bCardMoveToDiscard = m_bRegret = m_bIsQuick = m_bAutoWin = m_bRegretMagicStic = false;
}
