#pragma once

#include <string>

#include "game/rules/piles.h"

namespace scoring {

inline constexpr int kMinIQ = 75;
inline constexpr int kMaxIQ = 150;
inline constexpr int kHintIQ = -1;
inline constexpr int kRedealIQ = -5;

// What one card move is worth. An undo moves the card the other way, and so takes the points back.
int MovePoints(PileId from, PileId to);
int CalculateIQScore(PileId oldIndex, PileId curIndex, bool isRevert);

int WinBonus(int moves);

struct WinFacts {
  bool all_challenges_done = false;
  int earlier_wins = 0;  // in all modes, without this one
  int wins_today = 0;    // with this one
  int score = 0;         // with the bonus
};

// The praise after a win: a text key and what goes in its "{0}".
struct WinTip {
  bool operator==(const WinTip&) const = default;

  int text_key = 0;
  std::string argument;
};

WinTip ChooseWinTip(const WinFacts& facts);

}  // namespace scoring
