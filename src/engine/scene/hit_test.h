#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"

class Node;

// The topmost node that catches the pointer at a point of the canvas.
Node* HitTest(Vec2 point);

// A point, as central as can be, at which the pointer lands on this visible node, on something under it in
// the tree, or on the control that it is a part of. None when it is hidden or covered.
std::optional<Vec2> ReachablePoint(const Node& node);

struct ReachableControl {
  Node* node;
  Vec2 point;
};
// Every visible node with a press handler that a tap can reach now, bottom first.
std::vector<ReachableControl> ReachableControls();
