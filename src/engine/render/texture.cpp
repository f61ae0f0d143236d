#include "engine/render/texture.h"

#include <utility>

namespace {

std::uint64_t NextId() {
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace

Texture::Texture(Vec2 pixel_size, std::function<Bitmap()> produce)
    : id_(NextId()), pixel_size_(pixel_size), produce_(std::move(produce)) {}

Bitmap Texture::Produce(TextureVariant variant) {
  produced_ = true;
  Bitmap picture = supplied_.IsEmpty() ? produce_() : std::exchange(supplied_, {});
  if (picture.IsEmpty()) return Bitmap::Filled(1, 1, 0);
  // What grows into view asks for one size after another: the whole picture is kept until it is shown whole.
  if (variant.level > 0) supplied_ = picture;
  for (int level = 0; level < variant.level; ++level) picture = picture.Halved();
  if (variant.greyed) picture.TurnGrey();
  return picture;
}
