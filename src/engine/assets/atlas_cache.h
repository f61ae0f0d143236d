#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/atlas.h"

// Loads each atlas the first time one of its sprites is asked for, and holds it until Clear.
class AtlasCache {
 public:
  // Null when the atlas or the sprite is unknown.
  Sprite GetSprite(const std::string& atlas_path, std::string_view name) {
    AssetHandle<Atlas>& handle = atlases_[atlas_path];
    if (!handle.IsValid()) handle = LoadAsset<Atlas>(atlas_path);
    return handle.Succeeded() ? handle.Result()->GetSprite(name) : Sprite();
  }

  void Clear() { atlases_.clear(); }

 private:
  std::map<std::string, AssetHandle<Atlas>> atlases_;
};
