#pragma once

#include <string_view>
#include <vector>

#include "game/rules/game_data.h"

namespace deals {

// One thing that a player does. As in a hint, the waste as target means "draw" and the stock "redeal".
struct Step {
  int card_index = 0;  // the card to drag; for a draw the stock's top card; 0 for a redeal
  PileId target = piles::kNone;
};

using Line = std::vector<Step>;

GameData DealHand(std::string_view deal_string, bool draw_three);

// Takes the step through the hand's own rules and lets the cards land; false if the rules refuse it.
bool Play(GameData& hand, const Step& step);

// Ends every flight, as the card view does on arrival.
void Land(GameData& hand);

// Whether every step is lawful and the hand is won after the last.
bool WinsWith(GameData& hand, const Line& line);

}  // namespace deals
