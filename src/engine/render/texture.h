#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/render/bitmap.h"

// One way of showing a texture: halved `level` times, in colour or grey.
struct TextureVariant {
  static constexpr int kLevels = 4;

  int level = 0;
  bool greyed = false;

  bool operator==(const TextureVariant&) const = default;
};

// A picture that is only produced when something draws it.
class Texture {
 public:
  // What a renderer keeps of a variant. It goes with the texture.
  struct Upload {
    virtual ~Upload() = default;
  };

  Texture(Vec2 pixel_size, std::function<Bitmap()> produce);

  std::uint64_t Id() const { return id_; }  // never given twice, unlike an address
  Vec2 PixelSize() const { return pixel_size_; }

  // Hands over a picture produced ahead of time, which spares the next Produce() the work.
  void Supply(Bitmap picture) { supplied_ = std::move(picture); }
  bool IsProduced() const { return produced_ || !supplied_.IsEmpty(); }
  const std::function<Bitmap()>& Producer() const { return produce_; }
  Bitmap Produce(TextureVariant variant);  // never empty

  std::unique_ptr<Upload>& UploadOf(TextureVariant variant) {
    return uploads_[variant.greyed][variant.level];
  }

 private:
  std::uint64_t id_;
  Vec2 pixel_size_;
  std::function<Bitmap()> produce_;
  Bitmap supplied_;
  bool produced_ = false;
  std::array<std::array<std::unique_ptr<Upload>, TextureVariant::kLevels>, 2> uploads_;
};
