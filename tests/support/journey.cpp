#include "support/journey.h"

#include <fmt/core.h>

#include <algorithm>

#include "drive/targets.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"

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
  for (int frames = 0; !condition(); ++frames) {
    if (frames >= seconds * kStepsPerSecond) throw DriverError(fmt::format("waited in vain for {}", what));
    Step();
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
    EXPECT_FALSE(shown.overflow) << shown.name << " does not fit: " << shown.text;
  }
}
