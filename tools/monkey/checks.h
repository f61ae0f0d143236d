#pragma once

#include <span>
#include <string>
#include <vector>

class LogCapture;
struct ReachableControl;

// What the monkey sees, and what must hold of the running game. Each check throws DriverError with what it
// found.
namespace monkey {

// The open screen that takes the taps; "nothing" between two screens.
std::string TopScreen();
// The logo, the home screen, the table or the game-over screen, on which all others lie.
bool HasMainScreen();

bool HasAnyOf(std::string_view text, std::span<const std::string_view> words);
// By its name: a control that closes or declines.
bool IsWayOut(std::string_view control);
// The controls that leave that screen, the one on top: its ways out, or the table's menu.
std::vector<ReachableControl> WaysOut(const std::string& screen);

// At any moment.
void CheckNothingIsMissing();
void CheckTable();
void CheckPurse();
void CheckTexts();
void CheckLog(const LogCapture& log, bool expects_damage);
// Once the home screen or the table is alone.
bool CounterShowsAllGold();
void CheckHomeAtRest();
void CheckTableAtRest();

// Over a quit and the next start.
struct Belongings {
  long gold, wands, wins;
};
Belongings CountBelongings();
void CheckNothingLostSince(const Belongings& before);

}  // namespace monkey
