/*
 * Plays the game with random inputs and checks its state as it goes, until a fault is thrown or
 * enough inputs are made. Run alternates stretches of Move with a proof that the way home is open,
 * and turns a thrown fault into its return value. Tap, Drag and Back note the input before they
 * act and call Check after, so the trace already holds the input that brought a fault.
 */
#include "monkey/monkey.h"

#include <fmt/core.h>

#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "frame/player/user_data.h"
#include "monkey/checks.h"

namespace monkey {
namespace {

constexpr int kInputsBetweenProofs = 300;
constexpr int kLongestPauses[] = {2, 6, 6, 20, 40};  // frames, a mood each
constexpr float kMoodSwing = 0.05f;
constexpr int kMostEmptyFrames = 10;  // a screen takes a frame or two to load

std::string Target(Vec2 point) { return fmt::format("{:.0f},{:.0f}", point.x, point.y); }

}  // namespace

Monkey::Monkey(std::uint64_t seed, AppOptions options, Tally& tally)
    : random_(seed), options_(std::move(options)), tally_(tally) {}

std::optional<std::string> Monkey::Run(int inputs) try {
  Begin();
  while (inputs_ < inputs) {
    const LogCapture log;
    // A stretch is 1 to 599 inputs, 300 on average. One move may make several inputs or none, so
    // the total can pass the limit.
    const int next_proof = std::min(inputs, inputs_ + random_.Range(1, 2 * kInputsBetweenProofs));
    while (inputs_ < next_proof) {
      Move();
      CheckLog(log, expects_damage_);
    }
    ProveWayHome();
    CheckLog(log, expects_damage_);
  }
  tally_.frames += Scene::Inst().Frame();
  for (const std::string& device : {options_.data_dir, other_device_}) tally_.CountEvents(device);
  return std::nullopt;
} catch (const std::exception& fault) {
  return fault.what();
}

void Monkey::Note(const std::string& input) {
  const std::string screen = TopScreen();
  ++tally_.inputs;
  ++tally_.screens[screen];
  trace_.Add(fmt::format("{:>6}  {:<28} {}\n", ++inputs_, screen, input));
}

void Monkey::Tap(Vec2 point, const std::string& name) {
  Note(fmt::format("tap {} {}", Target(point), name));
  if (name.ends_with("/Buy")) ++tally_.deeds["purchases confirmed on the store's sheet"];
  game_.Tap(point);
  Check();
}

void Monkey::Drag(Vec2 from, Vec2 to, const std::string& name) {
  Note(fmt::format("drag {} {} {}", Target(from), Target(to), name));
  game_.Drag(from, to);
  Check();
}

void Monkey::Back() {
  Note("back");
  game_.Back();
  Check();
}

void Monkey::Wait(int frames) {
  if (frames > 0) trace_.Add(fmt::format("{:>37}{} frames\n", "", frames));
  for (; frames > 0 && !game_.HasQuit(); --frames) {
    game_.Step();
    // The count carries over between calls, so short waits add up; the eleventh empty frame in a
    // row throws.
    empty_frames_ = HasMainScreen() ? 0 : empty_frames_ + 1;
    if (empty_frames_ > kMostEmptyFrames) throw DriverError("the screen is empty");
  }
  // Reached with zero frames too, so Hesitate also checks after moves that make no check
  // themselves, such as TypeNumber.
  Check();
}

void Monkey::Hesitate() {
  if (longest_pause_ == 0 || random_.Chance(kMoodSwing)) longest_pause_ = random_.Pick(kLongestPauses);
  Wait(random_.Range(0, longest_pause_ + 1));
}

void Monkey::Check() {
  CheckNothingIsMissing();
  CheckTable();
  CheckPurse();
  win_watch_.Check();
  event_watch_.Check();
  CountDeeds();
  if (!game_.HasQuit()) return;
  ++tally_.deeds["quits by the dialog"];
  Launch();
}

void Monkey::CountDeeds() {
  const int wins = UserData::Instance().GetAllWinNum();
  // Only a rise of exactly one counts: 4 to 5 does, while a fall from 14 to 10 after a crash just
  // moves the baseline.
  if (std::exchange(wins_, wins) == wins - 1) ++tally_.deeds["hands won"];
}

}  // namespace monkey
