#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "drive/driver.h"
#include "drive/inspect.h"
#include "support/test_setting.h"

// The whole game, played through its screens with the calls of Driver and those of inspect.h. A call that
// cannot be carried out ends the test with the reason, and any missing asset fails it.
//
//   Start();
//   WaitFor("HomeLayer");
//   Tap("HomeLayer/m_pStartBtn");
class Journey : public testing::Test, public Driver {
 protected:
  static constexpr double kPatienceSeconds = 20;

  ~Journey() override;

  // Change `options`, or put files into `folder`, first.
  void Start() { Driver::Start(options); }
  void StartAtHome(const Action& prepare = nullptr) { Driver::StartAtHome(options, prepare); }
  void StartAtTable(const Action& prepare = nullptr) { Driver::StartAtTable(options, prepare); }
  void Restart(Ending ending = Ending::kQuit);

  // Until that screen or node shows, and then until it has had time to arrive.
  void WaitFor(std::string_view name);
  void WaitForGone(std::string_view name);
  void WaitUntil(const std::function<bool()>& condition, std::string_view what = "the condition",
                 double seconds = kPatienceSeconds);

  // Taps a way out of whatever lies over the home screen, as a player would, until the home screen is alone
  // and takes taps. `seen` hears of each screen on top on the way.
  void GoHome(const std::function<void(const std::string&)>& seen = nullptr);

  // Until the home screen's pop-up queue has asked for a popup, which is still on its way.
  void WaitForHomesRequest();

  // Waits for the reward screen, collects without a video, and waits until the screen has gone.
  void CollectReward();

  // Waits until that video button is ready and taps it. The video is watched or left, and its result has
  // reached the screen when these return.
  void WatchVideo(std::string_view button);
  void AbandonVideo(std::string_view button);
  // Ends with the video showing.
  void StartVideo(std::string_view button);

  // Of the first visible text at or under that node.
  std::string TextOf(std::string_view name);
  bool ShowsText(std::string_view part);
  void ExpectTextsFit();

  TempFolder folder;
  AppOptions options = RepeatableOptions(folder.Path());

 private:
  void WaitOutVideo();
};
