// What the monkey does next.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "drive/targets.h"
#include "engine/render/draw_list.h"
#include "engine/scene/hit_test.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "monkey/checks.h"
#include "monkey/monkey.h"

namespace monkey {
namespace {

constexpr float kPurpose = 0.15f;  // the share of moves that play well, where there is something to play
constexpr int kLongestLinger = 6 * kStepsPerSecond;
// Multipliers, drawn with even odds. The first is also the fixed interest in kEverPresent, so the
// order matters.
constexpr float kTastes[] = {0.2f, 1, 1, 3};
constexpr float kInterestInLeaving = 0.5f;
constexpr float kInterestInEvents = 8;
constexpr std::string_view kEventButtons[] = {"Challenge", "Vayren", "Turntable",
                                              "Dig",       "Pinata", "Cinderella"};
constexpr std::string_view kPlayScreens[] = {"HomeLayer", "GameLayer", "Activity", "Guide"};
constexpr int kAttentionSpan = 40;  // moves on any other screen
constexpr std::string_view kEverPresent[] = {"LearnMore", "m_pTestButton"};
constexpr const char* kTypedTexts[] = {"1", "7", "40", "-3", "99999", "2147483647", "x", "Ж"};

// Draws a point on the sum of the weights and subtracts them in turn until it falls below zero.
// With {1, 3} and a draw of 0.5 the point is 2, then 1, so index 1 wins. The last entry takes
// whatever is left, so rounding cannot run past the end. An empty list gives 0, which indexes
// nothing, so callers must rule that out.
int PickByWeight(RandomGenerator& random, const std::vector<float>& weights) {
  float left = 0;
  for (const float weight : weights) left += weight;
  left *= random.Value();
  int index = 0;
  while (index + 1 < std::ssize(weights) && (left -= weights[index]) >= 0) ++index;
  return index;
}

}  // namespace

void Monkey::Move() {
  // The weights are relative and add up to 1061.5, so TapControl gets about 57 in 100 of these
  // draws and ChangeDevice about 1 in 2100.
  static constexpr std::pair<void (Monkey::*)(), float> kMoves[] = {
      {&Monkey::TapControl, 600},      {&Monkey::TapTwice, 50},      {&Monkey::TapAnywhere, 70},
      {&Monkey::DragControl, 60},      {&Monkey::DragAnywhere, 40},  {&Monkey::Back, 20},
      {&Monkey::HoldAndInterrupt, 20}, {&Monkey::TurnWheel, 10},     {&Monkey::TypeNumber, 5},
      {&Monkey::Linger, 12},           {&Monkey::Draw, 5},           {&Monkey::Minimise, 10},
      {&Monkey::MoveClock, 6},         {&Monkey::UpsetProvider, 10}, {&Monkey::Restart, 3},
      {&Monkey::ChangeDevice, 0.5f},   {&Monkey::Windfall, 20},      {&Monkey::QuickHands, 120},
  };
  if (IsBored()) {
    Leave(/*has_back_key=*/false);
  } else if (!random_.Chance(kPurpose) || !PlayWell()) {
    // Also reached when PlayWell was tried but found nothing to play on this screen.
    std::vector<float> weights;
    for (const auto& [move, weight] : kMoves) weights.push_back(weight);
    (this->*kMoves[PickByWeight(random_, weights)].first)();
  }
  Hesitate();
}

// Pages with many controls and one way out would take up most of a run.
bool Monkey::IsBored() {
  const std::string screen = TopScreen();
  // The count is for the whole run, not for one visit: from the 41st move on a screen, about three
  // moves in ten try to leave it.
  return !HasAnyOf(screen, kPlayScreens) && ++moves_on_[screen] > kAttentionSpan && random_.Chance(0.3f);
}

Vec2 Monkey::AnyPoint() {
  const Vec2 half = Scene::Inst().CanvasSize() / 2;
  // Canvas coordinates have their origin in the middle. Braces evaluate left to right, so x is
  // drawn before y on every replay of a seed.
  return {random_.Range(-half.x, half.x), random_.Range(-half.y, half.y)};
}

// Each monkey has tastes of its own, and so gets deep into what another only passes.
float Monkey::InterestIn(const std::string& control) {
  const auto [interest, is_new] = interest_.try_emplace(control, 1);
  if (!is_new) return interest->second;
  if (IsWayOut(control)) return interest->second = kInterestInLeaving;
  if (HasAnyOf(control, kEverPresent)) return interest->second = kTastes[0];
  if (HasAnyOf(control, kEventButtons) && control.starts_with("HomeLayer"))
    interest->second = kInterestInEvents;
  // The result stays in the map, so a control's taste is drawn once a run. An event button on the
  // home screen ends at 1.6, 8 or 24.
  return interest->second *= random_.Pick(kTastes);
}

// Controls of one name, such as the cards, count for little more than one.
std::optional<ReachableControl> Monkey::AnyControl() {
  const std::vector<ReachableControl> controls = ReachableControls();
  if (controls.empty()) return std::nullopt;
  std::vector<std::string> names;
  for (const ReachableControl& control : controls) names.push_back(NameOf(*control.node));
  std::vector<float> weights;
  for (const std::string& name : names) {
    // Sixteen cards of one name get a quarter of their interest each, so together they weigh as
    // much as four single controls.
    weights.push_back(InterestIn(name) / std::sqrt(static_cast<float>(std::ranges::count(names, name))));
  }
  return controls[PickByWeight(random_, weights)];
}

void Monkey::TapControl() {
  const auto control = AnyControl();
  if (!control) return Wait(kStepsPerSecond / 4);
  Tap(control->point, NameOf(*control->node));
}

// Two clicks within one step, as a window reports them after a late frame.
void Monkey::TapTwice() {
  const auto first = AnyControl();
  if (!first) return;
  // Both picks are made before the first press. The second cannot come up empty, as the first
  // found a control and nothing has happened since.
  for (const ReachableControl& control : {*first, random_.Chance(0.5f) ? *first : *AnyControl()}) {
    Note("tap within the frame " + NameOf(*control.node));
    Input::Inst().Press(control.point);
    Input::Inst().Release(control.point);
  }
  Wait(1);
}

void Monkey::TapAnywhere() { Tap(AnyPoint()); }

void Monkey::DragControl() {
  if (const auto from = AnyControl()) Drag(from->point, AnyControl()->point, NameOf(*from->node));
}

void Monkey::DragAnywhere() {
  // Drawn in a statement of its own, since C++ leaves the order of arguments open and a seed must
  // replay the same drag.
  const Vec2 from = AnyPoint();
  Drag(from, AnyPoint());
}

// Something else happens while a finger is down.
void Monkey::HoldAndInterrupt() {
  static constexpr void (Monkey::*kInterruptions[])() = {&Monkey::Back, &Monkey::Back, &Monkey::Minimise,
                                                         &Monkey::MoveClock, &Monkey::Linger};
  const auto control = AnyControl();
  if (!control) return;
  const bool drags = random_.Chance(0.5f);
  const Vec2 end = drags ? AnyPoint() : control->point;
  Note((drags ? "hold and move " : "hold ") + NameOf(*control->node));
  Input::Inst().Press(control->point);
  Wait(1);
  Input::Inst().Move(end);
  Wait(1);
  (this->*random_.Pick(kInterruptions))();
  Hesitate();
  Note("release");
  // The interruption may have closed the screen or relaunched the game, so the release uses the
  // kept point and not the control.
  Input::Inst().Release(end);
  Wait(1);
}

void Monkey::TurnWheel() {
  const int notches = random_.Range(-12, 13);
  Note(fmt::format("wheel {}", notches));
  Input::Inst().Wheel(AnyPoint(), static_cast<float>(notches));
  Wait(1);
}

void Monkey::TypeNumber() {
  const std::string text = random_.Pick(kTypedTexts);
  Note("type " + text);
  game_.Type(text);
}

void Monkey::Linger() { Wait(random_.Range(1, kLongestLinger)); }

// Nothing is drawn unless asked for, and drawing has faults of its own.
void Monkey::Draw() {
  // The list is thrown away after the checks. No input is noted, so this move does not count
  // towards Run's limit.
  DrawList list;
  list.SetView(Scene::Inst().CanvasSize(), 1);
  Scene::Inst().Draw(list);
  CheckTexts();
}

}  // namespace monkey
