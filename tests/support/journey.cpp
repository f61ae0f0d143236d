/*
 * Plays the whole game by stepping frames until something shows, goes, or runs out of patience.
 * The waits come down to WaitUntil, which counts game frames and throws a DriverError that names
 * what was awaited. The video and reward calls are fixed sequences of such waits and taps, while
 * GoHome looks at the screen afresh in each round. Assets are checked before each stop or restart.
 */
#include "support/journey.h"

#include <fmt/core.h>

#include <algorithm>

#include "drive/targets.h"
#include "engine/scene/hit_test.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "frame/layers/layer_management.h"
#include "frame/layers/scene_roots.h"
#include "home/screen/home_layer.h"
#include "monkey/checks.h"

namespace {

constexpr double kArrivalSeconds = 0.6;

}  // namespace

Journey::~Journey() {
  ExpectNoMissingAssets();
  Stop();
}

void Journey::Restart(Ending ending) {
  ExpectNoMissingAssets();
  Driver::Restart(ending);
}

void Journey::WaitFor(std::string_view name) {
  WaitUntil([name] { return IsShowing(name); }, name);
  Wait(kArrivalSeconds);
}

void Journey::WaitForGone(std::string_view name) {
  WaitUntil([name] { return !IsShowing(name); }, fmt::format("{} to go", name));
}

void Journey::WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds) {
  // The condition is tested before the first step, so one that already holds costs no frame. The
  // limit is in game time: 20 seconds allow 20 * kStepsPerSecond steps, however long they really
  // take.
  for (int frames = 0; !condition(); ++frames) {
    if (frames >= seconds * kStepsPerSecond) throw DriverError(fmt::format("waited in vain for {}", what));
    Step();
  }
}

void Journey::WaitForHomesRequest() {
  WaitUntil(
      [] {
        const HomeLayer* home = CommonUIRoot().GetInChildren<HomeLayer>();
        return home && !home->m_bIsDismiss && LayerManagement::Instance().IsOpening();
      },
      "the home screen's request");
}

void Journey::GoHome(const std::function<void(const std::string&)>& seen) {
  constexpr int kPatience = 60;
  constexpr int kLastResort = 20;  // a screen opened out of its context may have nothing to show
  constexpr int kWaitsForAWayOut = 4;
  const auto is_home = [] {
    // The list must be exactly this one layer before the right side runs, so the HomeLayer pointer
    // is not followed while another screen is open.
    return OpenLayers() == std::vector<std::string>{"HomeLayer"} &&
           !CommonUIRoot().GetInChildren<HomeLayer>()->m_bIsLuck;
  };
  for (int tries = 0, waits = 0; !is_home(); ++tries) {
    const std::string top = monkey::TopScreen();
    if (tries == kPatience) throw DriverError("cannot get home from " + top);
    if (seen) seen(top);
    CloseInterstitial();
    std::vector<ReachableControl> exits = ReachableControls();
    std::erase_if(exits, [](const ReachableControl& exit) { return !monkey::IsWayOut(exit.node->Name()); });
    // Rounds 0 to 20 use only what a player could do. From round 21 on the top layer is dismissed
    // directly if it can be found, and round 60 gives up.
    if (tries > kLastResort && LayerNamed(top)) {
      LayerManagement::Instance().DismissLayer(*LayerNamed(top));
    } else if (!exits.empty()) {
      Tap(exits.back().point);
    } else if (OpenLayers().size() > 1 && ++waits % kWaitsForAWayOut == 0) {
      // `waits` grows only in rounds with no exit in reach and more than one layer open, so Back
      // comes on the 4th, 8th, 12th such round. The rounds between just let a second pass.
      Back();
    }
    Wait(1);
  }
}

void Journey::CollectReward() {
  WaitFor("CommonRewardLayer");
  const bool has_button = IsShowing("CommonRewardLayer/m_pGetBtn");
  Tap(has_button ? "CommonRewardLayer/m_pGetBtn" : "CommonRewardLayer/m_pMaskBtn");
  CloseInterstitial();
  WaitForGone("CommonRewardLayer");
}

void Journey::StartVideo(std::string_view button) {
  WaitFor(button);
  Tap(button);
  WaitFor("VideoSheet");
}

void Journey::WaitOutVideo() {
  // This also holds when no such node has appeared yet, so it must come after StartVideo, which
  // waits for the sheet.
  WaitUntil([] { return FindNodes("Watching").empty(); }, "the video's result");
}

void Journey::WatchVideo(std::string_view button) {
  StartVideo(button);
  WaitOutVideo();
}

void Journey::AbandonVideo(std::string_view button) {
  StartVideo(button);
  Tap("VideoSheet/Close");
  WaitOutVideo();
}

std::string Journey::TextOf(std::string_view name) {
  for (const Node* node : FindNodes(name)) {
    for (const Text* text : node->AllInChildren<Text>()) {
      if (text->GetNode().IsVisible()) return text->GetText();
    }
  }
  throw DriverError(fmt::format("{} shows no text", name));
}

bool Journey::ShowsText(std::string_view part) {
  return std::ranges::any_of(ShownTexts(),
                             [part](const ShownText& shown) { return shown.text.find(part) != part.npos; });
}

void Journey::ExpectTextsFit() {
  for (const ShownText& shown : ShownTexts()) {
    // An EXPECT does not end the test, so one call reports all the texts that overflow.
    EXPECT_FALSE(shown.overflow) << shown.name << " does not fit: " << shown.text;
  }
}
