#pragma once

#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/graphic.h"

// Shows a sprite over its node's rectangle, nine-sliced if the sprite has a border. Without one it shows
// nothing.
class Image : public Graphic {
 public:
  enum class Fill {
    Whole,
    Horizontal,  // from the left
    Vertical,    // from the bottom
    Radial,      // clockwise from the top
  };

  explicit Image(Sprite sprite = {}) : sprite_(std::move(sprite)) {}
  explicit Image(std::string_view address);

  const Sprite& GetSprite() const { return sprite_; }
  Image& SetSprite(Sprite sprite);
  Image& SetSprite(std::string_view address);
  // Sizes the node to the sprite.
  Image& SetNativeSize();
  // Fits the sprite inside the rectangle instead of stretching it.
  Image& SetPreserveAspect(bool preserve = true);
  Image& SetGreyed(bool greyed);
  bool IsGreyed() const { return greyed_; }
  Image& SetAdditive(bool additive = true);
  Image& SetFill(Fill fill);
  Image& SetFillAmount(float amount);
  float FillAmount() const { return fill_amount_; }

  void Draw(DrawList& list, const DrawState& state) override;

 private:
  template <class T>
  Image& Change(T& field, T value) {
    if (std::exchange(field, value) != value) Redraw();
    return *this;
  }

  Sprite sprite_;
  Fill fill_ = Fill::Whole;
  float fill_amount_ = 1;
  bool preserve_aspect_ = false;
  bool greyed_ = false;
  bool additive_ = false;
};

// Fills its node's rectangle with one colour.
class SolidColor : public Graphic {
 public:
  explicit SolidColor(Color color) { SetColor(color); }

  void Draw(DrawList& list, const DrawState& state) override;
};
