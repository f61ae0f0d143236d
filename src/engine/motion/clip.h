#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/motion/ease.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

// A small tree of sprites and particle emitters with named animations. docs/motion.md has the file format.
struct Clip : Asset {
  struct Range {
    float min = 0;
    float max = 0;
  };

  struct Particles {
    Vec2 area;
    Range radius;
    Range life{1, 1};
    Range speed;
    Range angle{0, 360};
    Range size{1, 1};
    Range turn;
    Range spin;
    Range tumble;
    Vec2 gravity;
    float drag = 0;
    float sway = 0;
    float sway_period = 2;
    bool align = false;
    std::vector<float> grow{1};  // over a particle's life
    std::vector<float> fade{1, 1, 0};
    std::vector<Color> colors{kWhite};
  };

  struct Pose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    Color color;                     // its alpha is the opacity
    const Sprite* sprite = nullptr;  // null: the part's own
  };

  struct Part {
    std::string name;
    std::vector<int> children;  // in drawing order
    std::vector<Sprite> sprites;
    Pose rest;
    Vec2 size;  // zero: the sprite's
    Vec2 pivot{0.5f, 0.5f};
    Blend blend = Blend::Normal;
    bool behind = false;  // drawn before its parent
    int copies = 1;       // spread evenly round the parent's origin
    bool is_emitter = false;
    Particles particles;
  };

  enum class Channel { X, Y, Move, Rotate, Scale, ScaleX, ScaleY, Opacity, Tint, Picture };
  enum class Shape { Keys, Wave, Dip, Ramp };

  struct Key {
    float time = 0;
    Color value;  // a number in r, a point in r and g, or a colour
    Sprite sprite;
    Ease ease = Ease::InOutSine;  // of the way to this key
  };

  // One channel of one part through an animation.
  struct Curve {
    int part = 0;
    Channel channel = Channel::X;
    Shape shape = Shape::Keys;
    std::vector<Key> keys;
    float amount = 0;
    float cycles = 1;
    float phase = 0;
    float stagger = 0;  // seconds by which each copy trails the one before
  };

  struct Emission {
    int part = 0;
    float rate = 0;
    int burst = 0;
    float from = 0;
    float until = 0;
    bool prewarm = false;
  };

  struct Animation {
    std::string name;
    float duration = 1;
    float mix = 0;  // seconds to blend in from the animation before
    std::vector<Curve> curves;
    std::vector<Emission> emissions;

    // Holds one pose throughout, without particles.
    bool IsStill() const;
  };

  using Skin = std::map<int, Sprite>;  // by part

  // Reads clips/<path>.clip for LoadAsset<Clip>; null when it is absent or faulty.
  static std::shared_ptr<Clip> Load(std::string_view path);
  std::vector<Sprite> SpritesToPrepare() const override;

  const Animation* FindAnimation(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;

  std::string path;
  Vec2 size;
  std::vector<Part> parts{{.name = "root"}};
  std::vector<Animation> animations;
  std::map<std::string, Skin, std::less<>> skins;
};

// Throws std::runtime_error, which names the faulty line.
Clip ParseClip(std::string_view text);

// The paths of all shipped clips, sorted.
std::vector<std::string> ClipPaths();
