#pragma once

#include <vector>

#include "engine/render/sprite.h"

// Something the asset store can hold. A kind of asset derives from it and offers
//   static std::shared_ptr<Kind> Load(std::string_view path);  // null when there is none
class Asset {
 public:
  virtual ~Asset() = default;

  // What an asynchronous load should decode before it finishes.
  virtual std::vector<Sprite> SpritesToPrepare() const { return {}; }
};
