#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"

// A folder of sprites, such as "SpriteAtlas/Kit". Its sprites stay good after the atlas is released.
class Atlas : public Asset {
 public:
  static std::shared_ptr<Atlas> Load(std::string_view path);

  Sprite GetSprite(std::string_view name) const;  // null, and recorded as missing, when unknown
  bool HasSprite(std::string_view name) const;
  std::vector<Sprite> SpritesToPrepare() const override;

 private:
  std::string AddressOf(std::string_view name) const { return path_ + "/" + std::string(name); }

  std::string path_;
  std::vector<Sprite> sprites_;  // held, so that none is decoded twice while the atlas is loaded
};
