#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

// Places the active children of its node, at the end of every frame.
class Layout : public Component {
 public:
  // For code that needs the children's places before the frame ends.
  virtual void Arrange() = 0;

 private:
  void OnEnable() override { Arrange(); }
  void LateUpdate() override { Arrange(); }
};

// Children side by side, each with the size that it has.
class RowLayout : public Layout {
 public:
  enum class Axis { LeftToRight, TopToBottom };
  struct Options {
    Axis axis = Axis::LeftToRight;
    float spacing = 0;
    Insets padding;
    Vec2 align{0.5, 0.5};  // an anchor: where the row lies in a node with room to spare
    bool fit = false;      // makes the node as long as the row
  };

  explicit RowLayout(Options options) : options_(options) {}

  void Arrange() override;

 private:
  Options options_;
};

// Children in equal cells, row by row from the top, the columns centred in the node.
class GridLayout : public Layout {
 public:
  struct Options {
    int columns = 1;
    Vec2 cell;
    Vec2 spacing;
    Insets padding;
    bool fit = false;  // makes the node as high as the grid
  };

  explicit GridLayout(Options options) : options_(options) {}

  void Arrange() override;

 private:
  Options options_;
};
