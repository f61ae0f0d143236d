/*
 * Drives the components through the phases of a step, destroys nodes at its end and draws the
 * tree. Components enter scheduled_ through Schedule, get their calls from ForEachScheduled during
 * Update and LateUpdate, and are dropped again in EndFrame, which also destroys the nodes listed
 * in doomed_. Both lists hold Refs that are tested before use, because a target may be gone by the
 * time its turn comes.
 */
#include "engine/scene/scene.h"

#include "engine/render/draw_list.h"
#include "engine/scene/display_list.h"
#include "engine/scene/graphic.h"
#include "engine/scene/input.h"

namespace {

void CollectTagged(const Node& parent, std::string_view tag, std::vector<Node*>& into) {
  for (Node* node : parent.Children()) {
    // Skipping a node skips the recursion too, so nothing below it is found either.
    if (!node->IsActiveInScene() || node->IsDestroyed()) continue;
    if (node->Tag() == tag) into.push_back(node);
    CollectTagged(*node, tag, into);
  }
}

int CountUnder(const Node& node) {
  int count = node.ChildCount();
  for (int i = 0; i < node.ChildCount(); ++i) count += CountUnder(node.Child(i));
  return count;
}

}  // namespace

Scene::Scene() : display_(std::make_unique<DisplayList>()) {
  root_.active_in_scene_ = true;
  SetCanvasSize({kCanvasWidth, kMinCanvasHeight});
  canvas_ = root_.AddChild("Canvas").Stretch();
}

Scene::~Scene() = default;

void Scene::SetCanvasSize(Vec2 size) { root_.SetSize(size); }

std::vector<Node*> Scene::FindWithTag(std::string_view tag) const {
  std::vector<Node*> tagged;
  CollectTagged(root_, tag, tagged);
  return tagged;
}

int Scene::NodeCount() const { return CountUnder(root_); }

void Scene::Schedule(Component& component) {
  // The flag keeps a component from being listed twice. EndFrame clears it on those it drops, so
  // that they can be scheduled again.
  if (!std::exchange(component.scheduled_, true)) scheduled_.emplace_back(component);
}

// By index, because a hook may schedule more components; they get their turn in the same pass.
template <class Call>
void Scene::ForEachScheduled(Call call) {
  for (size_t i = 0; i < scheduled_.size(); ++i) {
    Component* component = scheduled_[i].Get();
    if (!component || !component->live_) continue;
    if (!std::exchange(component->started_, true)) component->Start();
    // Read again, because Start may have changed it.
    if (component->live_) call(*component);
  }
}

void Scene::Update() {
  ++frame_;
  time_ += DeltaTime();
  // Before the components' turn, so that they update with this step's input already handled.
  Input::Inst().Dispatch();
  ForEachScheduled([](Component& component) {
    if (component.updates_) component.Update();
  });
}

void Scene::LateUpdate() {
  ForEachScheduled([](Component& component) {
    if (component.late_updates_) component.LateUpdate();
  });
}

void Scene::EndFrame() {
  // By index, so that nodes doomed while others are destroyed still go in this pass.
  for (size_t i = 0; i < doomed_.size(); ++i) {
    if (Node* node = doomed_[i].Get()) node->DestroyNow();
  }
  doomed_.clear();
  std::erase_if(scheduled_, [](const Ref<Component>& component) {
    if (!component) return true;
    component->scheduled_ = component->live_ && (component->updates_ || component->late_updates_);
    return !component->scheduled_;
  });
}

void Scene::Clear() {
  // The count leaves out the root, so 1 means the canvas alone. Repeated because hooks may add
  // nodes during the destruction.
  while (NodeCount() > 1) {
    canvas_->DestroyChildren();
    for (Node* node : root_.Children()) {
      if (canvas_ != node) node->Destroy();
    }
    EndFrame();
  }
}

void Scene::Draw(DrawList& list) {
  display_->Collect(root_, DisplayList::Purpose::Drawing);
  for (const DisplayList::Entry& entry : display_->Entries()) {
    for (const auto& component : entry.node->Components()) {
      auto* graphic = dynamic_cast<Graphic*>(component.get());
      if (!graphic || !graphic->IsLive()) continue;
      // Opacities multiply: a graphic with alpha 0.5 in an entry with opacity 0.5 is drawn at
      // 0.25.
      const Color tint = graphic->GetColor().WithAlpha(graphic->GetColor().a * entry.opacity);
      if (tint.a <= 0) continue;
      list.SetClip(entry.clip);
      graphic->Draw(list, {entry.to_canvas, entry.node->LocalRect(), tint});
    }
  }
  changed_ = false;
}
