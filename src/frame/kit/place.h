#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace kit {

// Where a widget lies in its parent: {x, y}, {x, y, width} or {x, y, width, height}. x and y lead from the
// parent's centre to the widget's, y up. A side that is left out is the widget's usual one.
struct Place {
  constexpr Place() = default;
  template <class X, class Y, class Width = int, class Height = int>
  constexpr Place(X x, Y y, Width width = 0, Height height = 0) : at(x, y), size(width, height) {}

  // The size, with `usual` for the sides that were left out.
  constexpr Vec2 SizeOr(Vec2 usual) const {
    return {size.x > 0 ? size.x : usual.x, size.y > 0 ? size.y : usual.y};
  }

  Vec2 at;
  Vec2 size;
  Vec2 anchor = anchor::kCenter;
  std::optional<Insets> margins;  // fills the parent instead
};

// A place measured from an edge or corner of the parent: kit::Top(0, -80, 400, 60).
struct Edge {
  template <class... Numbers>
  constexpr Place operator()(Numbers... numbers) const {
    Place place(numbers...);
    place.anchor = anchor;
    return place;
  }

  Vec2 anchor;
};

inline constexpr Edge TopLeft{anchor::kTopLeft}, Top{anchor::kTop}, TopRight{anchor::kTopRight};
inline constexpr Edge Left{anchor::kLeft}, Right{anchor::kRight};
inline constexpr Edge BottomLeft{anchor::kBottomLeft}, Bottom{anchor::kBottom},
    BottomRight{anchor::kBottomRight};

// All of the parent but the margins: left, top, right, bottom.
constexpr Place Fill(Insets margins = {}) {
  Place place;
  place.margins = margins;
  return place;
}

}  // namespace kit
