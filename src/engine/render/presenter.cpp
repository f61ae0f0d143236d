#include "engine/render/presenter.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/startup_error.h"
#include "engine/render/texture.h"

namespace {

struct SdlUpload : Texture::Upload {
  // A renderer takes its textures with it.
  ~SdlUpload() override {
    if (texture && !renderer.expired()) SDL_DestroyTexture(texture);
  }

  SDL_Texture* texture = nullptr;
  std::weak_ptr<SDL_Renderer> renderer;
};

SDL_BlendMode ModeOf(Blend blend, bool premultiplied) {
  if (!premultiplied) return blend == Blend::Normal ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD;
  const SDL_BlendFactor below =
      blend == Blend::Normal ? SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA : SDL_BLENDFACTOR_ONE;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, below, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    below, SDL_BLENDOPERATION_ADD);
}

SDL_Color ToSdl(Color color, bool premultiplied) {
  const auto byte = [](float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
  };
  const float factor = premultiplied ? std::min(color.a, 1.0f) : 1;
  return {byte(color.r * factor), byte(color.g * factor), byte(color.b * factor), byte(color.a)};
}

SDL_Rect ToSdl(const Rect& pixels, Vec2 offset) {
  const Vec2 corner = pixels.min + offset;
  return {static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(pixels.Size().x),
          static_cast<int>(pixels.Size().y)};
}

}  // namespace

Presenter::Presenter(SDL_Window* window, Vec2 canvas_size) : window_(window), canvas_size_(canvas_size) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) throw StartupError(std::string("cannot draw in the window: ") + SDL_GetError());
  renderer_.reset(renderer, SDL_DestroyRenderer);
  is_gpu_ = SDL_SetRenderDrawBlendMode(renderer, ModeOf(Blend::Normal, true)) == 0;
}

Presenter::~Presenter() = default;

Presenter::Letterbox Presenter::Fit() const {
  int width = 0, height = 0, points = 0;
  SDL_GetRendererOutputSize(Renderer(), &width, &height);
  SDL_GetWindowSize(window_, &points, nullptr);
  const Vec2 output(std::max(width, 1), std::max(height, 1));
  const float scale = std::min(output.x / canvas_size_.x, output.y / canvas_size_.y);
  const Vec2 margin = (output - canvas_size_ * scale) / 2;
  return {{static_cast<int>(margin.x), static_cast<int>(margin.y)},
          scale,
          output.x / static_cast<float>(std::max(points, 1))};
}

Vec2 Presenter::ToCanvas(Vec2 window_point) const {
  const Letterbox box = Fit();
  const Vec2 from_corner = (window_point * box.pixels_per_point - box.corner) / box.pixels_per_unit;
  return (from_corner - canvas_size_ / 2) * Vec2(1, -1);
}

DrawList& Presenter::Begin() {
  const Letterbox box = Fit();
  if (box != letterbox_) Invalidate();
  letterbox_ = box;
  next_.Clear();
  next_.SetView(canvas_size_, box.pixels_per_unit);
  return next_;
}

bool Presenter::Show() {
  if (!is_stale_ && next_ == shown_) return false;
  is_stale_ = false;
  shown_ = next_;

  SDL_RenderSetClipRect(Renderer(), nullptr);
  SDL_SetRenderDrawColor(Renderer(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(Renderer());
  for (const DrawList::Batch& batch : shown_.Batches()) Draw(batch);
  SDL_RenderPresent(Renderer());
  return true;
}

void Presenter::Draw(const DrawList::Batch& batch) {
  const Rect area = batch.clip ? batch.clip->Intersection(shown_.Canvas()) : shown_.Canvas();
  const SDL_Rect clip = ToSdl(shown_.ToWholePixels(area), letterbox_.corner);
  if (SDL_RectEmpty(&clip)) return;
  SDL_RenderSetClipRect(Renderer(), &clip);

  const SDL_BlendMode mode = ModeOf(batch.paint.blend, is_gpu_);
  SDL_Texture* texture = nullptr;
  if (batch.paint.texture) {
    texture = Upload(*batch.paint.texture, {batch.level, batch.paint.greyed});
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, mode);
  } else {
    SDL_SetRenderDrawBlendMode(Renderer(), mode);
  }

  vertices_.clear();
  for (int index = 0; index < batch.vertex_count; ++index) {
    const Vertex& vertex = shown_.Vertices()[batch.first_vertex + index];
    Vec2 at = shown_.ToPixels(vertex.position) + letterbox_.corner;
    if (!is_gpu_) at = {std::round(at.x), std::round(at.y)};
    vertices_.push_back({{at.x, at.y}, ToSdl(vertex.color, is_gpu_), {vertex.uv.x, vertex.uv.y}});
  }
  SDL_RenderGeometry(Renderer(), texture, vertices_.data(), batch.vertex_count, nullptr, 0);
}

SDL_Texture* Presenter::Upload(Texture& texture, TextureVariant variant) {
  auto& slot = texture.UploadOf(variant);
  const auto* known = dynamic_cast<SdlUpload*>(slot.get());
  if (known && !known->renderer.expired()) return known->texture;

  Bitmap picture = texture.Produce(variant);
  if (!is_gpu_) picture.Unpremultiply();
  SDL_Texture* uploaded = SDL_CreateTexture(Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                            picture.width, picture.height);
  if (uploaded) {
    SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
    SDL_UpdateTexture(uploaded, nullptr, picture.pixels.data(),
                      picture.width * static_cast<int>(sizeof(Pixel)));
  }
  auto upload = std::make_unique<SdlUpload>();
  upload->texture = uploaded;
  upload->renderer = renderer_;
  slot = std::move(upload);
  return uploaded;
}
