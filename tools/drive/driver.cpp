/*
 * Runs the game step by step and feeds it input between the steps. Start builds the App, and time
 * then passes through Step, which stops early once the game has quit. Gestures given as text are
 * first resolved to canvas points by Locate, then sent as input with steps in between so that the
 * game can react. Calls that need the App throw until Start has run.
 */
#include "drive/driver.h"

#include <fmt/core.h>

#include <cmath>

#include "app/app.h"
#include "drive/inspect.h"
#include "drive/table.h"
#include "drive/targets.h"
#include "engine/assets/template.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/quit_signals.h"
#include "engine/platform/random.h"
#include "engine/render/bitmap.h"
#include "engine/scene/input.h"
#include "frame/layers/layer_management.h"
#include "frame/layers/vh_layer.h"

namespace {

constexpr int kHoldFrames = 3;
constexpr int kDragFrames = 12;

}  // namespace

Driver::Driver() = default;

// Defined here because the header only declares App, and unique_ptr needs the complete type to
// destroy it.
Driver::~Driver() = default;

void Driver::Start(AppOptions options) {
  // Destroys the old game before the new one is built, and clears has_quit_, without which Step
  // would do nothing.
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
  // The exchange lets only the first call close the game, so quitting again does no harm.
  if (!std::exchange(has_quit_, true)) StartedApp().Close();
}

void Driver::Restart(Ending ending) {
  if (ending == Ending::kQuit) Quit();
  // options_ still holds the time and seed of the last start. Both are replaced, so the calendar
  // goes on from where it is and the new run gets a fresh seed. After kCrash the game is destroyed
  // without Close.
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

void Driver::Drag(std::string_view from, std::string_view to) {
  const Vec2 start = Locate(from);
  // GripAt gives the offset of the start point from the card's centre. Adding it brings the
  // centre, not the finger, to the target: a card gripped at (0, 30) from its centre is let go at
  // the target plus (0, 30).
  Drag(start, Locate(to) + GripAt(start));
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Input::Inst().Press(from);
  Step(kHoldFrames);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    // Counting from 1 to kDragFrames makes the last move land exactly on `to` before the release.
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

void Driver::CloseInterstitial() {
  if (IsShowing("InterstitialSheet")) Back();
}

void Driver::Pause() { Application::Inst().NotifyPause(true); }

void Driver::Resume() { Application::Inst().NotifyPause(false); }

void Driver::Open(ELayerName name) {
  LayerManagement& layers = LayerManagement::Instance();
  const auto finish_loading = [&] {
    while (layers.IsOpening() && !has_quit_) Step();
  };
  finish_loading();
  if (!layers.IsAddLayer(name)) throw DriverError(fmt::format("{} is open already", NameOf(name)));
  if (!HasTemplate(TemplatePathOf(name))) throw DriverError(fmt::format("{} has no template", NameOf(name)));
  if (name == ELayerName::LogoLayer || name == ELayerName::TextTipsLayer) {
    throw DriverError(fmt::format("{} is not a screen layer", NameOf(name)));
  }
  layers.ShowLayer(name);
  finish_loading();
  Wait(VHLayer::kShowSeconds + 0.15);
}

Bitmap Driver::Picture() { return StartedApp().GetEngine().Picture(); }

void Driver::Shot(const std::string& file) {
  if (!Picture().SavePng(file)) throw DriverError("cannot write " + file);
}

Engine& Driver::GetEngine() const { return StartedApp().GetEngine(); }

App& Driver::StartedApp() const {
  if (!app_) throw DriverError("the game has not been started");
  return *app_;
}
