#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

class CardLayer;
class GameData;

// The hand on the game screen. All of these throw DriverError when that screen is not open.
GameData& CurrentHand();
CardLayer& CurrentTable();

// The thirteen piles, each from its bottom: "2_13", and "#2_13" for a card that lies face down.
using Piles = std::vector<std::vector<std::string>>;
Piles PilesOf(const GameData& hand);
// Rearranges the current hand's cards, and forgets its undo steps. Cards that are not listed go on top of the
// stock, and the table must be lawful.
void LayTable(const Piles& piles);
// Every card on its foundation but the `left` highest of each suit. Those lie in the first four columns.
Piles NearlyWon(int left = 1);
// Six cards face down and thirteen face up in the last column.
Piles LongestColumn();

// The targets "card:2_13" and "pile:7".
std::string CardTarget(int card_index);
Vec2 LocateCard(std::string_view name);
Vec2 LocatePile(std::string_view number);
// From the centre of the card at that point to the point; zero where there is no card.
Vec2 GripAt(Vec2 point);
