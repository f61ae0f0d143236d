#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "deals/line.h"

namespace deals {

// What a move is good for, the most promising first.
enum class Purpose : std::uint8_t {
  kSafeCollect,  // to a foundation, with a card that no column can need
  kUncover,
  kCollect,
  kEmptyColumn,
  kFromTalon,
  kSplitRun,  // off a card that can then be collected
  kFromFoundation,
};

struct Move {
  int from = 0;
  int row = 0;
  int to = 0;
  Purpose purpose = Purpose::kCollect;
};

// A table that is cheap to copy and to search. Piles keep their numbers, but the waste and the stock are one
// "talon" in drawing order, so that a move from it stands for all the draws that lead up to the card.
class Position {
 public:
  static constexpr int kTalon = piles::kStock;

  explicit Position(const GameData& hand);

  bool IsWon() const;
  int HiddenCards(int pile) const { return piles_[pile].hidden; }
  // The same for positions that differ only in the order of piles or by draws that change nothing.
  std::uint64_t Hash() const;

  // These add the moves that gain something to `moves`.
  void ListTableMoves(std::vector<Move>& moves) const;
  void ListWasteMoves(std::vector<Move>& moves) const;  // the top card only
  void ListTalonMoves(std::vector<Move>& moves) const;  // every card that draws can reach, the nearest first
  void ListFoundationMoves(std::vector<Move>& moves) const;

  // Whether the card that `move` puts down lets a run leave its column.
  bool MakesRoom(const Move& move) const;

  void Make(const Move& move);
  // Draws, or redeals if the stock is empty.
  Step Draw();
  // Makes the move the way a player has to, draw by draw.
  void Spell(const Move& move, Line& line);

 private:
  struct Card {
    std::uint8_t suit = 0;  // from 0; the odd ones are red
    std::uint8_t rank = 0;

    int Index() const { return suit * kCardsInSuit + rank; }
    bool FitsOn(Card below) const { return below.rank == rank + 1 && (below.suit ^ suit) % 2 == 1; }
  };

  struct Stack {
    std::array<Card, kCardsInDeck> cards;
    std::uint8_t size = 0;
    std::uint8_t hidden = 0;

    Card Top() const { return cards[size - 1]; }
    void Push(Card card) { cards[size++] = card; }
  };

  bool IsNext(Card card) const { return collected_[card.suit] + 1 == card.rank; }
  bool IsSpare(Card card) const;
  int FoundationFor(Card card) const;
  void ListColumnsFor(int from, int row, Purpose purpose, std::vector<Move>& moves) const;
  void ListTalonCard(int row, std::vector<Move>& moves) const;

  std::array<Stack, kTalon + 1> piles_;
  std::array<std::uint8_t, 4> collected_{};  // by suit
  int drawn_ = 0;                            // how much of the talon is the waste
  int cards_per_draw_ = 1;
};

}  // namespace deals
