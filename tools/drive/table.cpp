/*
 * Translates between card names and the hand's data, and between cards or piles and points on the
 * canvas. PilesOf and LayTable use the same notation, so a table that was read can be laid again.
 * LocateCard and LocatePile give Locate its points, and throw where a touch would not reach.
 */
#include "drive/table.h"

#include <fmt/core.h>

#include "drive/driver_error.h"
#include "drive/targets.h"
#include "engine/scene/hit_test.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "game/rules/game_data.h"
#include "game/screens/game_layer.h"
#include "game/table/card_layer.h"
#include "game/table/card_sprite.h"

namespace {

GameLayer& GameScreen() {
  GameLayer* layer = GameLayer::Current();
  if (!layer) throw DriverError("no hand is being played");
  return *layer;
}

// Card indexes start at 1, hence the 1 taken off before dividing and put back after. Index 13 is
// "1_13", 14 is "2_1" and 26 is "2_13".
std::string CardName(int card_index) {
  return fmt::format("{}_{}", (card_index - 1) / kCardsInSuit + 1, (card_index - 1) % kCardsInSuit + 1);
}

// Compares with the generated names, so only the exact spelling passes: "1_05" and "1_14" are both
// refused.
int IndexOfCard(std::string_view name) {
  for (int index = 1; index <= kCardsInDeck; ++index) {
    if (CardName(index) == name) return index;
  }
  throw DriverError(fmt::format("\"{}\" is not a card", name));
}

}  // namespace

GameData& CurrentHand() { return *GameScreen().m_pGameData; }

CardLayer& CurrentTable() { return *GameScreen().m_pCardLayer; }

Piles PilesOf(const GameData& hand) {
  Piles all;
  for (const PileId pile : piles::kAll) {
    auto& names = all.emplace_back();
    for (const auto& card : hand.Pile(pile).m_pCardsArray) {
      names.push_back((card->m_bIsShowFace ? "" : "#") + CardName(card->getCardIndex()));
    }
  }
  return all;
}

void LayTable(const Piles& table) {
  GameData& hand = CurrentHand();
  const auto put = [&hand](int card_index, PileId pile, bool face_up) {
    const auto card = CardData::FromIndex(card_index);
    card->m_eCardStackIndex = pile;
    card->Turn(face_up);
    hand.Pile(pile).AddCard(card.get());
  };
  // All piles are emptied first, because FindCard below must find only the cards that the table
  // lists.
  for (const PileId pile : piles::kAll) hand.Pile(pile).m_pCardsArray.clear();
  for (std::size_t pile = 0; pile < table.size(); ++pile) {
    for (const std::string& name : table[pile]) {
      const bool hidden = name.starts_with('#');
      // `hidden` counts as 1 or 0 here, which skips the "#" only where there is one.
      put(IndexOfCard(name.substr(hidden)), piles::kAll.at(pile), !hidden);
    }
  }
  // Runs after the listed cards are in place, so the others land on top of the stock, face down
  // and in index order.
  for (int index = 1; index <= kCardsInDeck; ++index) {
    if (!hand.FindCard(index)) put(index, piles::kStock, false);
  }
  // The undo steps and hints belong to the old layout and would not fit the new one.
  hand.m_pAllRegretStackDataList.clear();
  hand.ClearAllHintsData();
  CurrentTable().Init(GameScreen().m_pGameData, /*isNewGame=*/false);
  if (!hand.IsLawful()) throw DriverError("play cannot bring that table about");
}

Piles NearlyWon(int left) {
  Piles table(piles::kAll.size());
  const int suits = static_cast<int>(piles::kFoundations.size());
  for (int suit = 0; suit < suits; ++suit) {
    for (int rank = 1; rank <= kCardsInSuit - left; ++rank) {
      table[piles::kFoundations[suit]].push_back(CardName(suit * kCardsInSuit + rank));
    }
  }
  // Neighbouring suits differ in colour.
  for (int row = 0; row < left; ++row) {
    for (int column = 0; column < suits; ++column) {
      // Each row is one rank lower and one suit further. Column 0 gets 1*13 - 0 = 13, "1_13", and
      // in the next row 2*13 - 1 = 25, "2_12". The remainder wraps the last column back to the
      // first suit.
      table[column].push_back(CardName(((column + row) % suits + 1) * kCardsInSuit - row));
    }
  }
  return table;
}

// The lists name 40 cards, each once; LayTable puts the other 12 in the stock. A change here must
// keep the table lawful, or LayTable throws.
Piles LongestColumn() {
  return {{"1_13", "2_12"},
          {"#1_3", "4_5"},
          {},
          {"#1_5", "#1_6", "4_9", "1_8", "4_7"},
          {"#1_9", "1_11", "4_10"},
          {"#1_10", "#1_12", "4_2"},
          {"#2_3", "#2_5", "#2_7", "#2_9", "#2_11", "#2_13", "3_13", "4_12", "3_11", "2_10", "3_9", "2_8",
           "3_7", "2_6", "3_5", "2_4", "3_3", "2_2", "3_1"},
          {"1_1", "1_2"},
          {"2_1"},
          {},
          {},
          {},
          {"3_10", "4_11", "3_12"}};
}

std::string CardTarget(int card_index) { return "card:" + CardName(card_index); }

Vec2 LocateCard(std::string_view name) {
  const CardSprite* sprite = CurrentTable().GetCardSprite(IndexOfCard(name));
  const std::optional<Vec2> point = sprite ? ReachablePoint(sprite->GetNode()) : std::nullopt;
  if (!point) throw DriverError(fmt::format("card:{} is hidden or covered", name));
  return *point;
}

Vec2 LocatePile(std::string_view number) {
  const double pile = ParseNumber(number, piles::kAll.front(), piles::kAll.back());
  const auto id = static_cast<PileId>(pile);
  // ParseNumber accepts fractions: 7.5 is cast to 7, differs from it and is refused.
  if (pile != static_cast<int>(id)) throw DriverError(fmt::format("\"{}\" is not a pile", number));
  // The table gives the position in world units, while hit tests and input use canvas units.
  const Vec2 point = CurrentTable().GetLastCardPosOfStackIndex(id) * kCanvasUnitsPerWorldUnit;
  const Node* hit = HitTest(point);
  const GameLayer& screen = GameScreen();
  // An empty pile has no card to hit, so anything inside the game screen is accepted, and so is no
  // hit at all. The bottom button is let through by name because it may lie outside that screen's
  // node. Whatever else is hit covers the pile.
  if (hit && !hit->IsWithin(screen.GetNode()) && screen.m_pBtn_BottomLayer != hit->Get<Button>()) {
    throw DriverError(fmt::format("pile:{} is covered by {}", number, NameOf(*hit)));
  }
  return point;
}

Vec2 GripAt(Vec2 point) {
  const Node* hit = HitTest(point);
  return hit && hit->Get<CardSprite>() ? point - hit->CanvasPosition() : Vec2();
}
