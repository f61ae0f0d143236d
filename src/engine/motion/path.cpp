/*
 * Flattens a path into straight pieces and records the distance travelled to each point, so that
 * At can turn progress into a distance and find its piece by binary search. Equal progress thus
 * covers equal length, however unevenly the points are spaced.
 */
#include "engine/motion/path.h"

#include <algorithm>

namespace {

constexpr int kSamplesPerSegment = 10;

// The curve from b to c.
Vec2 CatmullRom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
  return b + ((c - a) + (a * 2 - b * 5 + c * 4 - d) * t + (b * 3 - a - c * 3 + d) * (t * t)) * (t / 2);
}

}  // namespace

Path::Path(const std::vector<Vec2>& points, PathType type) : points_{points.front()}, distances_{0} {
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec2 from = points[i - 1];
    const Vec2 to = points[i];
    // An end segment lacks a neighbour, so one is mirrored: from 0 to 10, the point before is -10.
    const Vec2 before = i > 1 ? points[i - 2] : from * 2 - to;
    const Vec2 after = i + 1 < points.size() ? points[i + 1] : to * 2 - from;
    for (int sample = 1; type == PathType::CatmullRom && sample < kSamplesPerSegment; ++sample) {
      LineTo(CatmullRom(before, from, to, after, static_cast<float>(sample) / kSamplesPerSegment));
    }
    LineTo(to);
  }
}

void Path::LineTo(Vec2 point) {
  distances_.push_back(distances_.back() + Distance(points_.back(), point));
  points_.push_back(point);
}

Vec2 Path::At(float progress) const {
  const float distance = std::max(progress, 0.f) * distances_.back();
  // The first point strictly farther on, so repeated points are passed over and the division below
  // is never by zero.
  const auto next = std::upper_bound(distances_.begin(), distances_.end(), distance);
  if (next == distances_.end()) return points_.back();
  const auto i = static_cast<std::size_t>(next - distances_.begin());
  return Lerp(points_[i - 1], points_[i], (distance - distances_[i - 1]) / (*next - distances_[i - 1]));
}
