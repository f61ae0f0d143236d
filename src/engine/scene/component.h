#pragma once

#include "engine/core/object.h"

class Node;

// A behaviour or a look of a node, made with Node::Add. Its node is not known yet in the constructor.
class Component : public Object {
 public:
  Node& GetNode() const { return *node_; }

  // Shows or hides the whole node.
  void SetActive(bool active);

  // Switches this component alone.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }

  // Enabled, on a node that is active in the scene.
  bool IsLive() const { return live_; }

 protected:
  // Once, when the node is first active in the scene; a template has filled every field by then.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the first Update.
  virtual void Start() {}
  virtual void OnDisable() {}
  // At the end of the frame in which the node was destroyed, and only after an Awake.
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class Scene;

  // Every frame. The defaults sign off, so that components without per-frame work cost nothing.
  virtual void Update() { updates_ = false; }
  virtual void LateUpdate() { late_updates_ = false; }

  void SyncWithNode();

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;
  bool started_ = false;
  bool scheduled_ = false;
  bool updates_ = true;
  bool late_updates_ = true;
};
