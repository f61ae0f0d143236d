#pragma once

#include <vector>

#include "engine/core/geometry.h"

enum class PathType { Linear, CatmullRom };

// A line through points, travelled at an even speed.
class Path {
 public:
  Path(const std::vector<Vec2>& points, PathType type);  // at least one point

  Vec2 At(float progress) const;

 private:
  void LineTo(Vec2 point);

  std::vector<Vec2> points_;
  std::vector<float> distances_;  // from the start to each point
};
