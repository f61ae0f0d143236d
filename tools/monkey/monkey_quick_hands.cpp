// Quick hands: a second input that lands while the first one's animation still runs.

#include <fmt/core.h>

#include "drive/inspect.h"
#include "drive/table.h"
#include "drive/targets.h"
#include "engine/core/step.h"
#include "engine/scene/hit_test.h"
#include "engine/scene/node.h"
#include "events/dig/activity_treasure_dig_mananger.h"
#include "game/rules/game_data.h"
#include "game/screens/game_layer.h"
#include "game/table/card_layer.h"
#include "monkey/checks.h"
#include "monkey/monkey.h"

namespace monkey {
namespace {

constexpr int kSlowestSecondInput = 3 * kStepsPerSecond / 2;  // in frames, so in steps of a frame
constexpr int kLongestRally = 3;                              // second inputs after one first input
constexpr float kPurposefulStart = 0.4f;  // the share of first inputs that play well: a card, a stone, a pair

// What was under way, by the flags that the game itself keeps, or by the tweens that run.
std::string UnderWay(int tweens_before) {
  const std::string screen = TopScreen();
  if (screen == "GameLayer" && GameLayer::Current()) {
    const GameData& hand = CurrentHand();
    if (hand.m_eGameState == DataConstant::kGameStateType_Win) return "during the celebration";
    if (hand.m_bAutoWin) return "during the automatic finish";
    if (hand.m_bUsePropMagicStick) return "during the wand's moves";
    if (!CurrentTable().IsAtRest()) return "during card flights";
  }
  const ActivityTreasureDigMananger* dig = ActivityTreasureDigMananger::IfAlive();
  if (screen == "ActivityTreasureDiggingLayer" && dig && dig->GetIsClickChessItem()) {
    return "while the dig takes no stone, as one cracks or a level ends";
  }
  if (CountLive().tweens > tweens_before)
    return "while more tweens run on " + screen + " than at the first input";
  return "";
}

}  // namespace

void Monkey::QuickHands() {
  const int tweens = CountLive().tweens;
  const Tapped first = SetSomethingGoing();
  for (int rally = random_.Range(1, kLongestRally + 1); rally > 0 && !game_.HasQuit(); --rally) {
    Wait(random_.Range(0, kSlowestSecondInput + 1));
    const std::string under_way = UnderWay(tweens);
    if (!under_way.empty()) ++tally_.deeds["second inputs " + under_way];
    SecondInput(first);
  }
}

// A tap on a control or a move with a purpose; gives the tapped control, if there was one.
Monkey::Tapped Monkey::SetSomethingGoing() {
  if (random_.Chance(kPurposefulStart) && PlayWell()) return std::nullopt;
  const auto control = AnyControl();
  if (!control) return std::nullopt;
  const std::string name = NameOf(*control->node);
  Tap(control->point, name);
  return std::pair(control->point, name);
}

void Monkey::SecondInput(const Tapped& first) {
  switch (random_.Range(0, 7)) {
    case 0: return Back();
    case 1: return TapWayOut();
    case 2:
      if (first) return Tap(first->first, first->second + " again");
      [[fallthrough]];
    case 3: return TapControl();
    case 4:
      if (PlayWell()) return;
      return TapControl();
    case 5: return Minimise();
    default: return Restart();
  }
}

// The close button, or whatever else leaves the screen on top.
void Monkey::TapWayOut() {
  const std::vector<ReachableControl> exits = WaysOut(TopScreen());
  if (exits.empty()) return Back();
  const ReachableControl& exit = random_.Pick(exits);
  Tap(exit.point, NameOf(*exit.node));
}

}  // namespace monkey
