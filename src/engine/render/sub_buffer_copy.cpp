/*
 * Copies changed rectangles of the back buffer to an X11 window through a GLX extension. For()
 * tests step by step whether renderer, window system and driver allow it, and returns null at the
 * first that does not. What it makes only borrows the renderer, display and window, so it must not
 * be used after them. Show() then works with the two function pointers found there.
 */
#include "engine/render/sub_buffer_copy.h"

#include <SDL_render.h>
#include <SDL_syswm.h>
#include <SDL_video.h>

#include <string_view>

namespace {

constexpr unsigned kGlRenderer = 0x1F01;
constexpr int kGlxWidth = 0x801D;
constexpr int kGlxHeight = 0x801E;

bool IsSoftwareRasteriser() {
  using GetString = const char* (*)(unsigned);
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = get_string ? get_string(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string_view renderer(name);
  return renderer.find("llvmpipe") != std::string_view::npos ||
         renderer.find("softpipe") != std::string_view::npos;
}

// Compares whole words between spaces, since a plain search would also match a longer name that
// contains the wanted one.
bool HasExtension(Display* display, int screen, std::string_view wanted) {
  using QueryExtensions = const char* (*)(Display*, int);
  const auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  const char* all = query ? query(display, screen) : nullptr;
  if (!all) return false;
  for (std::string_view rest(all); !rest.empty();) {
    const std::size_t space = rest.find(' ');
    if (rest.substr(0, space) == wanted) return true;
    rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
  }
  return false;
}

}  // namespace

std::unique_ptr<SubBufferCopy> SubBufferCopy::For(SDL_Window* window, SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") return nullptr;
  SDL_SysWMinfo system;
  // SDL fills in the window details only for a caller that states its version first.
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return nullptr;
  // The driver is asked for its name through the current context, so there must be one before
  // glGetString is called.
  if (!SDL_GL_GetCurrentContext() || !IsSoftwareRasteriser()) return nullptr;

  Display* display = system.info.x11.display;
  // GLX may hand out a pointer even for a function the driver lacks, so the extension list has to
  // be asked before the pointer means anything.
  if (!HasExtension(display, DefaultScreen(display), "GLX_MESA_copy_sub_buffer")) return nullptr;
  const auto copy = reinterpret_cast<Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  const auto query = reinterpret_cast<Query>(SDL_GL_GetProcAddress("glXQueryDrawable"));
  if (!copy || !query) return nullptr;
  return std::unique_ptr<SubBufferCopy>(
      new SubBufferCopy(renderer, display, system.info.x11.window, copy, query));
}

bool SubBufferCopy::Show(std::span<const SDL_Rect> parts) const {
  // SDL queues draw calls; without the flush the copy would miss those still waiting.
  SDL_RenderFlush(renderer_);
  // The driver sizes its buffers to the window as it finds it when drawing: a copy sized for another fails.
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  unsigned drawable_width = 0, drawable_height = 0;
  query_(display_, drawable_, kGlxWidth, &drawable_width);
  query_(display_, drawable_, kGlxHeight, &drawable_height);
  if (static_cast<int>(drawable_width) != width || static_cast<int>(drawable_height) != height) return false;
  // The copy counts rows from the bottom.
  for (const SDL_Rect& part : parts) {
    // In an output 600 high, a part at y 100 that is 50 high starts at row 450.
    copy_(display_, drawable_, part.x, height - part.y - part.h, part.w, part.h);
  }
  return true;
}
