#pragma once

#include <SDL_rect.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/texture_pages.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;
struct TextureVariant;
class SubBufferCopy;

// Shows draw lists in a window, letterboxed. It must go before its window; textures may outlive it.
class Presenter {
 public:
  // How frames reach the window: whole, or only where they changed, which needs a window that keeps what was
  // drawn in it. A software rasteriser on X11 gets changes; tests may ask for them on SDL's own renderer, and
  // the benchmark for whole frames anywhere.
  enum class Frames { kChosen, kChanges, kWhole };

  // Throws StartupError when the window cannot be drawn in.
  Presenter(SDL_Window* window, Vec2 canvas_size, Frames frames = Frames::kChosen);
  ~Presenter();

  // An empty list with the view of the window as it is now.
  DrawList& Begin();
  // Draws that list, unless it equals what the window already shows. True when it drew.
  bool Show();
  // Makes the next Show() draw, as after the window was uncovered.
  void Invalidate() { is_stale_ = must_swap_ = true; }

  Vec2 ToCanvas(Vec2 window_point) const;
  SDL_Renderer* Renderer() const { return renderer_.get(); }
  bool DrawsChanges() const { return draws_changes_; }

 private:
  struct Letterbox {
    Vec2 corner;  // pixels from the window's top left
    float pixels_per_unit = 1;
    float pixels_per_point = 1;

    bool operator==(const Letterbox&) const = default;
  };

  // Triangles that one call draws: consecutive batches on one texture go together.
  struct Run {
    SDL_Texture* texture = nullptr;
    int blend_mode = 0;
    SDL_Rect clip{};
  };

  Letterbox Fit() const;
  std::vector<SDL_Rect> PartsToDraw() const;  // none for the whole frame
  void DrawWhole();
  void DrawPart(const SDL_Rect& part);
  void Queue(const DrawList::Batch& batch, const SDL_Rect* part);
  void Flush();
  TexturePlace Upload(Texture& texture, TextureVariant variant);
  bool Fits(const Bitmap& picture) const;
  // Logs what failed, once until something else fails.
  void ReportFailure(const std::string& what);

  SDL_Window* window_;
  Vec2 canvas_size_;
  std::shared_ptr<SDL_Renderer> renderer_;
  // SDL's software renderer blends only straight alpha, and leaves gaps between quads off the pixel grid.
  bool is_gpu_ = false;
  SDL_Point largest_{};  // the largest texture the renderer holds; 0 for no limit
  std::string last_failure_;
  bool draws_changes_ = false;
  std::unique_ptr<SubBufferCopy> copier_;
  Letterbox letterbox_;
  bool is_stale_ = true;
  // After a change of size the buffers are swapped once, which lets the driver catch up with the window; the
  // frame after that is drawn whole again, as a swap may leave anything behind.
  bool must_swap_ = true;
  std::shared_ptr<TexturePages> pages_;  // dropped before the renderer
  DrawList next_;
  DrawList shown_;
  Run run_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<SDL_Vertex> unsplit_;  // a batch on its way to vertices_, on the software rasteriser
};
