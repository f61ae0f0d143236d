/*
 * Places a node's shown children in a row or a grid. Where an Arrange method measures first, that
 * pass and the placing pass must visit the same children, so both use ForEachShown. With `fit`
 * set, the node is resized before its inner rectangle is read, so that the children are placed by
 * the new size.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace {

template <class Call>
void ForEachShown(const Node& parent, Call call) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Node& child = parent.Child(i);
    if (child.IsActive() && !child.IsDestroyed()) call(child);
  }
}

Rect Inside(const Node& node, Insets padding) {
  const Rect rect = node.LocalRect();
  return {rect.min + Vec2(padding.left, padding.bottom), rect.max - Vec2(padding.right, padding.top)};
}

// Subtracting the centre of the child's own rectangle puts its middle on the spot, wherever its
// origin lies.
void PlaceCenter(Node& child, Vec2 center) { child.SetLocalPosition(center - child.LocalRect().Center()); }

}  // namespace

void RowLayout::Arrange() {
  Node& node = GetNode();
  const Insets& padding = options_.padding;
  const bool across = options_.axis == Axis::LeftToRight;
  const auto extent = [&](const Node& child) { return across ? child.Size().x : child.Size().y; };

  // Starts one spacing short, since each child adds one: three children of 50 with spacing 10 make
  // -10 + 3 * 60 = 170.
  float length = -options_.spacing;
  ForEachShown(node, [&](const Node& child) { length += extent(child) + options_.spacing; });
  length = std::max(length, 0.0f);
  if (options_.fit) {
    node.SetSize(across ? Vec2(length + padding.left + padding.right, node.Size().y)
                        : Vec2(node.Size().x, length + padding.top + padding.bottom));
  }

  const Rect inside = Inside(node, padding);
  const Vec2 pin = inside.At(options_.align);
  float run = 0;
  ForEachShown(node, [&](Node& child) {
    // Across the row, an align of 0 puts the child's lower or left edge on the pin, and 1 the
    // opposite edge.
    const Vec2 beside_pin = pin + child.Size() * (anchor::kCenter - options_.align);
    const float middle = run + extent(child) / 2;
    // The row starts its aligned share before the pin. Downwards the share is 1 - align.y and
    // `middle` is subtracted, because y grows upwards.
    PlaceCenter(child, across ? Vec2(pin.x - length * options_.align.x + middle, beside_pin.y)
                              : Vec2(beside_pin.x, pin.y + length * (1 - options_.align.y) - middle));
    run += extent(child) + options_.spacing;
  });
}

void GridLayout::Arrange() {
  Node& node = GetNode();
  const int columns = std::max(options_.columns, 1);
  const Vec2 pitch = options_.cell + options_.spacing;

  if (options_.fit) {
    int count = 0;
    ForEachShown(node, [&](const Node&) { ++count; });
    // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const float height = std::max(rows * pitch.y - options_.spacing.y, 0.0f);
    node.SetSize({node.Size().x, height + options_.padding.top + options_.padding.bottom});
  }

  // The centre of the first cell. Three columns with a pitch of 110 start 110 left of the middle.
  const Vec2 first =
      Inside(node, options_.padding).At(anchor::kTop) - Vec2(pitch.x * (columns - 1), options_.cell.y) / 2;
  int index = 0;
  ForEachShown(node, [&](Node& child) {
    child.SetSize(options_.cell);
    PlaceCenter(child, first + pitch * Vec2(index % columns, -(index / columns)));
    ++index;
  });
}
