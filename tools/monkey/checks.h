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

// Follows the three events that take turns, reading their records only. Check after every input: an event
// closes only once its time is over or it is done, and while the clock reads before its start it is held: won
// hands give it nothing, and nothing plays it.
class EventWatch {
 public:
  void Check();
  // Takes what the records hold now as seen: after a new start of the game, or progress that the monkey gave.
  void Accept();

  struct Seen {
    bool open = false;  // by its own record, whatever the time
    bool done = false;
    bool held = false;
    DateTime start, last_moment;
    std::vector<int> play;  // what only playing it changes: dug stones, broken piñatas, the board's pieces
    int earned = 0;         // what won hands add to: pickaxes, sticks, currency
  };

 private:
  std::vector<Seen> seen_;
  int wins_ = 0;
  bool on_panel_ = false;  // the developer's panel, which closes events at will
};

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
