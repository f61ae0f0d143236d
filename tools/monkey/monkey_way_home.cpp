// The proof that the player is not stuck: from wherever the monkey is, a sensible player gets home, starts a
// hand and makes a move.

#include "drive/inspect.h"
#include "drive/table.h"
#include "drive/targets.h"
#include "engine/core/step.h"
#include "engine/scene/hit_test.h"
#include "engine/scene/node.h"
#include "frame/layers/layer_management.h"
#include "frame/layers/scene_roots.h"
#include "game/screens/game_layer.h"
#include "game/table/card_layer.h"
#include "home/screen/home_layer.h"
#include "monkey/checks.h"
#include "monkey/monkey.h"

namespace monkey {
namespace {

constexpr int kPatience = 240;        // tries
constexpr int kStallPatience = 80;    // after which a provider that has stalled answers at last
constexpr int kBackKeyPatience = 20;  // tries, after which it only taps its way out
constexpr int kFramesBetweenTries = 20;
constexpr int kFlyInFrames = 3 * kStepsPerSecond;  // the home screen may be alone before its coins land

bool IsAlone(const char* screen) {
  return OpenLayers() == std::vector<std::string>{screen} && !LayerManagement::Instance().IsOpening();
}

bool IsAtHome() { return IsAlone("HomeLayer") && !CommonUIRoot().GetInChildren<HomeLayer>()->m_bIsLuck; }

bool IsAtTable() {
  if (!IsAlone("GameLayer") || !GameLayer::Current()) return false;
  const GameData& hand = CurrentHand();
  return !hand.m_bIsLock && !hand.m_bAutoWin && !hand.m_bUsePropMagicStick && CurrentTable().IsAtRest();
}

}  // namespace

void Monkey::ProveWayHome() {
  trace_.Add("the way home\n");
  Reach("HomeLayer", IsAtHome);
  for (int frames = 0; frames < kFlyInFrames && !CounterShowsAllGold(); ++frames) Wait(1);
  CheckHomeAtRest();
  Reach("GameLayer", IsAtTable);
  CheckTableAtRest();
  ProveTableAnswers();
  ++tally_.deeds["ways home and into a hand"];
  if (random_.Chance(0.7f)) Reach("HomeLayer", IsAtHome);
}

void Monkey::Reach(const std::string& screen, bool (*has_arrived)()) {
  // A touch screen may have no back key.
  const bool has_back_key = random_.Chance(0.5f);
  for (int tries = 0; !has_arrived(); ++tries) {
    if (tries == kPatience) throw DriverError("no way from " + TopScreen() + " to " + screen);
    if (tries == kStallPatience) EndStalls();
    if (IsAtHome()) {
      Tap(Locate("HomeLayer/m_pStartBtn"), "to start a hand");
    } else if (TopScreen() != screen) {
      Leave(has_back_key && tries < kBackKeyPatience);
    }
    Wait(kFramesBetweenTries);
  }
}

void Monkey::Leave(bool has_back_key) {
  const std::string screen = TopScreen();
  if (screen == "HomeLayer" || screen == "LogoLayer") return;  // these go on by themselves
  const std::vector<ReachableControl> exits = WaysOut(screen);
  if (has_back_key && screen != "MenuItemLayer" && random_.Chance(0.5f)) {
    Back();
  } else if (!exits.empty() && random_.Chance(0.9f)) {
    const ReachableControl& exit = random_.Pick(exits);
    Tap(exit.point, NameOf(*exit.node));
  } else if (screen == "GameLayer") {
    TapAnywhere();  // brings the bar back, or ends the celebration
  } else if (!PlayWell()) {
    TapControl();  // a tutorial, or a question that must be answered
  }
}

void Monkey::ProveTableAnswers() {
  const GameData& hand = CurrentHand();
  if (!hand.Top(piles::kStock)) return;
  const int moves = hand.m_nMoveNum;
  Tap(Locate("pile:" + std::to_string(piles::kStock)), "the stock");
  if (IsAlone("GameLayer") && CurrentHand().m_nMoveNum == moves)
    throw DriverError("the stock does not answer");
}

}  // namespace monkey
