#include <algorithm>

#include "game/rules/game_data.h"

namespace {

// The face-up card that lies directly on a face-down one.
CardData* HeadCard(const CardStackData& column) {
  CardData* card = column.GetFirstFaceUpCard();
  return card == column.GetFirstCard() ? nullptr : card;
}

// The bottom card of a column that hides nothing.
CardData* FreeBottomCard(const CardStackData& column) {
  CardData* card = column.GetFirstCard();
  return card && card->m_bIsShowFace ? card : nullptr;
}

// Unlike CardData::FitsOn, a missing card is no empty column here.
bool FitsOnCard(const CardData* card, const CardData* below) { return card && below && card->FitsOn(below); }

}  // namespace

bool GameData::CheckHintCard() {
  m_pHintList.clear();
  m_eHintTargetIndex = piles::kNone;

  if (CheckTabelCardHint() || CheckDisCardAndSuitCardMoveTabelHint() ||
      CheckTabelCardAndDisCardMoveSutiHint() || CheckMoveVoidHint() || CheckDecAndDisMoveHint()) {
    m_nHintMoveNum = m_nMoveNum;
    return true;
  }
  if (!m_pHintSuitTakeTabelCardList.empty()) {
    m_pHintSuitTakeTabelCardList.clear();
    return CheckHintCard();
  }
  return Propose(Pile(piles::kStock).GetFirstCard(), piles::kWaste);
}

void GameData::ClearAllHintsData() {
  m_pHintList.clear();
  m_pHintSuitTakeTabelCardList.clear();
  m_eHintTargetIndex = piles::kNone;
  m_nHintMoveNum = 0;
}

// Proposes the card, in a column with all that lie on it. False without a card or a target.
bool GameData::Propose(CardData* card, PileId target) {
  if (!card || target == piles::kNone) return false;
  const CardStackData& pile = Pile(card->m_eCardStackIndex);
  m_pHintList = pile.IsTableStack() ? pile.RunFrom(card) : CardList{card->shared_from_this()};
  m_eHintTargetIndex = target;
  return true;
}

// Stage 1: uncover a face-down card.
bool GameData::CheckTabelCardHint() {
  for (PileId column : piles::kColumns) {
    CardData* head = HeadCard(Pile(column));
    if (head == Top(column) && Propose(head, CheckCardMoveSuit(head))) return true;
    if (Propose(head, FirstColumnFor(head))) return true;
  }
  return false;
}

// Stage 2: put down a card from the waste or a foundation on which a head card can then go.
bool GameData::CheckDisCardAndSuitCardMoveTabelHint() {
  const auto top_makes_room = [this](PileId pile) { return CheckCardMoveToTabelHint(Top(pile)); };
  return top_makes_room(piles::kWaste) || std::ranges::any_of(piles::kFoundations, top_makes_room);
}

bool GameData::CheckCardMoveToTabelHint(CardData* card) {
  for (PileId target : piles::kColumns) {
    if (!FitsOnCard(card, Top(target))) continue;
    for (PileId other : piles::kColumns) {
      if (other != target && FitsOnCard(HeadCard(Pile(other)), card)) return Propose(card, target);
    }
  }
  return false;
}

// Stage 3: build the foundations.
bool GameData::CheckTabelCardAndDisCardMoveSutiHint() {
  CardData* waste = Top(piles::kWaste);
  return Propose(waste, CheckCardMoveSuti(waste)) || HintColumnTopToFoundation() ||
         HintRunOffFoundationCard();
}

// The card's foundation, unless going there would take back a swap that stage 5 proposed.
PileId GameData::CheckCardMoveSuti(const CardData* card) const {
  if (!card || !card->m_bIsShowFace) return piles::kNone;
  if (!m_pHintSuitTakeTabelCardList.empty()) {
    const auto is_card = [card](const auto& swapped) { return swapped.get() == card; };
    const auto shows_its_twin = [&](PileId foundation) {
      const CardData* top = Top(foundation);
      return top && top != card && top->m_eCardNumType == card->m_eCardNumType &&
             top->IsRed() == card->IsRed();
    };
    if (std::ranges::any_of(m_pHintSuitTakeTabelCardList, is_card) ||
        std::ranges::any_of(piles::kFoundations, shows_its_twin)) {
      return piles::kNone;
    }
  }
  return CheckCardMoveSuit(card);
}

bool GameData::HintColumnTopToFoundation() {
  CardData* waste = Top(piles::kWaste);
  bool held_back = false;  // a column top is needed to empty a column; from then on none goes up
  for (PileId column : piles::kColumns) {
    CardData* top = Top(column);
    const PileId foundation = CheckCardMoveSuti(top);
    if (foundation == piles::kNone) continue;

    for (PileId other : piles::kColumns) {
      const CardData* bottom = FreeBottomCard(Pile(other));
      if (!bottom) continue;
      if (bottom->FitsOn(top) && CheckTabelNoCardNum() == 0) {
        held_back = true;
      } else if (FitsOnCard(waste, top)) {
        return Propose(waste, column);
      }
    }
    if (!held_back) return Propose(top, foundation);
  }
  return false;
}

bool GameData::HintRunOffFoundationCard() {
  for (PileId column : piles::kColumns) {
    const CardData* below = nullptr;
    for (const auto& card : Pile(column).m_pCardsArray) {
      if (CheckCardMoveSuti(below) != piles::kNone && Propose(card.get(), FirstColumnFor(card.get()))) {
        return true;
      }
      below = card.get();
    }
  }
  return false;
}

// Stage 4: empty a column, if none is empty.
bool GameData::CheckMoveVoidHint() {
  return CheckTabelNoCardNum() == 0 && (HintWholeColumn() || HintFoundationCardUnderColumn());
}

bool GameData::HintWholeColumn() {
  for (PileId column : piles::kColumns) {
    CardData* bottom = FreeBottomCard(Pile(column));
    const PileId target = FirstColumnFor(bottom);
    if (target == piles::kNone) continue;

    // A lone card that can go up empties its own column.
    CardData* top = Top(target);
    const PileId foundation = Pile(target).GetCardsCount() == 1 ? CheckCardMoveSuit(top) : piles::kNone;
    if (foundation == piles::kNone) return Propose(bottom, target);

    CardData* waste = Top(piles::kWaste);
    if (!FitsOnCard(waste, top)) return Propose(top, foundation);
    Propose(bottom, target);
    m_pHintList.insert(m_pHintList.begin(), waste->shared_from_this());
    return true;
  }
  return false;
}

bool GameData::HintFoundationCardUnderColumn() {
  for (PileId foundation : piles::kFoundations) {
    CardData* card = Top(foundation);
    const bool takes_a_column = std::ranges::any_of(
        piles::kColumns, [&](PileId column) { return FitsOnCard(FreeBottomCard(Pile(column)), card); });
    if (takes_a_column && Propose(card, FirstColumnFor(card))) return true;
  }
  return false;
}

// Stage 5: play the waste's top card, make room for it, or redeal for another.
bool GameData::CheckDecAndDisMoveHint() {
  CardData* waste = Top(piles::kWaste);
  if (!waste) return false;
  return Propose(waste, CheckCardMoveSuitAndTabel(*waste)) || CheckSuitToTableThenCardMove(*waste, true) ||
         (Pile(piles::kStock).IsEmpty() && HintRedeal());
}

PileId GameData::CheckCardMoveSuitAndTabel(const CardData& card) const {
  const PileId foundation = CheckCardMoveSuit(&card);
  return foundation != piles::kNone ? foundation : FirstColumnFor(&card);
}

// Whether a foundation's top card can come down for the card to lie on.
bool GameData::CheckSuitToTableThenCardMove(const CardData& card, bool propose) {
  for (PileId foundation : piles::kFoundations) {
    CardData* top = Top(foundation);
    const PileId column = FitsOnCard(&card, top) ? FirstColumnFor(top) : piles::kNone;
    if (column == piles::kNone) continue;
    if (propose) {
      m_pHintSuitTakeTabelCardList.push_back(top->shared_from_this());
      Propose(top, column);
    }
    return true;
  }
  return false;
}

bool GameData::CheckCardMoveSuitAndDis(const CardData& card) {
  return CheckCardMoveSuitAndTabel(card) != piles::kNone || CheckSuitToTableThenCardMove(card, false);
}

// Tries the cards that the draws after a redeal would offer. The last of them, the top card, has just failed.
bool GameData::HintRedeal() {
  const CardStackData& waste = Pile(piles::kWaste);
  for (int row = CardsPerDraw() - 1; row < waste.GetCardsCount() - 1; row += CardsPerDraw()) {
    CardData* card = waste.GetCardOfIndex(row);
    if (CheckCardMoveSuitAndDis(*card)) return Propose(card, piles::kStock);
  }
  return false;
}
