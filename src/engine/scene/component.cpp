#include "engine/scene/component.h"

#include "engine/scene/scene.h"

void Component::SetActive(bool active) { node_->SetActive(active); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  node_->Redraw();
  SyncWithNode();
}

// Any hook may switch the node again, so each step looks at the state afresh.
void Component::SyncWithNode() {
  if (!awake_ && node_->IsActiveInScene()) {
    awake_ = true;
    Awake();
  }
  const bool live = enabled_ && node_->IsActiveInScene();
  if (live == live_) return;
  live_ = live;
  if (live) {
    Scene::Inst().Schedule(*this);
    OnEnable();
  } else {
    OnDisable();
  }
}
