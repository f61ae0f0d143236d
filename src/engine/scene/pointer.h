#pragma once

#include "engine/core/geometry.h"

// Positions are canvas units.
struct PointerEvent {
  Vec2 position;
  Vec2 press_position;
  Vec2 delta;  // since the last event of this press
  bool dragging = false;

  Vec2 WorldPosition() const;
};

// A component takes pointer input by also deriving from these. An event goes to the topmost node under the
// pointer, or else to its nearest ancestor, that has handlers of that kind.

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  // Also when a drag of another node, such as a list around this one, takes the press away.
  virtual void OnPointerUp(const PointerEvent&) {}
  // After the release, if that was over the pressed node and no drag had begun.
  virtual void OnClick(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  // Positive notches turn the wheel away from the player.
  virtual void OnWheel(float notches) = 0;

 protected:
  ~WheelHandler() = default;
};
