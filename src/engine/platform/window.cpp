/*
 * Opens the desktop window and runs the loop that drives the game. Video brings SDL up and sits
 * first among the members, so SDL runs before the desktop is measured and shuts down after the
 * presenter and the window are gone. Run passes events on, steps the engine as the clock demands
 * and draws at the target rate when the scene has changed. Draw lets the scene fill the
 * presenter's list and then has it shown.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/assets/asset_folder.h"
#include "engine/assets/asset_store.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/quit_signals.h"
#include "engine/platform/startup_error.h"
#include "engine/platform/step_pacer.h"
#include "engine/platform/window_events.h"
#include "engine/render/presenter.h"
#include "engine/scene/scene.h"
#include "engine/text/font.h"

namespace {

constexpr float kShareOfDesktopHeight = 0.9f;
constexpr Vec2 kSmallestSize{192, 320};
constexpr int kPausedWaitMilliseconds = 200;

using Seconds = std::chrono::duration<double>;

double SteadySeconds() { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// Left to itself, SDL falls back to a driver that shows nothing.
void ChooseVideoDriver() {
  if (IsSet("SDL_VIDEODRIVER")) return;
  const bool x11 = IsSet("DISPLAY"), wayland = IsSet("WAYLAND_DISPLAY");
  if (!x11 && !wayland) throw StartupError("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  // With both displays present SDL tries them in the order listed, so Wayland is used only when
  // X11 fails.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, !wayland ? "x11" : x11 ? "x11,wayland" : "wayland");
}

Vec2 SizeThatFitsDesktop() {
  float height = kMinCanvasHeight;
  // When the bounds can't be read, height stays kMinCanvasHeight, which is also the upper limit.
  // With 1000 usable units and a limit above 900, height is 900, a fifth is 180 and the window
  // opens at 540 by 900.
  if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
    height = std::clamp(static_cast<float>(desktop.h) * kShareOfDesktopHeight, kSmallestSize.y, height);
  }
  // Whole multiples of the canvas's 3 by 5 leave no sliver of letterbox.
  const int fifth = static_cast<int>(height) / 5;
  return {3 * fifth, 5 * fifth};
}

}  // namespace

Window::Video::Video() {
  ChooseVideoDriver();
  // Hints must be set before SDL_Init. Without this one SDL would catch SIGINT and SIGTERM itself,
  // while Run watches for them through QuitSignalArrived.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw StartupError(std::string("no display: ") + SDL_GetError());
  PreloadFonts();  // No earlier: SDL_Init may fork, which is unsafe beside a busy thread.
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(const std::string& title, std::optional<Vec2> size)
    : size_(size.value_or(SizeThatFitsDesktop())) {
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(size_.x), static_cast<int>(size_.y),
                                        SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw StartupError(std::string("cannot open the window: ") + SDL_GetError());
  // Owned from here on, so the window is still destroyed if the Presenter below throws.
  window_.reset(window, SDL_DestroyWindow);
  SDL_SetWindowMinimumSize(window, static_cast<int>(kSmallestSize.x), static_cast<int>(kSmallestSize.y));
  presenter_ = std::make_unique<Presenter>(window, CanvasSizeFor(size_));
}

// Defaulted here because unique_ptr needs the complete Presenter, which the header only declares.
Window::~Window() = default;

void Window::SetIcon(std::string_view asset_file) {
  if (SDL_Surface* icon = IMG_Load(AssetFile(asset_file).c_str())) {
    // SDL keeps its own copy, so the surface can be freed at once. An icon that can't be loaded is
    // skipped.
    SDL_SetWindowIcon(window_.get(), icon);
    SDL_FreeSurface(icon);
  }
}

void Window::Run(Engine& engine) {
  SDL_ShowWindow(window_.get());

  Application& application = Application::Inst();
  StepPacer pacer(SteadySeconds());
  int steps_not_shown = 0;
  while (!application.IsQuitRequested() && !QuitSignalArrived()) {
    for (SDL_Event event; SDL_PollEvent(&event);) HandleWindowEvent(event, *presenter_);
    if (application.IsPaused()) {
      // The null pointer leaves the event queued for the poll at the top of the loop. The timeout
      // lets a quit signal be noticed even when no event comes.
      SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
      continue;
    }
    for (int due = pacer.TakeDueSteps(SteadySeconds()); due > 0 && !application.IsQuitRequested(); --due) {
      engine.Step();
      // Capped at one second's worth, which already satisfies the test below for a target rate of
      // 1 or more.
      steps_not_shown = std::min(steps_not_shown + 1, kStepsPerSecond);
    }
    if (Scene::HasChanged() && steps_not_shown * application.target_frame_rate >= kStepsPerSecond) {
      Draw();
      steps_not_shown = 0;
    }
    std::this_thread::sleep_for(Seconds(pacer.NextStepAt() - SteadySeconds()));
  }
}

void Window::ConnectDevices() {
  Device& device = Device::Inst();
  device.Detect();
  if (SDL_RendererInfo info; SDL_GetRendererInfo(presenter_->Renderer(), &info) == 0) {
    device.graphics_interface = info.name;
  }
  AssetStore::Inst().UseWorker();
  Audio::Inst().OpenDevice();
}

void Window::Draw() {
  Scene::Inst().Draw(presenter_->Begin());
  presenter_->Show();
}
