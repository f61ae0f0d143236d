#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/core/singleton.h"
#include "engine/core/step.h"

// The running program, as the system sees it.
class Application : public Singleton<Application> {
 public:
  // Asks to end the program after this step.
  void Quit() { quit_requested_ = true; }
  bool IsQuitRequested() const { return quit_requested_; }
  bool IsPaused() const { return paused_; }

  // The system's notices. Each reaches the listeners once, however often it is given.
  void NotifyPause(bool paused);
  void NotifyQuitting();

  Signal<bool> on_pause;  // true on pause, false on resume
  Signal<> on_finishing;  // comes just before the next: time to settle what should still be saved
  Signal<> on_quitting;   // the last chance to save, whoever ends the program

  std::string version;
  std::string package_id;
  bool is_dev = false;                      // developer buttons are shown
  int target_frame_rate = kStepsPerSecond;  // pictures a second, at most; logic keeps its own pace

 private:
  bool paused_ = false;
  bool quit_requested_ = false;
  bool quitting_ = false;
};
