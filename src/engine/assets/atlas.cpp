/*
 * Gathers the sprites directly inside one catalogue folder and holds them while the atlas lives.
 * Lookups by name go through the global functions with the atlas path put in front.
 */
#include "engine/assets/atlas.h"

#include "engine/assets/sprite_catalogue.h"
#include "engine/render/texture.h"

namespace {

// An atlas beyond this (12 MB) is a collection to pick from; its sprites are decoded as they are drawn.
constexpr float kMostPixelsToPrepare = 3e6f;

float PixelsIn(const std::vector<Sprite>& sprites) {
  float pixels = 0;
  for (const Sprite& sprite : sprites) {
    if (!sprite) continue;
    const Vec2 size = sprite.GetTexture()->PixelSize();
    pixels += size.x * size.y;
  }
  return pixels;
}

}  // namespace

std::shared_ptr<Atlas> Atlas::Load(std::string_view path) {
  auto atlas = std::make_shared<Atlas>();
  atlas->path_ = path;
  for (const std::string& name : SpriteCatalogue::Inst().NamesIn(path)) {
    atlas->sprites_.push_back(atlas->GetSprite(name));
  }
  // An unknown path has no names and so gives null, which the store reports as missing.
  return atlas->sprites_.empty() ? nullptr : atlas;
}

Sprite Atlas::GetSprite(std::string_view name) const { return LoadSprite(AddressOf(name)); }

// The leading :: picks the global function; without it the member would call itself for ever.
bool Atlas::HasSprite(std::string_view name) const { return ::HasSprite(AddressOf(name)); }

std::vector<Sprite> Atlas::SpritesToPrepare() const {
  // Exactly 3,000,000 pixels, such as one sprite of 2000 by 1500, are still prepared.
  if (PixelsIn(sprites_) > kMostPixelsToPrepare) return {};
  return sprites_;
}
