/*
 * Finds which node gets the pointer at a canvas point, and where a given node can be reached.
 * Every public function builds its own Catchers from the input display list, so an answer holds
 * for the tree as it is at that moment. At answers for one point, Probe asks At over a grid, and
 * Controls probes the areas that have a live press handler.
 */
#include "engine/scene/hit_test.h"

#include <algorithm>

#include "engine/scene/display_list.h"
#include "engine/scene/pointer.h"
#include "engine/scene/scene.h"

namespace {

template <class Handler>
bool Handles(const Node& node) {
  return std::any_of(node.Components().begin(), node.Components().end(), [](const auto& component) {
    return component->IsLive() && dynamic_cast<Handler*>(component.get());
  });
}

// The nodes that catch the pointer, gathered once for any number of questions.
class Catchers {
 public:
  Catchers() {
    DisplayList display;
    display.Collect(Scene::Inst().Root(), DisplayList::Purpose::Input);
    for (const DisplayList::Entry& entry : display.Entries()) {
      const Node& node = *entry.node;
      const bool catches = node.BlocksInput() || Handles<PressHandler>(node) || Handles<DragHandler>(node);
      // A node scaled to nothing has no inverse to carry a point back into it, so it catches
      // nothing.
      if (!catches || node.IsDestroyed() || entry.to_canvas.Determinant() == 0) continue;
      areas_.push_back({entry.node, entry.to_canvas.Inverse(), node.LocalRect(), entry.clip});
    }
  }

  Node* At(Vec2 point) const {
    if (!Scene::Inst().Root().LocalRect().Contains(point)) return nullptr;
    // Areas lie bottom first, so the walk from the back meets the topmost one first.
    for (auto area = areas_.rbegin(); area != areas_.rend(); ++area) {
      if (area->clip && !area->clip->Contains(point)) continue;
      // The point is taken into the node's own coordinates, so a turned node is tested by its true
      // shape; the clip is a plain canvas rectangle.
      if (!area->rect.IsEmpty() && area->rect.Contains(area->from_canvas.Apply(point))) return area->node;
    }
    return nullptr;
  }

  // Tries a grid over the node, from the middle outwards.
  template <class Accept>
  std::optional<Vec2> Probe(const Node& node, Accept accept) const {
    static constexpr float kFractions[] = {0.5f, 0.7f, 0.3f, 0.85f, 0.15f, 0.95f, 0.05f};
    if (!node.IsVisible()) return std::nullopt;
    const Transform to_canvas = node.ToCanvas();
    // The whole middle column comes first: (0.5, 0.5), (0.5, 0.7), (0.5, 0.3) and so on, before x
    // moves to 0.7.
    for (const float x : kFractions) {
      for (const float y : kFractions) {
        const Vec2 point = to_canvas.Apply(node.LocalRect().At({x, y}));
        if (const Node* hit = At(point); hit && accept(*hit)) return point;
      }
    }
    return std::nullopt;
  }

  std::vector<ReachableControl> Controls() const {
    std::vector<ReachableControl> controls;
    for (const Area& area : areas_) {
      if (!Handles<PressHandler>(*area.node)) continue;
      const auto point = Probe(*area.node, [&](const Node& hit) { return &hit == area.node; });
      if (point) controls.push_back({area.node, *point});
    }
    return controls;
  }

 private:
  struct Area {
    Node* node;
    Transform from_canvas;
    Rect rect;
    std::optional<Rect> clip;
  };
  std::vector<Area> areas_;
};

}  // namespace

Node* HitTest(Vec2 point) { return Catchers().At(point); }

std::optional<Vec2> ReachablePoint(const Node& node) {
  const Catchers catchers;
  if (auto point = catchers.Probe(node, [&](const Node& hit) { return &hit == &node; })) return point;
  // With no spot of its own, a node may be reached through something under it in the tree. One
  // without a live press handler, such as a label on a button, may also be reached through an
  // ancestor that catches the pointer.
  return catchers.Probe(node, [&](const Node& hit) {
    return hit.IsWithin(node) || (!Handles<PressHandler>(node) && node.IsWithin(hit));
  });
}

std::vector<ReachableControl> ReachableControls() { return Catchers().Controls(); }
