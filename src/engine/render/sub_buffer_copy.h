#pragma once

#include <SDL_rect.h>

#include <memory>
#include <span>

struct SDL_Renderer;
struct SDL_Window;

// Shows a part of the frame being drawn, without swapping buffers: what is drawn then stays for the next
// frame, which need only draw what changed. Made only for a software rasteriser on X11, which pays for every
// pixel on the processor; with a graphics card, whole frames are cheap and the usual swap is kept.
class SubBufferCopy {
 public:
  // Null where the renderer cannot do it.
  static std::unique_ptr<SubBufferCopy> For(SDL_Window* window, SDL_Renderer* renderer);

  // Draws what the renderer holds, and shows those parts of it, in pixels from the output's top left. False,
  // with nothing shown, when the window has changed its size and the renderer has not heard of it yet.
  bool Show(std::span<const SDL_Rect> parts) const;

 private:
  using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
  using Query = int (*)(void* display, unsigned long drawable, int attribute, unsigned* value);

  SubBufferCopy(SDL_Renderer* renderer, void* display, unsigned long drawable, Copy copy, Query query)
      : renderer_(renderer), display_(display), drawable_(drawable), copy_(copy), query_(query) {}

  SDL_Renderer* renderer_;
  void* display_;
  unsigned long drawable_;
  Copy copy_;
  Query query_;
};
