/*
 * Builds ready-made tweens by pairing a getter and a setter of a node or graphic and handing them
 * to Animate. Node tweens go through AnimateField for a whole value or AnimateAxis for one
 * coordinate, and both end in AnimateNode, which copes with a null node. Movements that are not a
 * straight blend add a route, a function from start, end and progress to the value to show;
 * punches and shakes share the one that Swing makes.
 */
#include "engine/motion/tweens.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/platform/random.h"
#include "engine/scene/graphic.h"
#include "engine/scene/node.h"

namespace {

// How to read and write one value of a node.
template <class T>
struct Field {
  // Pointers to member functions, so one template serves every property that has this getter and
  // setter shape.
  T (Node::*get)() const;
  Node& (Node::*set)(T);
};

constexpr Field<Vec2> kScale{&Node::Scale, &Node::SetScale};
constexpr Field<Vec2> kSize{&Node::Size, &Node::SetSize};
constexpr Field<float> kRotation{&Node::Rotation, &Node::SetRotation};
constexpr Field<float> kOpacity{&Node::Opacity, &Node::SetOpacity};

Field<Vec2> PositionIn(Space space) {
  switch (space) {
    case Space::Anchored: return {&Node::AnchoredPosition, &Node::SetAnchoredPosition};
    case Space::Canvas: return {&Node::CanvasPosition, &Node::SetCanvasPosition};
    case Space::World: return {&Node::WorldPosition, &Node::SetWorldPosition};
    default: return {&Node::LocalPosition, &Node::SetLocalPosition};
  }
}

using Route = decltype(TweenProperty::route);

// For a null node the property is dropped along with its lambdas, which would dereference that
// node, and the tween runs on an Object of its own with nothing to write.
Tween AnimateNode(Node* node, TweenProperty property, TweenValue to, float seconds) {
  return node ? Animate(*node, std::move(property), to, seconds) : Animate(Object(), {}, to, seconds);
}

template <class T>
Tween AnimateField(Node* node, Field<T> field, TweenValue to, float seconds, Route route = nullptr) {
  const auto get = [=] { return (node->*field.get)(); };
  // The setter unpacks the value by the field's type: a number for float fields, a point for Vec2
  // ones.
  const auto set = [=](TweenValue value) {
    if constexpr (std::same_as<T, float>) {
      (node->*field.set)(value.AsNumber());
    } else {
      (node->*field.set)(value.AsPoint());
    }
  };
  return AnimateNode(node, {get, set, std::move(route)}, to, seconds);
}

Tween AnimateAxis(Node* node, Field<Vec2> field, float Vec2::*axis, float to, float seconds) {
  const auto get = [=] { return (node->*field.get)().*axis; };
  const auto set = [=](TweenValue value) {
    // Reads the whole point again at each write, so the other coordinate can be moved by another
    // tween at the same time.
    Vec2 point = (node->*field.get)();
    point.*axis = value.AsNumber();
    (node->*field.set)(point);
  };
  return AnimateNode(node, {get, set}, to, seconds);
}

// Visits shrinking offsets from the start and comes back. `next` turns one swing's direction into the next.
template <class T>
Tween Swing(Node* node, Field<T> field, Vec2 first, float seconds, int vibrato,
            const std::function<Vec2(Vec2 last, int swing)>& next) {
  // With vibrato 10, half a second gives 5 swings. Two are needed at the least, one out and one
  // back.
  const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
  std::vector<Vec2> offsets{{}, first};
  for (int swing = 1; swing < swings; ++swing) {
    first = next(first, swing);
    // Scales by the swings that are left and forces the last offset to zero, so the value ends
    // where it began. For 5 swings the factors are 0, 1, 0.8, 0.6, 0.4 and 0. `first` itself stays
    // unscaled, so `next` gets the full swing.
    const int left = swing + 1 < swings ? swings - swing : 0;
    offsets.push_back(first * static_cast<float>(left) / static_cast<float>(swings));
  }
  // The offsets are fixed when the tween is made, so a loop or replay repeats the same swings,
  // random ones too.
  auto route = [offsets = std::move(offsets), swings](TweenValue from, TweenValue, float progress) {
    // The root makes the first swings the quickest.
    const float place = std::sqrt(std::clamp(progress, 0.f, 1.f)) * static_cast<float>(swings);
    // At progress 1 `place` equals `swings`; the cap keeps swing + 1 within the offsets and makes
    // t 1, which lands on the final zero. At progress 0.25 the root is 0.5, so half the swings are
    // already done.
    const int swing = std::min(static_cast<int>(place), swings - 1);
    const float t = Eased(Ease::InOutSine, place - static_cast<float>(swing));
    return from.AsPoint() + Lerp(offsets[swing], offsets[swing + 1], t);
  };
  // The end value of 0 is a filler that the route ignores.
  return AnimateField(node, field, 0, seconds, std::move(route)).Ease(Ease::Linear);
}

template <class T>
Tween Punch(Node* node, Field<T> field, Vec2 punch, float seconds, int vibrato, float elasticity) {
  // A punch of 10 with elasticity 0.5 and 5 swings visits 10, -4, 6, -2 and 0. Zero elasticity
  // brings the odd swings just back to the start.
  return Swing(node, field, punch, seconds, vibrato,
               [=](Vec2, int swing) { return swing % 2 == 1 ? punch * -elasticity : punch; });
}

template <class T>
Tween Shake(Node* node, Field<T> field, float strength, float seconds, int vibrato) {
  // Turns the last swing round and bends it by up to 45 either way, so the shake keeps crossing
  // the start without retracing one line.
  const auto roughly_back = [strength](Vec2 last, int) {
    return Direction(AngleOf(-last) + Random::Inst().Range(-45.f, 45.f)) * strength;
  };
  return Swing(node, field, roughly_back({1, 0}, 0), seconds, vibrato, roughly_back);
}

}  // namespace

// Needs the full Component type, which the header only declares.
TweenTarget::TweenTarget(const Component& component) : node(&component.GetNode()) {}

Tween MoveTo(TweenTarget target, Vec2 position, float seconds, Space space) {
  return AnimateField(target.node, PositionIn(space), position, seconds);
}
Tween MoveXTo(TweenTarget target, float x, float seconds, Space space) {
  return AnimateAxis(target.node, PositionIn(space), &Vec2::x, x, seconds);
}
Tween MoveYTo(TweenTarget target, float y, float seconds, Space space) {
  return AnimateAxis(target.node, PositionIn(space), &Vec2::y, y, seconds);
}
Tween ScaleTo(TweenTarget target, TweenValue scale, float seconds) {
  return AnimateField(target.node, kScale, scale, seconds);
}
Tween ScaleXTo(TweenTarget target, float scale, float seconds) {
  return AnimateAxis(target.node, kScale, &Vec2::x, scale, seconds);
}
Tween ScaleYTo(TweenTarget target, float scale, float seconds) {
  return AnimateAxis(target.node, kScale, &Vec2::y, scale, seconds);
}
Tween RotateTo(TweenTarget target, float degrees, float seconds) {
  return AnimateField(target.node, kRotation, degrees, seconds);
}
Tween SizeTo(TweenTarget target, Vec2 size, float seconds) {
  return AnimateField(target.node, kSize, size, seconds);
}
Tween FadeTo(TweenTarget target, float opacity, float seconds) {
  return AnimateField(target.node, kOpacity, opacity, seconds);
}

Tween AlphaTo(Graphic& graphic, float alpha, float seconds) {
  // Both lambdas hold a bare reference to the graphic, so they must not run after it is gone;
  // TweenJob tests HasProperty() before it reads or writes.
  const auto set = [&graphic](TweenValue value) { graphic.SetAlpha(value.AsNumber()); };
  return Animate(graphic, {[&graphic] { return graphic.GetColor().a; }, set}, alpha, seconds);
}

Tween ColorTo(Graphic& graphic, Color color, float seconds) {
  // Writes all four channels, so it competes with an AlphaTo on the same graphic.
  const auto set = [&graphic](TweenValue value) { graphic.SetColor(value.channels); };
  return Animate(graphic, {[&graphic] { return graphic.GetColor(); }, set}, color, seconds);
}

Tween MoveAlong(TweenTarget target, std::vector<Vec2> points, float seconds, PathType type, Space space) {
  auto route = [points = std::move(points), type, path = std::optional<Path>()](TweenValue from, TweenValue,
                                                                                float progress) mutable {
    // The path is built at the first call, because the start is unknown until the tween begins. It
    // is then kept, so later loops follow the same path even from another start.
    if (!path) {
      constexpr float kSamePoint = 1e-3f;
      // A first point that already matches the start is not doubled, which would add a stretch of
      // no length. With no points at all, the path is the start alone.
      if (points.empty() || Distance(points.front(), from.AsPoint()) > kSamePoint) {
        points.insert(points.begin(), from.AsPoint());
      }
      path.emplace(points, type);
    }
    return path->At(progress);
  };
  return AnimateField(target.node, PositionIn(space), 0, seconds, std::move(route));
}

Tween JumpTo(TweenTarget target, Vec2 position, float height, float seconds, Space space, int jumps) {
  const auto route = [height, jumps](TweenValue from, TweenValue to, float progress) {
    // Progress within the current jump: with 2 jumps, 0.25 gives 0.5, the top of the first. At the
    // very end it wraps to 0, where the height is 0 as well.
    const float t = std::fmod(std::clamp(progress, 0.f, 1.f) * static_cast<float>(jumps), 1.f);
    // 4 * t * (1 - t) is 0 at both ends and 1 in the middle, so the jump peaks at exactly `height`
    // above the straight line.
    return Lerp(from.AsPoint(), to.AsPoint(), progress) + Vec2(0, 4 * height * t * (1 - t));
  };
  return AnimateField(target.node, PositionIn(space), position, seconds, route).Ease(Ease::Linear);
}

Tween PunchScale(TweenTarget target, TweenValue punch, float seconds, int vibrato, float elasticity) {
  return Punch(target.node, kScale, punch.AsPoint(), seconds, vibrato, elasticity);
}
Tween PunchRotation(TweenTarget target, float degrees, float seconds, int vibrato, float elasticity) {
  // The degrees travel in x, since Swing works on points for every kind of field.
  return Punch(target.node, kRotation, {degrees, 0}, seconds, vibrato, elasticity);
}
Tween PunchPosition(TweenTarget target, Vec2 punch, float seconds, int vibrato, float elasticity) {
  return Punch(target.node, PositionIn(Space::Local), punch, seconds, vibrato, elasticity);
}
Tween ShakeRotation(TweenTarget target, float degrees, float seconds, int vibrato) {
  return Shake(target.node, kRotation, degrees, seconds, vibrato);
}
Tween ShakePosition(TweenTarget target, float distance, float seconds, int vibrato) {
  return Shake(target.node, PositionIn(Space::Local), distance, seconds, vibrato);
}
