/*
 * Sets up the table, answers questions about it and moves cards between piles. InitData creates
 * the piles, which Deal then fills, so it has to run first. Many queries start from the pile
 * number stored in the card, which Deal and Transfer keep in step with the pile that holds it.
 */
#include "game/rules/game_data.h"

#include <algorithm>
#include <utility>

#include "game/deals/deal_string.h"

void GameData::InitData(bool isChallenge, bool is3CardPattern) {
  m_bIsChallenge = isChallenge;
  m_b3CardPattern = is3CardPattern;
  m_eGameState = DataConstant::kGameStateType_NewGame;
  m_dIQTimeNum = kIQDecaySeconds;
  // Indexing creates the missing entries. Pile() uses at(), which throws for a pile that was not
  // created here or loaded.
  for (PileId pile : piles::kAll) m_pAllCardStackDic[pile].Init(pile);
}

bool GameData::Deal(std::string_view deal_string) {
  const std::optional<DealOrder> order = ParseDeal(deal_string);
  // Parsing comes before any card is placed, so a failed deal leaves the table as it was.
  if (!order) return false;

  const auto* next = order->begin();
  const auto deal_to = [&](PileId pile) {
    const auto card = CardData::FromIndex(*next++);
    card->m_eCardStackIndex = pile;
    Pile(pile).AddCard(card.get());
  };
  for (PileId column : piles::kColumns) {
    // The column's number sets its height: column 3 gets 4 cards, and only the last of them is
    // turned up.
    for (int row = 0; row <= column; ++row) deal_to(column);
    Top(column)->Turn(true);
  }
  while (next != order->end()) deal_to(piles::kStock);
  return true;
}

void GameData::SetLevelId(int levelId) {
  // Zero and negative numbers leave the current level in place.
  if (levelId > 0) m_nLevelId = levelId;
}

const CardStackData* GameData::GetCardStackData(int index) const {
  const auto found = m_pAllCardStackDic.find(index);
  return found == m_pAllCardStackDic.end() ? nullptr : &found->second;
}

CardStackData* GameData::GetCardStackData(int index) {
  // The search is shared with the const overload. This object is not const, so the cast only
  // restores access that the caller already has.
  return const_cast<CardStackData*>(std::as_const(*this).GetCardStackData(index));
}

CardData* GameData::FindCard(int card_index) const {
  for (const auto& [id, pile] : m_pAllCardStackDic) {
    for (const auto& card : pile.m_pCardsArray) {
      if (card->getCardIndex() == card_index) return card.get();
    }
  }
  return nullptr;
}

CardData* GameData::CardBelow(const CardData* card) const {
  const CardStackData* pile = card ? GetCardStackData(card->m_eCardStackIndex) : nullptr;
  return pile ? pile->GetCardSecondLastCard(card) : nullptr;
}

int GameData::GetStackCardNum(int index) const {
  const CardStackData* pile = GetCardStackData(index);
  return pile ? pile->GetCardsCount() : -1;
}

bool GameData::CheckIsLastCard(const CardData* pCardData) const {
  const CardStackData* pile = pCardData ? GetCardStackData(pCardData->m_eCardStackIndex) : nullptr;
  return pile && pile->CheckIsLastCard(pCardData);
}

bool GameData::CheckIsDiscardStack(const CardData* pCardData) const {
  return pCardData && pCardData->m_eCardStackIndex == piles::kWaste;
}

int GameData::ChcekIsDiscardStackAndXCard(const CardData* pCardData) const {
  if (!CheckIsDiscardStack(pCardData)) return -1;
  if (pCardData == Top(piles::kWaste)) return 1;
  return pCardData == Pile(piles::kWaste).GetSecondLastCard() ? 2 : 0;
}

bool GameData::CheckDiscardCardCanMove(const CardData* pCardData, Vec2 curPos, Vec2 targetPos) const {
  constexpr float kSamePlace = 1e-5f;
  return CheckIsDiscardStack(pCardData) && Distance(curPos, targetPos) >= kSamePlace;
}

bool GameData::CheckLastCardRegretMagicStic(const CardData* pCardData) const {
  const CardData* below = CardBelow(pCardData);
  return below && below->m_bRegretMagicStic;
}

bool GameData::CheckTabelAllCardFace() const {
  return std::ranges::all_of(piles::kColumns, [this](PileId column) {
    // The bottom card speaks for its whole column, since in a lawful column no face-down card lies
    // on a face-up one. An empty column passes.
    const CardData* bottom = Pile(column).GetFirstCard();
    return !bottom || bottom->m_bIsShowFace;
  });
}

int GameData::CheckTabelNoCardNum() const {
  return static_cast<int>(
      std::ranges::count_if(piles::kColumns, [this](PileId column) { return Pile(column).IsEmpty(); }));
}

// The one place where a card changes piles. Without a row it goes on top.
void GameData::Transfer(CardData& card, PileId to, int row) {
  // The pile's pointer may be the only owner, and RemoveCard drops it; without this copy the card
  // could be destroyed before it is added again.
  const auto keep_alive = card.shared_from_this();
  Pile(card.m_eCardStackIndex).RemoveCard(&card);
  // The old pile must be noted before the next line overwrites it. That line also sets the target
  // to the new pile, so no move is left pending.
  card.m_eOldCardStackIndex = card.m_eCardStackIndex;
  card.m_eCardStackIndex = card.m_eCardTargetStackIndex = to;
  Pile(to).AddCard(&card, row);
}

PileId GameData::CheckCardMoveSuit(const CardData* card) const {
  for (PileId foundation : piles::kFoundations) {
    // An Ace takes the first empty foundation, so no suit has a fixed one. Any other card fits
    // only where its own suit already lies.
    if (card && card->Follows(Top(foundation))) return foundation;
  }
  return piles::kNone;
}

PileId GameData::FirstColumnFor(const CardData* card) const {
  for (PileId column : piles::kColumns) {
    // For a King this is the first empty column; other cards need a face one rank higher in the
    // other colour.
    if (card && card->FitsOn(Top(column))) return column;
  }
  return piles::kNone;
}
