/*
 * Converts between deal strings and card indexes. Reader consumes the text from the front, Read
 * checks separators and duplicates position by position, and ParseDeal logs what fails. FormatDeal
 * writes the same notation back.
 */
#include "game/deals/deal_string.h"

#include <fmt/core.h>

#include <bitset>
#include <charconv>

#include "engine/platform/log.h"

namespace {

constexpr int kSuits = 4;
constexpr int kCardsInColumns = 28;

bool StartsPile(int position) {
  int start = 0;
  // Adds column sizes up to the position: piles start at 0, 1, 3, 6, 10, 15, 21 and 28, the last
  // being the stock. The next sum, 36, lies inside the stock, hence the upper bound.
  for (int size = 1; start < position; ++size) start += size;
  return start == position && position <= kCardsInColumns;
}

class Reader {
 public:
  explicit Reader(std::string_view text) : rest_(text) {}

  bool AtEnd() const { return rest_.empty(); }

  bool Skip(char mark) {
    if (!rest_.starts_with(mark)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // The card's index, or 0.
  int Card() {
    const int suit = Number(kSuits);
    const int rank = Skip('_') ? Number(kCardsInSuit) : 0;
    // With 13 cards to a suit, "3_5" gives 2 * 13 + 5 = 31. Index 0 is free to mean failure.
    return suit && rank ? (suit - 1) * kCardsInSuit + rank : 0;
  }

 private:
  // From 1 to `highest`, or 0. Blanks may stand on either side.
  int Number(int highest) {
    SkipBlanks();
    int number = 0;
    // Without digits, or on overflow, from_chars leaves number at 0, which the range check
    // rejects.
    const char* end = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number).ptr;
    rest_.remove_prefix(end - rest_.data());
    SkipBlanks();
    return number >= 1 && number <= highest ? number : 0;
  }

  void SkipBlanks() {
    while (Skip(' ')) continue;
  }

  std::string_view rest_;
};

std::optional<DealOrder> Read(Reader reader) {
  DealOrder order;
  std::bitset<kCardsInDeck + 1> seen;
  for (int position = 0; position < kCardsInDeck; ++position) {
    // The stock may come in several groups.
    const bool separated = position == 0 || reader.Skip(StartsPile(position) ? ';' : ',') ||
                           (position > kCardsInColumns && reader.Skip(';'));
    const int card = separated ? reader.Card() : 0;
    // Refusing repeats while filling all positions means that a finished order holds each card
    // exactly once.
    if (card == 0 || seen[card]) return std::nullopt;
    seen.set(card);
    order[position] = card;
  }
  // Text left over after the last card spoils the deal.
  return reader.AtEnd() ? std::optional(order) : std::nullopt;
}

}  // namespace

std::optional<DealOrder> ParseDeal(std::string_view deal_string) {
  if (deal_string.empty()) return std::nullopt;
  const std::optional<DealOrder> order = Read(Reader(deal_string));
  if (!order) Log::Error("Malformed deal: {}", deal_string);
  return order;
}

std::string FormatDeal(const DealOrder& order, std::string_view between_piles) {
  std::string text;
  for (int position = 0; position < kCardsInDeck; ++position) {
    if (position > 0) text += StartsPile(position) ? between_piles : ",";
    // Undoes the one-based index: 31 becomes 30, which gives 30 / 13 + 1 = 3 and 30 % 13 + 1 = 5,
    // so "3_5".
    const int card = order[position] - 1;
    text += fmt::format("{}_{}", card / kCardsInSuit + 1, card % kCardsInSuit + 1);
  }
  return text;
}
