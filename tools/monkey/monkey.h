#pragma once

#include <cstdint>
#include <optional>

#include "deals/line.h"
#include "drive/driver.h"
#include "engine/platform/random.h"
#include "monkey/checks.h"
#include "monkey/record.h"

struct ReachableControl;

namespace monkey {

// One erratic player on a device of its own. The seed settles the device, the save that it starts from, the
// providers' faults and every input, so the same seed replays the run.
class Monkey {
 public:
  // `options.data_dir` is an empty folder. A language, size or time that is not set is left to the seed.
  Monkey(std::uint64_t seed, AppOptions options, Tally& tally);

  // Makes at least that many inputs. Gives the first fault that it finds, with the game still at that point.
  std::optional<std::string> Run(int inputs);
  // Gets home from wherever the game is, starts a hand and makes a move; or throws DriverError.
  void ProveWayHome();

  // The data folder holds damaged files, which the game rightly logs as errors.
  void ExpectDamagedFiles() { expects_damage_ = true; }

  const Trace& LastInputs() const { return trace_; }
  Driver& Game() { return game_; }

 private:
  // monkey.cpp: single inputs, and the checks after each
  void Note(const std::string& input);
  void Tap(Vec2 point, const std::string& name = "");
  void Drag(Vec2 from, Vec2 to, const std::string& name = "");
  void Back();
  void Wait(int frames);
  void Hesitate();
  void Check();
  void CountDeeds();

  // monkey_moves.cpp: what to do next
  void Move();
  bool IsBored();
  Vec2 AnyPoint();
  float InterestIn(const std::string& control);
  std::optional<ReachableControl> AnyControl();
  void TapControl();
  void TapTwice();
  void TapAnywhere();
  void DragControl();
  void DragAnywhere();
  void HoldAndInterrupt();
  void TurnWheel();
  void TypeNumber();
  void Linger();
  void Draw();

  // monkey_hands.cpp: play with a purpose
  bool PlayWell();
  void PlayCards();
  void PlayStep(const deals::Step& step);
  void MergePair();
  void DigStone();
  void DigNearlyDone();

  // monkey_world.cpp: the device, the save, the clock and the providers
  void Begin();
  void ChooseDevice();
  void AdvanceSave();
  void Launch();
  void WaitForRecords();
  void Restart();
  void ChangeDevice();
  void Minimise();
  void MoveClock();
  void UpsetProvider();
  void EndStalls();
  void SetProvider(const std::string& key, const std::string& value);
  void Windfall();

  // monkey_quick_hands.cpp: a second input while the first one's animation runs
  using Tapped = std::optional<std::pair<Vec2, std::string>>;  // where, and the control's name
  void QuickHands();
  Tapped SetSomethingGoing();
  void SecondInput(const Tapped& first);
  void TapWayOut();

  // monkey_way_home.cpp: the proof that the player is not stuck
  void Reach(const std::string& screen, bool (*has_arrived)());
  void Leave(bool has_back_key);
  void ProveTableAnswers();

  RandomGenerator random_;
  AppOptions options_;
  std::string other_device_;  // its data folder
  Driver game_;
  Tally& tally_;
  Trace trace_;

  int inputs_ = 0;
  int longest_pause_ = 0;  // between two inputs, in frames; changes with the monkey's mood
  int empty_frames_ = 0;
  int wins_ = 0;
  WinWatch win_watch_;
  EventWatch event_watch_;
  bool travels_in_time_ = false;
  bool expects_damage_ = false;            // far enough to end the events
  std::map<std::string, int> moves_on_;    // by screen
  std::map<std::string, float> interest_;  // by the name of a control
};

}  // namespace monkey
