// The nine figures of the celebration.

#include <cmath>

#include "engine/assets/template.h"
#include "engine/scene/node.h"
#include "game/table/celebration_animation.h"
#include "game/table/table_layout.h"

namespace {

constexpr int kPoints = 60;
constexpr float kReach = 310;  // from the centre; leaves room for half a card at the canvas's edge

// A curve is back at its start after 360 degrees, and stays within about 1 sideways.
using Curve = Vec2 (*)(float degrees);

float Sin(float degrees) { return Direction(degrees).y; }
float Cos(float degrees) { return Direction(degrees).x; }
Vec2 Clockwise(float degrees, float radius = 1) { return Vec2(Sin(degrees), Cos(degrees)) * radius; }

Vec2 Ring(float t) { return Clockwise(t); }

Vec2 Heart(float t) {
  const float height = 13 * Cos(t) - 5 * Cos(2 * t) - 2 * Cos(3 * t) - Cos(4 * t);
  return {std::pow(Sin(t), 3), (height + 2) / 15};
}

Vec2 Star(float t) {
  constexpr float kBetweenCorners = 36;
  const auto corner = [](int i) { return Clockwise(i * kBetweenCorners, i % 2 == 0 ? 1.08f : 0.48f); };
  const int last = static_cast<int>(t / kBetweenCorners);
  return Lerp(corner(last), corner(last + 1), t / kBetweenCorners - last);
}

Vec2 Eight(float t) { return {0.75f * Sin(2 * t), 1.2f * Cos(t)}; }
Vec2 Diamond(float t) { return {std::pow(Sin(t), 3), 1.25f * std::pow(Cos(t), 3)}; }
Vec2 Clover(float t) { return Clockwise(t, 0.2f + 0.86f * std::sqrt(std::abs(Cos(1.5f * t)))); }
Vec2 Fish(float t) { return {Cos(t) - 0.68f * Sin(t) * Sin(t) + 0.03f, 0.62f * Sin(2 * t)}; }
Vec2 Butterfly(float t) {
  return Clockwise(t, 0.72f - 0.2f * Cos(2 * t) - 0.3f * Cos(4 * t) + 0.14f * Cos(t));
}
// Winds inwards and out again.
Vec2 Whirl(float t) { return Clockwise(2 * t, 0.72f + 0.33f * Cos(t)); }

constexpr Curve kCurves[CelebrationAnimation::kCount] = {Ring,   Heart, Star,      Eight, Diamond,
                                                         Clover, Fish,  Butterfly, Whirl};

void BuildCelebration(Node& root, Curve curve) {
  auto& figure = root.Add<CelebrationAnimation>();
  // As long as the 52 cards take to set out, so that they close the figure without overlapping themselves.
  figure.m_fCelebrationAnimationMoveTime = 4;
  for (int i = 0; i <= kPoints; ++i) {
    figure.m_pCelebrationAnimationPos.emplace_back(
        root.AddChild("Point").At(curve(360.0f * i / kPoints) * kReach));
  }
}

}  // namespace

void RegisterCelebrationTemplates() {
  for (int number = 0; number < CelebrationAnimation::kCount; ++number) {
    RegisterTemplate(CelebrationAnimation::TemplatePath(number),
                     [number](Node& root) { BuildCelebration(root, kCurves[number]); });
  }
}
