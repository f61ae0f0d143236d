#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/pointer.h"

// Moves a content node along one axis behind its own node, which is the viewport and clips it.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  enum class Axis { Vertical, Horizontal };
  enum class Ends { Elastic, Clamped };
  struct Options {
    Axis axis = Axis::Vertical;
    Ends ends = Ends::Elastic;
    bool inertia = true;
    float deceleration = 0.135f;  // the share of the speed that is left after a second
  };

  explicit ScrollView(Options options) : options_(options) {}
  ScrollView() : ScrollView(Options()) {}

  // The content is a child of this node.
  void SetContent(Node& content);
  Node& Content() const { return *content_; }
  void SetEnds(Ends ends) { options_.ends = ends; }

  // 0 shows the content's left or bottom end, 1 its right or top end.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);

  // Canvas units a second; exactly zero at rest.
  float Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = 0; }
  bool IsDragging() const { return dragging_; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

  // Once a frame in which the content moved, whoever moved it, with the normalized position.
  Signal<float> on_scrolled;

 private:
  struct Range {
    float low;
    float high;
  };

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void Coast();
  float Along(Vec2 vector) const { return options_.axis == Axis::Vertical ? vector.y : vector.x; }
  float PointerAlong(const PointerEvent& event) const;
  float Offset() const;
  void SetOffset(float offset);
  Range Limits() const;
  float Overshoot(float offset) const;

  Options options_;
  Ref<Node> content_;
  float velocity_ = 0;
  float last_offset_ = 0;
  float grab_ = 0;  // the content's offset from the pointer during a drag
  bool dragging_ = false;
};
