/*
 * Flattens the node tree into entries that carry the transform, opacity, clip and order gathered
 * on the way down. Visit adds parents before children and earlier siblings before later ones, and
 * Collect then sorts by order, so the last entry is the topmost.
 */
#include "engine/scene/display_list.h"

#include <algorithm>

#include "engine/scene/node.h"

void DisplayList::Collect(Node& root, Purpose purpose) {
  entries_.clear();
  Visit(root, {}, purpose);
  const auto by_order = [](const Entry& a, const Entry& b) { return a.order < b.order; };
  // The sort must be stable: entries of equal order keep their tree order.
  if (!std::is_sorted(entries_.begin(), entries_.end(), by_order)) {
    std::stable_sort(entries_.begin(), entries_.end(), by_order);
  }
}

void DisplayList::Visit(Node& node, const Entry& inherited, Purpose purpose) {
  // A popup that is still fading in must already shield what lies under it.
  const bool wanted = purpose == Purpose::Drawing ? node.Opacity() > 0 : node.IsHitTestable();
  if (!node.IsActive() || !wanted) return;

  Entry entry{.node = &node,
              .to_canvas = inherited.to_canvas * node.ToParent(),
              .opacity = inherited.opacity * node.Opacity(),
              .clip = node.DrawOrder() ? std::nullopt : inherited.clip,
              .order = node.DrawOrder().value_or(inherited.order)};
  if (!node.Components().empty() || node.BlocksInput()) entries_.push_back(entry);

  // The node's own entry is already stored, so this clip narrows the children alone.
  if (node.ClipsChildren()) {
    const Rect bounds = entry.to_canvas.Bounds(node.LocalRect());
    entry.clip = entry.clip ? entry.clip->Intersection(bounds) : bounds;
    if (entry.clip->IsEmpty()) return;
  }
  for (int i = 0; i < node.ChildCount(); ++i) Visit(node.Child(i), entry, purpose);
}
