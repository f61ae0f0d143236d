/*
 * Models a hand compactly, so that players and the solver can copy it, list its moves and make
 * them quickly. The listing methods propose moves with a purpose, Make carries one out, and Draw
 * and Spell turn the model's moves back into steps for a real hand. Counts of collected cards,
 * hidden cards and drawn cards are kept beside the piles, and Make and Draw must keep them in
 * step. Moves are not checked when made, so they must come from a listing of the same position.
 */
#include "deals/position.h"

#include <algorithm>
#include <bitset>

#include "engine/platform/random.h"

namespace deals {

Position::Position(const GameData& hand)
    : drawn_(hand.GetStackCardNum(piles::kWaste)), cards_per_draw_(hand.CardsPerDraw()) {
  const auto push = [this](int pile, const CardData& data) {
    const Card card{static_cast<std::uint8_t>(data.m_eCardSuitType - 1),
                    static_cast<std::uint8_t>(data.m_eCardNumType)};
    piles_[pile].Push(card);
    if (piles::IsColumn(pile) && !data.m_bIsShowFace) ++piles_[pile].hidden;
    if (piles::IsFoundation(pile)) ++collected_[card.suit];
  };
  for (PileId pile : piles::kAll) {
    // The talon uses the stock's number, and its waste part has to be pushed first. The stock
    // follows after the loop.
    if (pile == piles::kStock) continue;
    for (const auto& card : hand.Pile(pile).m_pCardsArray) push(pile == piles::kWaste ? kTalon : pile, *card);
  }
  const CardList& stock = hand.Pile(piles::kStock).m_pCardsArray;
  // Pushed from the end, where the next card to draw lies: a waste of A, B and a stock of X, Y
  // become A, B, Y, X with drawn_ at 2.
  std::for_each(stock.rbegin(), stock.rend(), [&](const auto& card) { push(kTalon, *card); });
}

bool Position::IsWon() const { return std::ranges::min(collected_) == kCardsInSuit; }

std::uint64_t Position::Hash() const {
  const auto mix = [](std::uint64_t value) { return RandomGenerator(value).NextBits(); };
  // From a multiple of the draw size, or from the end, the same cards can be reached as after a
  // redeal, so drawn_ is left out. With ten cards in threes, 6 counts as 0, but 4 leads to 7,
  // which a fresh pass skips.
  const bool redeal_changes_nothing = drawn_ % cards_per_draw_ == 0 || drawn_ == piles_[kTalon].size;
  std::uint64_t rest = redeal_changes_nothing ? 0 : drawn_;
  for (int count : collected_) rest = rest << 8 | count;

  // The talon holds whatever is not elsewhere, always in the same order.
  std::uint64_t hash = mix(~rest);
  for (int column : piles::kColumns) {
    const Stack& stack = piles_[column];
    std::uint64_t cards = stack.hidden;
    for (int row = 0; row < stack.size; ++row) cards = cards * 131 + stack.cards[row].Index();
    // A sum does not depend on order, so swapping whole columns leaves the hash unchanged. The
    // hidden count starts each column's value, because the same cards differ when fewer are face
    // up.
    hash += mix(cards);
  }
  return hash;
}

// Both cards that could lie on it are collected, or are Aces.
bool Position::IsSpare(Card card) const {
  // Neighbouring suit numbers differ in colour. With the other colour's foundations at 4 and 6, a
  // 5 is spare because both 4s are gone, but a 6 is not: one 5 may still need it.
  const int other_colour = std::min(collected_[(card.suit + 1) % 4], collected_[(card.suit + 3) % 4]);
  return card.rank <= std::max(2, other_colour + 1);
}

// The card must have passed IsNext, or there may be no match to dereference. An Ace takes the
// first empty foundation, so suits have no set place.
int Position::FoundationFor(Card card) const {
  return *std::ranges::find_if(piles::kFoundations, [&](int pile) {
    const Stack& stack = piles_[pile];
    return stack.size + 1 == card.rank && (stack.size == 0 || stack.Top().suit == card.suit);
  });
}

void Position::ListColumnsFor(int from, int row, Purpose purpose, std::vector<Move>& moves) const {
  const Card card = piles_[from].cards[row];
  const bool is_king = card.rank == kCardsInSuit;
  // A king that already starts a column would gain nothing by moving to another empty one.
  if (is_king && row == 0 && piles::IsColumn(from)) return;
  for (int to : piles::kColumns) {
    if (piles_[to].size == 0 ? !is_king : !card.FitsOn(piles_[to].Top())) continue;
    moves.push_back({from, row, to, purpose});
    if (is_king) return;  // one empty column is as good as another
  }
}

void Position::ListTableMoves(std::vector<Move>& moves) const {
  const bool has_room =
      std::ranges::any_of(piles::kColumns, [&](int pile) { return piles_[pile].size == 0; });
  for (int from : piles::kColumns) {
    const Stack& stack = piles_[from];
    if (stack.size == 0) continue;

    if (const Card top = stack.Top(); IsNext(top)) {
      // True when the top card is the only one face up, as with 3 hidden of 4, so that collecting
      // it turns a card over.
      const bool uncovers = stack.hidden > 0 && stack.hidden + 1 == stack.size;
      const Purpose purpose = uncovers ? Purpose::kUncover : Purpose::kCollect;
      moves.push_back(
          {from, stack.size - 1, FoundationFor(top), IsSpare(top) ? Purpose::kSafeCollect : purpose});
    }
    if (stack.hidden > 0) {
      ListColumnsFor(from, stack.hidden, Purpose::kUncover, moves);
    } else if (!has_room) {
      // With nothing hidden, moving the whole column gains just an empty column, so it is listed
      // only while there is none.
      ListColumnsFor(from, 0, Purpose::kEmptyColumn, moves);
    }
    for (int row = stack.hidden + 1; row < stack.size; ++row) {
      // Splitting a run pays only if the card left on top can go to a foundation at once.
      if (IsNext(stack.cards[row - 1])) ListColumnsFor(from, row, Purpose::kSplitRun, moves);
    }
  }
}

void Position::ListTalonCard(int row, std::vector<Move>& moves) const {
  const Card card = piles_[kTalon].cards[row];
  if (IsNext(card)) {
    // In threes, taking any card changes which others show.
    const bool is_safe = cards_per_draw_ == 1 && IsSpare(card);
    moves.push_back({kTalon, row, FoundationFor(card), is_safe ? Purpose::kSafeCollect : Purpose::kCollect});
  }
  ListColumnsFor(kTalon, row, Purpose::kFromTalon, moves);
}

void Position::ListWasteMoves(std::vector<Move>& moves) const {
  if (drawn_ > 0) ListTalonCard(drawn_ - 1, moves);
}

void Position::ListTalonMoves(std::vector<Move>& moves) const {
  const int size = piles_[kTalon].size;
  // One bit more than there are cards, since drawn runs from 0 to the full deck. With 8 cards in
  // threes and 4 drawn, the walk goes 4, 7, 8, 0, 3, 6 and stops as 8 comes up again.
  std::bitset<kCardsInDeck + 1> seen;
  for (int drawn = drawn_; !seen[drawn];
       drawn = drawn == size ? 0 : std::min(drawn + cards_per_draw_, size)) {
    seen.set(drawn);
    if (drawn > 0) ListTalonCard(drawn - 1, moves);
  }
}

void Position::ListFoundationMoves(std::vector<Move>& moves) const {
  for (int from : piles::kFoundations) {
    const Stack& stack = piles_[from];
    if (stack.size > 0 && !IsSpare(stack.Top())) {
      ListColumnsFor(from, stack.size - 1, Purpose::kFromFoundation, moves);
    }
  }
}

// Looks at the lowest face-up card of each other column, the one whose departure takes the whole
// run along.
bool Position::MakesRoom(const Move& move) const {
  const Card card = piles_[move.from].cards[move.row];
  return std::ranges::any_of(piles::kColumns, [&](int column) {
    const Stack& stack = piles_[column];
    return column != move.to && stack.size > 0 && stack.cards[stack.hidden].FitsOn(card);
  });
}

void Position::Make(const Move& move) {
  Stack& from = piles_[move.from];
  const Card card = from.cards[move.row];
  if (piles::IsFoundation(move.from)) --collected_[card.suit];
  if (piles::IsFoundation(move.to)) ++collected_[card.suit];

  if (move.from == kTalon) {
    piles_[move.to].Push(card);
    // The end of the range uses the size before it is lowered, so the last card is shifted too.
    std::shift_left(from.cards.begin() + move.row, from.cards.begin() + from.size--, 1);
    // The cards before the taken one are now the waste, even if the move skipped over several
    // draws.
    drawn_ = move.row;
    return;
  }
  for (int row = move.row; row < from.size; ++row) piles_[move.to].Push(from.cards[row]);
  from.size = static_cast<std::uint8_t>(move.row);
  // Turns up the new top card. The test for 0 keeps an emptied column from counting below zero.
  if (from.hidden > 0 && from.hidden == from.size) --from.hidden;
}

Step Position::Draw() {
  const Stack& talon = piles_[kTalon];
  if (drawn_ == talon.size) {
    drawn_ = 0;
    return {.target = piles::kStock};
  }
  const Step step{talon.cards[drawn_].Index(), piles::kWaste};
  drawn_ = std::min<int>(drawn_ + cards_per_draw_, talon.size);
  return step;
}

// Draws, with redeals where needed, until the wanted card tops the waste; a row that draws cannot
// reach would loop forever. The step is noted before Make, which takes the card away.
void Position::Spell(const Move& move, Line& line) {
  while (move.from == kTalon && drawn_ != move.row + 1) line.push_back(Draw());
  line.push_back({piles_[move.from].cards[move.row].Index(), static_cast<PileId>(move.to)});
  Make(move);
}

}  // namespace deals
