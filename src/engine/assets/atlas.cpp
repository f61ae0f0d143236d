#include "engine/assets/atlas.h"

#include "engine/assets/sprite_catalogue.h"

std::shared_ptr<Atlas> Atlas::Load(std::string_view path) {
  auto atlas = std::make_shared<Atlas>();
  atlas->path_ = path;
  for (const std::string& name : SpriteCatalogue::Inst().NamesIn(path)) {
    atlas->sprites_.push_back(atlas->GetSprite(name));
  }
  return atlas->sprites_.empty() ? nullptr : atlas;
}

Sprite Atlas::GetSprite(std::string_view name) const { return LoadSprite(AddressOf(name)); }

bool Atlas::HasSprite(std::string_view name) const { return ::HasSprite(AddressOf(name)); }
