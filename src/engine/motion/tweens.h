#pragma once

#include <vector>

#include "engine/motion/path.h"
#include "engine/motion/tween.h"

class Component;
class Graphic;
class Node;

// A node, given by itself, by one of its components or by a Ref to either. A null Ref makes a tween that
// only takes up its time in a sequence.
struct TweenTarget {
  TweenTarget(Node& target) : node(&target) {}
  TweenTarget(const Component& component);
  template <class T>
  TweenTarget(const Ref<T>& ref) : node(ref ? TweenTarget(*ref).node : nullptr) {}

  Node* node;
};

// Which of a node's positions is meant.
enum class Space { Local, Anchored, Canvas, World };

// Each of these tweens is owned by its target.
Tween MoveTo(TweenTarget target, Vec2 position, float seconds, Space space = Space::Local);
Tween MoveXTo(TweenTarget target, float x, float seconds, Space space = Space::Local);
Tween MoveYTo(TweenTarget target, float y, float seconds, Space space = Space::Local);
Tween ScaleTo(TweenTarget target, TweenValue scale, float seconds);  // a number or {x, y}
Tween ScaleXTo(TweenTarget target, float scale, float seconds);
Tween ScaleYTo(TweenTarget target, float scale, float seconds);
Tween RotateTo(TweenTarget target, float degrees, float seconds);  // 0 to 720 is two turns
Tween SizeTo(TweenTarget target, Vec2 size, float seconds);
Tween FadeTo(TweenTarget target, float opacity, float seconds);  // the node with all under it
Tween AlphaTo(Graphic& graphic, float alpha, float seconds);     // one graphic's own colour
Tween ColorTo(Graphic& graphic, Color color, float seconds);

// From where the node stands when the tween begins, through every point.
Tween MoveAlong(TweenTarget target, std::vector<Vec2> points, float seconds, PathType type = PathType::Linear,
                Space space = Space::Local);

// The rest are linear unless eased. A jump's height is in the units of its space.
Tween JumpTo(TweenTarget target, Vec2 position, float height, float seconds, Space space = Space::Local,
             int jumps = 1);

// Out by `punch`, then back to the start in shrinking swings: `vibrato` a second, two at the least.
// `elasticity` is how far they pass the start, from 0 to 1.
Tween PunchScale(TweenTarget target, TweenValue punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(TweenTarget target, float degrees, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(TweenTarget target, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);

// A punch whose swings go in random directions.
Tween ShakeRotation(TweenTarget target, float degrees, float seconds, int vibrato = 10);
Tween ShakePosition(TweenTarget target, float distance, float seconds, int vibrato = 10);
