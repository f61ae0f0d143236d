#include "drive/driver.h"

#include <cmath>

#include "app/app.h"
#include "drive/targets.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/quit_signals.h"
#include "engine/platform/random.h"
#include "engine/render/bitmap.h"
#include "engine/scene/input.h"

namespace {

constexpr int kHoldFrames = 3;
constexpr int kDragFrames = 12;

}  // namespace

Driver::Driver() = default;

Driver::~Driver() = default;

void Driver::Start(AppOptions options) {
  Stop();
  if (!options.now) options.now = DateTime::Now();
  options_ = std::move(options);
  app_ = std::make_unique<App>(options_);
  app_->Launch();
  Step();
}

void Driver::Stop() {
  app_.reset();
  has_quit_ = false;
}

void Driver::Quit() {
  if (!std::exchange(has_quit_, true)) StartedApp().Close();
}

void Driver::Restart(Ending ending) {
  if (ending == Ending::kQuit) Quit();
  AppOptions options = options_;
  options.now = DateTime::Now();
  options.seed = Random::Inst().NextBits();
  Start(std::move(options));
}

void Driver::Step(int frames) {
  for (; frames > 0 && !has_quit_; --frames) {
    StartedApp().GetEngine().Step();
    if (Application::Inst().IsQuitRequested() || QuitSignalArrived()) Quit();
  }
}

void Driver::Wait(double seconds) { Step(static_cast<int>(std::lround(seconds * kStepsPerSecond))); }

void Driver::Skip(double seconds) { Clock::Inst().Skip(TimeSpan::FromSeconds(seconds)); }

void Driver::Tap(std::string_view target) { Tap(Locate(target)); }

void Driver::Tap(Vec2 point) {
  Input::Inst().Press(point);
  Step(kHoldFrames);
  Input::Inst().Release(point);
  Step();
}

void Driver::Drag(std::string_view from, std::string_view to) { Drag(Locate(from), Locate(to)); }

void Driver::Drag(Vec2 from, Vec2 to) {
  Input::Inst().Press(from);
  Step(kHoldFrames);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    Input::Inst().Move(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    Step();
  }
  Input::Inst().Release(to);
  Step();
}

void Driver::Back() {
  Input::Inst().Back();
  Step();
}

void Driver::Type(std::string text) {
  Input::Inst().Type(std::move(text));
  Step();
}

void Driver::Pause() { Application::Inst().NotifyPause(true); }

void Driver::Resume() { Application::Inst().NotifyPause(false); }

Bitmap Driver::Picture() { return StartedApp().GetEngine().Picture(); }

void Driver::Shot(const std::string& file) {
  if (!Picture().SavePng(file)) throw DriverError("cannot write " + file);
}

App& Driver::StartedApp() const {
  if (!app_) throw DriverError("the game has not been started");
  return *app_;
}
