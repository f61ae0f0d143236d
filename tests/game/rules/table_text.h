#pragma once

#include <string>
#include <string_view>

#include "game/rules/game_data.h"

// Tables written as text: "0: -5C 7H; 1: 8S; 7: 3D; stock: 2S TD; waste: KH".
// Piles go by number and list their cards from the bottom; "-" marks a face-down column card. A foundation
// names only its top card. "*" stands for every column not named before it. Cards may be missing or repeated.
namespace table_text {

GameData Table(std::string_view text, bool draw_three = false);

CardData* Card(const GameData& hand, std::string_view name);
std::string Name(const CardData& card);
std::string Name(int pile);

// The table in the same notation, without its empty piles.
std::string Describe(const GameData& hand);

}  // namespace table_text
