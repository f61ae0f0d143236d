/*
 * Turns the short table notation into a GameData and back, so that rule tests can state a position
 * and its outcome as text. Table() splits the text into labelled groups and hands the names to
 * Fill(), which places the cards. Describe() writes the piles in the order of the hand's
 * dictionary, so a text meant to match it must list them in that order.
 */
#include "game/rules/table_text.h"

#include <sstream>

namespace table_text {
namespace {

constexpr std::string_view kRanks = "A23456789TJQK";
constexpr std::string_view kSuits = "CHSD";

int IndexOf(std::string_view name) {
  // Reads from the end of the name, so a leading dash does not matter. For -7H that is 1 * 13 + 6
  // + 1 = 20.
  return static_cast<int>(kSuits.find(name.back()) * kCardsInSuit + kRanks.find(name[name.size() - 2]) + 1);
}

void Fill(CardStackData& pile, const std::string& names) {
  std::istringstream words(names);
  for (std::string name; words >> name;) {
    const int last = IndexOf(name);
    // A foundation is filled from its Ace: for 7H, 20 - 19 % 13 = 14, the index of AH.
    const int first = piles::IsFoundation(pile.m_eCardStackIndex) ? last - (last - 1) % kCardsInSuit : last;
    for (int index = first; index <= last; ++index) {
      const auto card = CardData::FromIndex(index);
      card->m_eCardStackIndex = pile.m_eCardStackIndex;
      card->Turn(name[0] != '-' && pile.m_eCardStackIndex != piles::kStock);
      pile.AddCard(card.get());
    }
  }
}

}  // namespace

GameData Table(std::string_view text, bool draw_three) {
  GameData hand;
  hand.InitData(false, draw_three);
  std::istringstream groups{std::string(text)};
  for (std::string label, names; getline(groups >> std::ws, label, ':') && getline(groups, names, ';');) {
    for (auto& [id, pile] : hand.m_pAllCardStackDic) {
      // The star fills each column that is still empty with the same names, so it has to come
      // after the columns it must spare. A label that fits no pile is skipped.
      if (label == Name(id) || (label == "*" && pile.IsTableStack() && pile.IsEmpty())) Fill(pile, names);
    }
  }
  return hand;
}

CardData* Card(const GameData& hand, std::string_view name) { return hand.FindCard(IndexOf(name)); }

std::string Name(const CardData& card) {
  return {kRanks[card.m_eCardNumType - 1], kSuits[card.m_eCardSuitType - 1]};
}

std::string Name(int pile) {
  return pile == piles::kStock ? "stock" : pile == piles::kWaste ? "waste" : std::to_string(pile);
}

std::string Describe(const GameData& hand) {
  std::string text;
  for (const auto& [id, pile] : hand.m_pAllCardStackDic) {
    if (pile.IsEmpty()) continue;
    text += (text.empty() ? "" : "; ") + Name(id) + ":";
    for (const auto& card : pile.m_pCardsArray) {
      if (piles::IsFoundation(id) && !pile.CheckIsLastCard(card.get())) continue;
      // Stock cards lie face down but get no dash, as in the input.
      text += (card->m_bIsShowFace || id == piles::kStock ? " " : " -") + Name(*card);
    }
  }
  return text;
}

}  // namespace table_text
