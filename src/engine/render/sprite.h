#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"

class Texture;

// A named picture, or null. Cheap to copy; the picture lives as long as any copy does.
class Sprite {
 public:
  struct Data {
    std::string name;
    Vec2 size;
    Insets border;
    std::shared_ptr<Texture> texture;
  };

  Sprite() = default;
  Sprite(std::nullptr_t) {}
  explicit Sprite(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  std::string Name() const { return data_ ? data_->name : std::string(); }  // without its atlas: "coin"
  Vec2 Size() const { return data_ ? data_->size : Vec2(); }                // canvas units
  Insets Border() const { return data_ ? data_->border : Insets(); }        // of the nine-slice
  Texture* GetTexture() const { return data_ ? data_->texture.get() : nullptr; }

 private:
  std::shared_ptr<const Data> data_;
};
