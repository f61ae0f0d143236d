/*
 * Shows draw lists in the window through an SDL renderer, redrawing only what changed where it
 * can. Begin hands out an empty list for the caller to fill, and Show compares it with the last
 * one shown, draws the whole frame or its changed parts, and presents them. Drawing goes batch by
 * batch through Queue, which uploads textures on first use and gathers vertices into runs that
 * Flush sends to SDL. When the renderer refuses the premultiplied blend mode, pictures, colours
 * and vertices are all prepared differently.
 */
#include "engine/render/presenter.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/platform/log.h"
#include "engine/platform/startup_error.h"
#include "engine/render/changed_area.h"
#include "engine/render/software_triangles.h"
#include "engine/render/sub_buffer_copy.h"
#include "engine/render/texture.h"

namespace {

// Kept in the texture's own slot, which may outlast the renderer, hence the weak pointer.
struct SdlUpload : Texture::Upload {
  // A renderer takes its textures with it.
  ~SdlUpload() override {
    if (texture && !renderer.expired()) SDL_DestroyTexture(texture);
  }

  SDL_Texture* texture = nullptr;
  bool is_opaque = false;
  std::weak_ptr<SDL_Renderer> renderer;
};

// What blends as if it covered, drawn without blending: a software rasteriser then need not read beneath.
bool Covers(const TexturePlace& place, Blend blend, std::span<const Vertex> vertices) {
  return place.is_opaque && blend == Blend::Normal &&
         std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a >= 1; });
}

SDL_BlendMode ModeOf(Blend blend, bool premultiplied) {
  if (!premultiplied) return blend == Blend::Normal ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD;
  // Colours already carry their alpha, so the source counts in full. Normal keeps 1 - alpha of
  // what lies beneath, additive keeps all of it. SDL's own modes above multiply by alpha
  // themselves and would do so twice here.
  const SDL_BlendFactor below =
      blend == Blend::Normal ? SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA : SDL_BLENDFACTOR_ONE;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, below, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    below, SDL_BLENDOPERATION_ADD);
}

SDL_Color ToSdl(Color color, bool premultiplied) {
  const auto byte = [](float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
  };
  // Premultiplied, a red of 1 at alpha 0.5 becomes 128 with alpha 128; otherwise red stays 255.
  const float factor = premultiplied ? std::min(color.a, 1.0f) : 1;
  return {byte(color.r * factor), byte(color.g * factor), byte(color.b * factor), byte(color.a)};
}

SDL_Rect ToSdl(const Rect& pixels, Vec2 offset) {
  const Vec2 corner = pixels.min + offset;
  // The casts cut off fractions, so callers pass rectangles already on whole pixels.
  return {static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(pixels.Size().x),
          static_cast<int>(pixels.Size().y)};
}

// Whether the triangles come near the pixels.
bool Reaches(const DrawList& list, std::span<const Vertex> vertices, const SDL_Rect& pixels, Vec2 corner) {
  if (vertices.empty()) return false;
  Vec2 low = list.ToPixels(vertices[0].position), high = low;
  for (const Vertex& vertex : vertices) {
    const Vec2 at = list.ToPixels(vertex.position);
    low = {std::min(low.x, at.x), std::min(low.y, at.y)};
    high = {std::max(high.x, at.x), std::max(high.y, at.y)};
  }
  low = low + corner;
  high = high + corner;
  // Compares bounding boxes and counts touching edges. A yes may be wrong and costs only time,
  // while a wrong no would leave a hole.
  return high.x >= static_cast<float>(pixels.x) && low.x <= static_cast<float>(pixels.x + pixels.w) &&
         high.y >= static_cast<float>(pixels.y) && low.y <= static_cast<float>(pixels.y + pixels.h);
}

}  // namespace

Presenter::Presenter(SDL_Window* window, Vec2 canvas_size, Frames frames)
    : window_(window), canvas_size_(canvas_size) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) throw StartupError(std::string("cannot draw in the window: ") + SDL_GetError());
  renderer_.reset(renderer, SDL_DestroyRenderer);
  // This tests for custom blend modes, which SDL's software renderer refuses. The answer decides
  // between premultiplied and straight alpha everywhere below, so pictures, vertex colours and
  // blend modes must all follow it.
  is_gpu_ = SDL_SetRenderDrawBlendMode(renderer, ModeOf(Blend::Normal, true)) == 0;
  if (SDL_RendererInfo info{}; SDL_GetRendererInfo(renderer, &info) == 0) {
    largest_ = {info.max_texture_width, info.max_texture_height};
  }
  pages_ = std::make_shared<TexturePages>(renderer_);
  if (frames != Frames::kWhole) copier_ = SubBufferCopy::For(window, renderer);
  // SDL doesn't promise that the back buffer survives a present. Drawing only parts relies on the
  // last frame still being there, so it needs the copier or a caller who asks for kChanges.
  draws_changes_ = copier_ || frames == Frames::kChanges;
}

Presenter::~Presenter() = default;

Presenter::Letterbox Presenter::Fit() const {
  int width = 0, height = 0, points = 0;
  SDL_GetRendererOutputSize(Renderer(), &width, &height);
  SDL_GetWindowSize(window_, &points, nullptr);
  const Vec2 output(std::max(width, 1), std::max(height, 1));
  // The smaller ratio lets the whole canvas fit. For 768 by 1280 in an output of 1920 by 1080 it
  // is 0.84375, which gives 648 by 1080 pixels with a margin of 636 on either side.
  const float scale = std::min(output.x / canvas_size_.x, output.y / canvas_size_.y);
  const Vec2 margin = (output - canvas_size_ * scale) / 2;
  return {{static_cast<int>(margin.x), static_cast<int>(margin.y)},
          scale,
          output.x / static_cast<float>(std::max(points, 1))};
}

Vec2 Presenter::ToCanvas(Vec2 window_point) const {
  // Measured afresh instead of taken from letterbox_, which is only as recent as the last Begin.
  // In the example at Fit, with a window 960 points wide, point (480, 270) is pixel (960, 540) and
  // maps to the canvas's origin. Points in the letterbox give positions outside the canvas.
  const Letterbox box = Fit();
  const Vec2 from_corner = (window_point * box.pixels_per_point - box.corner) / box.pixels_per_unit;
  return (from_corner - canvas_size_ / 2) * Vec2(1, -1);
}

DrawList& Presenter::Begin() {
  const Letterbox box = Fit();
  // After a change of size or scale the old pixels are in the wrong place, even if the list is the
  // same.
  if (box != letterbox_) Invalidate();
  letterbox_ = box;
  next_.Clear();
  next_.SetView(canvas_size_, box.pixels_per_unit);
  return next_;
}

bool Presenter::Show() {
  if (!is_stale_ && next_ == shown_) return false;
  const bool whole = is_stale_ || !draws_changes_;
  const bool swaps = !copier_ || must_swap_;
  // A swap may leave the back buffer without the frame just drawn, so with a copier the next frame
  // is drawn whole too. It is then copied, and only later ones may be drawn in parts. Both lines
  // above must read the flags before they are reset here.
  is_stale_ = copier_ && must_swap_;
  must_swap_ = false;
  // From here on shown_ is the frame to draw and next_ the one before it. The drawing methods and
  // PartsToDraw rely on that.
  std::swap(shown_, next_);
  const std::vector<SDL_Rect> parts = whole ? std::vector<SDL_Rect>() : PartsToDraw();
  if (parts.empty()) {
    DrawWhole();
  } else {
    for (const SDL_Rect& part : parts) DrawPart(part);
  }
  SDL_Rect output{};
  SDL_GetRendererOutputSize(Renderer(), &output.w, &output.h);
  // The order of the test matters, as copier_ may be null when swaps is true. A whole frame is
  // copied as one rectangle of the full output, letterbox included.
  if (swaps || !copier_->Show(parts.empty() ? std::span(&output, 1) : std::span(parts))) {
    if (!swaps) Invalidate();  // the window has a new size, which its event will bring
    SDL_RenderPresent(Renderer());
  }
  return true;
}

std::vector<SDL_Rect> Presenter::PartsToDraw() const {
  // What lies on a pixel's edge may touch it when filtered.
  constexpr int kMargin = 1;
  constexpr float kMostOfTheCanvas = 0.5f;
  const SDL_Rect canvas = ToSdl(shown_.ToWholePixels(shown_.Canvas()), letterbox_.corner);
  std::vector<SDL_Rect> parts;
  float pixels = 0;
  for (const Rect& area : ChangedAreas(next_, shown_)) {
    SDL_Rect part = ToSdl(shown_.ToWholePixels(area), letterbox_.corner);
    part = {part.x - kMargin, part.y - kMargin, part.w + 2 * kMargin, part.h + 2 * kMargin};
    // Keeps parts within the canvas, so the black letterbox from the last whole frame is left
    // alone.
    if (!SDL_IntersectRect(&part, &canvas, &part)) continue;
    parts.push_back(part);
    pixels += static_cast<float>(part.w) * static_cast<float>(part.h);
  }
  // Too much changed, or nothing that shows: the whole frame is drawn.
  const float canvas_pixels = static_cast<float>(canvas.w) * static_cast<float>(canvas.h);
  // On a canvas of 648 by 1080 pixels the limit is 349920, so two parts of 400 by 500 already lead
  // to a whole frame. Margins that overlap are counted twice.
  if (pixels > kMostOfTheCanvas * canvas_pixels) return {};
  return parts;
}

void Presenter::DrawWhole() {
  if (SDL_RenderSetClipRect(Renderer(), nullptr) != 0 ||
      SDL_SetRenderDrawColor(Renderer(), 0, 0, 0, SDL_ALPHA_OPAQUE) != 0 ||
      SDL_RenderClear(Renderer()) != 0) {
    ReportFailure("clear");
  }
  for (const DrawList::Batch& batch : shown_.Batches()) Queue(batch, nullptr);
  // The last run is still waiting in vertices_, since Queue flushes only when a different one
  // begins.
  Flush();
}

void Presenter::DrawPart(const SDL_Rect& part) {
  if (SDL_RenderSetClipRect(Renderer(), &part) != 0 ||
      SDL_SetRenderDrawColor(Renderer(), 0, 0, 0, SDL_ALPHA_OPAQUE) != 0 ||
      SDL_SetRenderDrawBlendMode(Renderer(), SDL_BLENDMODE_NONE) != 0 ||
      SDL_RenderFillRect(Renderer(), &part) != 0) {
    ReportFailure("clear");
  }
  for (const DrawList::Batch& batch : shown_.Batches()) Queue(batch, &part);
  Flush();
}

void Presenter::Queue(const DrawList::Batch& batch, const SDL_Rect* part) {
  const Rect area = batch.clip ? batch.clip->Intersection(shown_.Canvas()) : shown_.Canvas();
  SDL_Rect clip = ToSdl(shown_.ToWholePixels(area), letterbox_.corner);
  // Batches outside the part are left before their texture is looked up, so nothing is uploaded
  // for them.
  if (part && !SDL_IntersectRect(&clip, part, &clip)) return;
  if (SDL_RectEmpty(&clip)) return;
  TexturePlace place;
  if (batch.paint.texture) {
    place = Upload(*batch.paint.texture, {batch.level, batch.paint.greyed});
    if (!place.texture) return;
  }
  const std::span vertices(shown_.Vertices().data() + batch.first_vertex, batch.vertex_count);
  if (part && !Reaches(shown_, vertices, *part, letterbox_.corner)) return;
  const int mode =
      Covers(place, batch.paint.blend, vertices) ? SDL_BLENDMODE_NONE : ModeOf(batch.paint.blend, is_gpu_);
  const Run run{place.texture, mode, clip};
  // Batches of different pictures can still share a run when their pictures lie in the same
  // texture. The old run is flushed before run_ changes, as its vertices need the old state.
  if (run.texture != run_.texture || run.blend_mode != run_.blend_mode ||
      !SDL_RectEquals(&run.clip, &run_.clip)) {
    Flush();
    run_ = run;
  }
  std::vector<SDL_Vertex>& into = is_gpu_ ? vertices_ : unsplit_;
  for (const Vertex& vertex : vertices) {
    Vec2 at = shown_.ToPixels(vertex.position) + letterbox_.corner;
    // Without custom blending, vertices are rounded to whole pixels and collected in unsplit_,
    // from where software_triangles adds them to vertices_. A flat colour passes 0 as the
    // texture's size.
    if (!is_gpu_) at = {std::round(at.x), std::round(at.y)};
    const Vec2 uv = place.Map(vertex.uv);
    into.push_back({{at.x, at.y}, ToSdl(vertex.color, is_gpu_), {uv.x, uv.y}});
  }
  if (is_gpu_) return;
  int width = 0, height = 0;
  if (place.texture) SDL_QueryTexture(place.texture, nullptr, nullptr, &width, &height);
  software_triangles::Append(unsplit_, std::max(width, height), vertices_);
  unsplit_.clear();
}

void Presenter::Flush() {
  if (vertices_.empty()) return;
  const auto mode = static_cast<SDL_BlendMode>(run_.blend_mode);
  // SDL takes the blend mode from the texture when there is one and from the renderer otherwise.
  const int blends = run_.texture ? SDL_SetTextureBlendMode(run_.texture, mode)
                                  : SDL_SetRenderDrawBlendMode(Renderer(), mode);
  if (blends != 0 || SDL_RenderSetClipRect(Renderer(), &run_.clip) != 0 ||
      SDL_RenderGeometry(Renderer(), run_.texture, vertices_.data(), static_cast<int>(vertices_.size()),
                         nullptr, 0) != 0) {
    ReportFailure("draw");
  }
  // Cleared after a failure too, so that a run which can't be drawn is lost once and doesn't join
  // the next.
  vertices_.clear();
}

TexturePlace Presenter::Upload(Texture& texture, TextureVariant variant) {
  auto& slot = texture.UploadOf(variant);
  // The slot may hold a place on a shared page or a texture of its own. If neither belongs to a
  // living renderer, the picture is produced and uploaded again.
  if (slot) {
    if (const TexturePlace paged = pages_->PlaceOf(*slot); paged.texture) return paged;
    const auto* known = dynamic_cast<SdlUpload*>(slot.get());
    if (known && !known->renderer.expired())
      return {.texture = known->texture, .is_opaque = known->is_opaque};
  }

  Bitmap picture = texture.Produce(variant);
  // What the renderer cannot hold is drawn from a smaller copy, as a picture shown far below its size is.
  if (!Fits(picture)) {
    // Each call goes one level further, so this ends at kLevels - 1 at the latest. The smaller
    // copy is stored under its own variant.
    if (variant.level + 1 < TextureVariant::kLevels)
      return Upload(texture, {variant.level + 1, variant.greyed});
    ReportFailure(fmt::format("hold a picture of {}x{}", picture.width, picture.height));
    return {};
  }
  // Must come before both ways of uploading, as this renderer blends with straight alpha.
  if (!is_gpu_) picture.Unpremultiply();
  if ((slot = TexturePages::Add(pages_, picture))) return pages_->PlaceOf(*slot);

  auto upload = std::make_unique<SdlUpload>();
  upload->texture = SDL_CreateTexture(Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      picture.width, picture.height);
  upload->is_opaque = picture.IsOpaque();
  upload->renderer = renderer_;
  if (!upload->texture || SDL_UpdateTexture(upload->texture, nullptr, picture.pixels.data(),
                                            picture.width * static_cast<int>(sizeof(Pixel))) != 0) {
    ReportFailure(fmt::format("upload a picture of {}x{}", picture.width, picture.height));
    // The null pointer stays in the slot, so later calls find it and return no texture, and Queue
    // skips the batch without trying the upload again each frame. The exchange also keeps the
    // destructor from destroying the texture twice.
    if (upload->texture) SDL_DestroyTexture(std::exchange(upload->texture, nullptr));
  } else {
    SDL_SetTextureScaleMode(upload->texture, SDL_ScaleModeLinear);  // only smoother, where it is supported
  }
  const TexturePlace place{.texture = upload->texture, .is_opaque = upload->is_opaque};
  slot = std::move(upload);
  return place;
}

bool Presenter::Fits(const Bitmap& picture) const {
  // Zero means that the renderer states no limit.
  return (largest_.x == 0 || picture.width <= largest_.x) &&
         (largest_.y == 0 || picture.height <= largest_.y);
}

void Presenter::ReportFailure(const std::string& what) {
  // SDL_GetError holds the latest error, so this must be called before another SDL call can
  // replace it. Only a message unlike the last one is logged, or a lasting failure would fill the
  // log with every frame.
  std::string message = fmt::format("Cannot {} in the window: {}", what, SDL_GetError());
  if (message != last_failure_) Log::Error("{}", message);
  last_failure_ = std::move(message);
}
