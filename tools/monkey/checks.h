#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/platform/date_time.h"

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

// Over a move of the clock: an event that was open is still open, unless its time is over or it is done.
struct OpenEvent {
  int event;
  DateTime last_moment;
};
std::vector<OpenEvent> FindOpenEvents();
void CheckEventsStillOpen(const std::vector<OpenEvent>& before);

// Follows each hand to its win: the win counts once among the day's wins, and for the day on which it was
// won. Check after every input.
class WinWatch {
 public:
  void Check();

 private:
  struct DayCount {
    DateTime next_day, today;
    int wins = 0;
  };
  static DayCount CountToday();

  const void* unwon_hand_ = nullptr;
  DayCount before_;
};

}  // namespace monkey
