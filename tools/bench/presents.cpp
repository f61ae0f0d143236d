#include "bench/presents.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <utility>

namespace {

long presents = 0;
int report_fd = -1;

// A first frame that is all black is the window's, not yet the program's: look at its middle.
bool ShowsSomething(SDL_Renderer* renderer) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  const SDL_Rect middle{width / 2, height / 2, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(renderer, &middle, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
  return (pixel & 0xffffff) != 0;
}

// `shows` tells whether the frame shown showed anything.
void Count(bool shows) {
  ++presents;
  if (!shows) return;
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  const std::string line = fmt::format("frame {}\n", std::chrono::nanoseconds(now).count());
  // Once only, whether or not anyone still listens.
  if (write(std::exchange(report_fd, -1), line.data(), line.size()) < 0) return;
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

long PresentCount() { return presents; }

void ReportFirstPresentTo(int fd) { report_fd = fd; }

// These stand in for SDL's own, which they call.
extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto present = Next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  const bool shows = report_fd >= 0 && ShowsSomething(renderer);  // before the buffers turn
  present(renderer);
  Count(shows);
}

extern "C" int SDL_RenderFlush(SDL_Renderer* renderer) {
  static const auto flush = Next<int (*)(SDL_Renderer*)>("SDL_RenderFlush");
  const int result = flush(renderer);
  Count(report_fd >= 0 && ShowsSomething(renderer));
  return result;
}
