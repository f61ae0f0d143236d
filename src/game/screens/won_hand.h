#pragma once

class GameData;

// What a won hand earns, as it has been recorded. The celebration and the game-over screen only show it.
struct WonHand {
  int gold = 0;                // owed as gold still to fly in; a doubling owes it once more
  bool is_best_today = false;  // its score beat the day's best, which it now is
  int earlier_wins = 0;        // the player's wins before this one
};

// Records a won hand whole, and saves it in one set with all that the frame has changed: the events' share,
// the travel level and the challenge's day, the win with its statistics, its gold, the day's best score and
// the next level. A kill at any later moment neither loses it nor pays it again. Every fifth win also goes to
// the cloud copy of a signed-in player.
WonHand RecordWonHand(const GameData& hand);
