#include <algorithm>

#include "engine/platform/random.h"
#include "game/rules/game_data.h"

namespace {

using Candidate = std::optional<RegretCardData>;

Candidate MoveOf(const CardData& card, PileId to) {
  if (to == piles::kNone) return std::nullopt;
  return RegretCardData::Of(card, to, card.m_nLine, /*magic_stick=*/true);
}

auto ShuffledColumns() {
  auto columns = piles::kColumns;
  Random::Inst().Shuffle(columns);
  return columns;
}

// The stick never breaks a run: it takes only face-down cards and top cards.
bool IsLoose(const GameData& hand, const CardData& card) {
  return !card.m_bIsShowFace || hand.CheckIsLastCard(&card);
}

// The first card off the foundations that passes the test: columns, stock, waste, each from the bottom.
template <class Test>
const CardData* FirstCardInPlay(const GameData& hand, Test test) {
  for (PileId pile : piles::kAll) {
    if (piles::IsFoundation(pile)) continue;
    for (const auto& card : hand.Pile(pile).m_pCardsArray) {
      if (test(*card)) return card.get();
    }
  }
  return nullptr;
}

// Whether drawing in threes through `count` cards shows the one that comes at `position`, counted from 0.
bool ShowsInThrees(int position, int count) { return position % 3 == 2 || position == count - 1; }

}  // namespace

Candidate GameData::FindMagicStickMove() {
  m_nMagicStickCardIndex = m_nMagicStickTwoCardIndex = m_nFirstMagicStickCardStackIndex = -1;
  if (Candidate move = CheckCanMoveNotUpCardData()) return move;
  if (!CheckHintCard()) {
    // The hand is stuck, so prefer a move that leads to another.
    if (Candidate move = CheckCanMoveToSuitCardNextStep()) return move;
    if (Candidate move = CheckCanMoveToTabelCardNextStep()) return move;
  }
  return CheckCanFaceUpCardData();
}

bool GameData::ApplyMagicStickMove(const RegretCardData& move) {
  const PileId from = move.m_eToStackIndex;
  const PileId to = move.m_eOriginStackIndex;
  CardData* card = FindCard(move.m_nCardIndex);
  if (!CheckOperationIsLawful(card, to, false) || card->m_eCardStackIndex != from) return false;
  if (from != piles::kWaste && !IsLoose(*this, *card)) return false;

  RegretStackData step{.m_eRegretStackIndex = from, .m_bDidUsedMagicStick = true};
  step.AddRegretCard(card, from, card->m_nLine, /*isUseMagicStick=*/true);
  if (card->m_bIsShowFace) Uncover(CardBelow(card), step);
  Transfer(*card, to);
  card->Turn(true);
  AddRegertCardStack(std::move(step));
  return true;
}

Candidate GameData::CheckCanMoveNotUpCardData() {
  const auto first_move_from = [this](PileId pile) -> Candidate {
    for (const auto& card : Pile(pile).m_pCardsArray) {
      if (piles::IsColumn(pile) && card->m_bIsShowFace) break;
      if (Candidate move = AnywhereFor(*card)) {
        m_nFirstMagicStickCardStackIndex = move->m_eOriginStackIndex;
        return move;
      }
    }
    return std::nullopt;
  };
  for (PileId column : ShuffledColumns()) {
    if (Candidate move = first_move_from(column)) return move;
  }
  if (Candidate move = first_move_from(piles::kStock)) return move;
  return first_move_from(piles::kWaste);
}

Candidate GameData::AnywhereFor(const CardData& card) const {
  const PileId foundation = CheckCanMoveToSuit(&card);
  return MoveOf(card, foundation != piles::kNone ? foundation : CheckCanMoveToTabel(&card));
}

// Any of the columns that take the card.
PileId GameData::CheckCanMoveToTabel(const CardData* pCardData) const {
  for (PileId column : ShuffledColumns()) {
    if (pCardData->FitsOn(Top(column))) return column;
  }
  return piles::kNone;
}

Candidate GameData::CheckCanFaceUpCardData() const {
  const PileId emptiest =
      std::ranges::min(piles::kFoundations, {}, [this](PileId pile) { return Pile(pile).GetCardsCount(); });
  const CardData* found = FirstCardInPlay(*this, [&](const CardData& card) {
    return card.Follows(Top(emptiest)) && (CheckIsDiscardStack(&card) || IsLoose(*this, card));
  });
  return found ? MoveOf(*found, emptiest) : std::nullopt;
}

Candidate GameData::CheckCanMoveToSuitCardNextStep() const {
  for (PileId foundation : piles::kFoundations) {
    const CardData* found = FirstCardInPlay(*this, [&](const CardData& card) {
      return card.Follows(Top(foundation)) && IsLoose(*this, card) && CheckCanMoveToSuitCard(card);
    });
    if (found) return MoveOf(*found, foundation);
  }
  return std::nullopt;
}

// Whether the player can get at the next card of the suit.
bool GameData::CheckCanMoveToSuitCard(const CardData& card) const {
  const CardData* next = FirstCardInPlay(*this, [&](const CardData& each) { return each.Follows(&card); });
  if (!next) return false;
  const PileId pile = next->m_eCardStackIndex;
  if (piles::IsColumn(pile)) return CheckIsLastCard(next);

  const int count = Pile(pile).GetCardsCount();
  const int position = pile == piles::kStock ? count - 1 - next->m_nLine : next->m_nLine;
  return !m_b3CardPattern || ShowsInThrees(position, count);
}

Candidate GameData::CheckCanMoveToTabelCardNextStep() const {
  const CardData* found = FirstCardInPlay(*this, [this](const CardData& card) {
    if (!piles::IsColumn(card.m_eCardStackIndex) || !IsLoose(*this, card)) return false;
    const PileId column = FirstColumnFor(&card);
    return column != piles::kNone && CheckCanMoveToTabelCard(card, column);
  });
  return found ? MoveOf(*found, FirstColumnFor(found)) : std::nullopt;
}

// Whether there would be a further move with the card on top of that column.
bool GameData::CheckCanMoveToTabelCard(const CardData& card, PileId tabelStackIndex) const {
  for (PileId other : piles::kColumns) {
    const CardData* run = Pile(other).GetFirstFaceUpCard();
    if (other != tabelStackIndex && run && run->FitsOn(&card)) return true;
  }

  // The stock and the waste as the next redeal would deal them.
  CardList talon = Pile(piles::kWaste).m_pCardsArray;
  const CardList& stock = Pile(piles::kStock).m_pCardsArray;
  talon.insert(talon.end(), stock.rbegin(), stock.rend());
  if (!m_b3CardPattern) {
    return std::ranges::any_of(talon, [&](const auto& each) { return card.FitsOn(each.get()); });
  }

  const int count = static_cast<int>(talon.size());
  for (int position = 0; position < count; ++position) {
    const bool counts = count < 3 ? position == 0 : ShowsInThrees(position, count);
    if (counts && CheckCardCanMoveToTabelAndSuit(*talon[position], tabelStackIndex, card)) return true;
  }
  return false;
}

// Whether the card could be played if `targetCard` lay on top of that pile.
bool GameData::CheckCardCanMoveToTabelAndSuit(const CardData& card, PileId targetStackIndex,
                                              const CardData& targetCard) const {
  const auto top = [&](PileId pile) { return pile == targetStackIndex ? &targetCard : Top(pile); };
  return std::ranges::any_of(piles::kFoundations, [&](PileId pile) { return card.Follows(top(pile)); }) ||
         std::ranges::any_of(piles::kColumns, [&](PileId pile) { return card.FitsOn(top(pile)); });
}
