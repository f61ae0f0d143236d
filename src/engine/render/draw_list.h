#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/geometry.h"

class Texture;

struct Vertex {
  Vec2 position;  // canvas units, y up
  Vec2 uv;        // 0 to 1, v = 0 at the picture's top
  Color color;

  bool operator==(const Vertex&) const = default;
};

enum class Blend { Normal, Additive };

struct Paint {
  Texture* texture = nullptr;  // null: flat colour
  Blend blend = Blend::Normal;
  bool greyed = false;

  bool operator==(const Paint&) const = default;
};

inline constexpr Rect kWholePicture{{0, 0}, {1, 1}};

// One frame as triangles, back to front. Its textures must live until it has been shown.
class DrawList {
 public:
  // A run of triangles that one call can draw.
  struct Batch {
    Paint paint;
    std::uint64_t texture_id = 0;
    int level = 0;  // how often to halve the texture for the size it is shown at
    std::optional<Rect> clip;
    int first_vertex = 0;
    int vertex_count = 0;

    bool operator==(const Batch&) const = default;
  };

  // The canvas is centred on the origin. The view outlasts Clear().
  void SetView(Vec2 canvas_size, float pixels_per_unit);
  const Rect& Canvas() const { return canvas_; }
  float PixelsPerUnit() const { return pixels_per_unit_; }
  Vec2 ToPixels(Vec2 position) const {  // from the canvas's top left corner, y down
    return Vec2(position.x - canvas_.min.x, canvas_.max.y - position.y) * pixels_per_unit_;
  }
  Rect ToWholePixels(const Rect& area) const;
  Vec2 SnapToPixel(Vec2 position) const;

  void Clear();
  void SetClip(std::optional<Rect> clip) { clip_ = clip; }
  // uv.min is the picture's top left.
  void AddQuad(const Paint& paint, const Transform& to_canvas, const Rect& rect, const Rect& uv, Color color);
  void AddTriangle(const Paint& paint, Vertex a, Vertex b, Vertex c);

  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<Batch>& Batches() const { return batches_; }

  // Equal lists give equal pictures.
  bool operator==(const DrawList&) const = default;

 private:
  bool IsVisible(const Rect& bounds) const;
  int LevelFor(const Paint& paint, float uv_area, float canvas_area) const;
  void Append(const Paint& paint, int level, std::initializer_list<Vertex> vertices);

  Rect canvas_ = Rect::Around({}, {768, 1280});
  float pixels_per_unit_ = 1;
  std::optional<Rect> clip_;
  std::vector<Batch> batches_;
  std::vector<Vertex> vertices_;
};
