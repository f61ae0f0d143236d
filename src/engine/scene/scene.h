#pragma once

#include "engine/core/singleton.h"
#include "engine/core/step.h"
#include "engine/platform/clock.h"
#include "engine/scene/node.h"

class DisplayList;
class DrawList;

inline constexpr float kCanvasWidth = 768;
inline constexpr float kMinCanvasHeight = 1280;

// The tree of nodes and the time that passes in it.
class Scene : public Singleton<Scene> {
 public:
  Scene();
  ~Scene() override;

  Node& Root() { return root_; }
  // The root's child "Canvas": as large as the picture, with its origin in the centre.
  Node& Canvas() { return *canvas_; }
  void SetCanvasSize(Vec2 size);
  Vec2 CanvasSize() const { return root_.Size(); }

  Node* Find(std::string_view path) const { return root_.Find(path); }
  // Active nodes that are not being destroyed, in tree order.
  std::vector<Node*> FindWithTag(std::string_view tag) const;
  int NodeCount() const;

  // Seconds, under the time scale unless unscaled.
  float DeltaTime() const { return kStepSeconds * time_scale_; }
  double Time() const { return time_; }
  double UnscaledTime() const { return static_cast<double>(frame_) / kStepsPerSecond; }
  long Frame() const { return frame_; }
  float TimeScale() const { return time_scale_; }
  void SetTimeScale(float scale) { time_scale_ = scale; }

  // The phases of a step, in order; timers, routines and tweens run between the first two.
  void Update();
  void LateUpdate();
  void EndFrame();

  // Destroys everything but the canvas now, with all hooks. Must come before the singletons go.
  void Clear();

  // Appends the frame to `list`, and with that the scene counts as unchanged.
  void Draw(DrawList& list);
  static bool HasChanged() { return changed_; }
  static void MarkChanged() { changed_ = true; }

 private:
  friend class Component;
  friend class Node;

  void Schedule(Component& component);
  template <class Call>
  void ForEachScheduled(Call call);

  static inline bool changed_ = true;

  Node root_{"Scene"};
  Ref<Node> canvas_;
  std::vector<Ref<Component>> scheduled_;
  std::vector<Ref<Node>> doomed_;
  std::unique_ptr<DisplayList> display_;
  long frame_ = 0;
  double time_ = 0;
  float time_scale_ = 1;
};
