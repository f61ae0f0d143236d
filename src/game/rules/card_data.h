#pragma once

#include <memory>
#include <vector>

#include "frame/save/record_fields.h"
#include "game/rules/piles.h"

inline constexpr int kCardsInSuit = 13;
inline constexpr int kCardsInDeck = 52;

// One card. Piles and hints share it; those who only look at it take a plain pointer.
class CardData : public std::enable_shared_from_this<CardData> {
 public:
  static constexpr double kTurnFaceUp = -1;
  static constexpr double kTurnFaceDown = 1;

  // A face-down card in no pile.
  static std::shared_ptr<CardData> FromIndex(int card_index);

  // 1 to 52: Clubs, Hearts, Spades, Diamonds, each from its Ace.
  int getCardIndex() const { return (m_eCardSuitType - 1) * kCardsInSuit + m_eCardNumType; }

  bool IsRed() const {
    return m_eCardSuitType == DataConstant::kCardSuitTypes_Hearts ||
           m_eCardSuitType == DataConstant::kCardSuitTypes_Diamonds;
  }
  // May lie on `below` in a column; null stands for an empty column.
  bool FitsOn(const CardData* below) const {
    if (!below) return m_eCardNumType == DataConstant::kCardNumTypes_King;
    return below->m_eCardNumType == m_eCardNumType + 1 && below->IsRed() != IsRed();
  }
  // May lie on `below` on a foundation; null stands for an empty foundation.
  bool Follows(const CardData* below) const {
    if (!below) return m_eCardNumType == DataConstant::kCardNumTypes_Ace;
    return below->m_eCardNumType == m_eCardNumType - 1 && below->m_eCardSuitType == m_eCardSuitType;
  }

  void Turn(bool face_up);
  // Forgets the pending move and why the card was flying.
  void EndFlight();

  DataConstant::CardSuitTypes m_eCardSuitType = DataConstant::kCardSuitTypes_None;
  DataConstant::CardNumTypes m_eCardNumType = DataConstant::kCardNumTypes_None;
  PileId m_eCardStackIndex = piles::kNone;
  PileId m_eOldCardStackIndex = piles::kNone;     // where its last move began
  PileId m_eCardTargetStackIndex = piles::kNone;  // where its pending move goes
  bool m_bIsShowFace = false;
  int m_nLine = 0;  // row in its pile, 0 at the bottom
  double m_dTargetEulerAngles = kTurnFaceDown;

  // Whether it flies, and why.
  bool m_bCardMoving = false;
  bool m_bCardMoveToDiscard = false;  // drawn from the stock
  bool m_bRegret = false;             // undo
  bool m_bIsQuick = false;            // auto-collect
  bool m_bAutoWin = false;            // automatic finish
  bool m_bRegretMagicStic = false;    // undo of a magic-stick step

  RECORD_FIELDS(m_eCardSuitType, m_eCardNumType, m_eCardStackIndex, m_eOldCardStackIndex,
                m_eCardTargetStackIndex, m_bIsShowFace, m_nLine, m_dTargetEulerAngles, m_bCardMoving,
                m_bCardMoveToDiscard, m_bRegret, m_bIsQuick, m_bAutoWin, m_bRegretMagicStic)
};

using CardList = std::vector<std::shared_ptr<CardData>>;
