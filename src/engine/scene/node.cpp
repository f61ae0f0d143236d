/*
 * Keeps the scene tree and what follows from a node's place in it: ownership, activity, visibility
 * and destruction. Parents own their children, and a node changes place by way of Detach, which
 * hands that ownership over. Activity is cached in active_in_scene_, so Attach, SetParent and
 * SetActive go through RefreshActive, which also tells the components. Destroy only marks the node
 * and queues it with the scene; DestroyNow runs the hooks and frees it.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/scene.h"

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
  Expire();
  // All components expire before the first is deleted, so none is deleted while another is still
  // unexpired.
  for (const auto& component : components_) component->Expire();
  components_.clear();
}

Node& Node::SetName(std::string name) {
  name_ = std::move(name);
  return *this;
}

Node& Node::SetTag(std::string tag) {
  tag_ = std::move(tag);
  return *this;
}

Node& Node::AddChild(std::string name) { return Attach(std::make_unique<Node>(std::move(name))); }

Node& Node::Attach(std::unique_ptr<Node> child) {
  Node& attached = *children_.emplace_back(std::move(child));
  attached.parent_ = this;
  attached.RefreshActive();
  attached.Redraw();
  return attached;
}

// Needs a parent. The caller owns the result, and dropping it deletes the node. The cached
// activity is left as it was, for RefreshActive to compare with after a move.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent_->children_;
  const auto slot = siblings.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*slot);
  siblings.erase(slot);
  parent_ = nullptr;
  return self;
}

void Node::SetParent(Node& parent, Keep keep) {
  // Moving a node under itself or its own descendant would make a ring of owners cut off from the
  // tree.
  if (!parent_ || parent_ == &parent || parent.IsWithin(*this)) return;
  // Both depend on the old parent, so they must be read before Detach.
  const Transform to_canvas = ToCanvas();
  const Vec2 size = Size();
  parent.children_.push_back(Detach());
  parent_ = &parent;
  if (keep == Keep::Place) {
    SetSize(size);
    // Under a parent scaled to nothing no pose would keep the place, and trying would lose the scale.
    const Transform from_canvas = parent.ToCanvas().Inverse();
    if (from_canvas.Determinant() != 0) TakePose(from_canvas * to_canvas);
  }
  RefreshActive();
  Redraw();
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

int Node::SiblingIndex() const {
  int index = 0;
  while (parent_ && parent_->children_[index].get() != this) ++index;
  return index;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  index = std::clamp(index, 0, parent_->ChildCount() - 1);
  if (index == SiblingIndex()) return;
  Node* parent = parent_;
  std::unique_ptr<Node> self = Detach();
  // The index counts without this node: in A B C, moving A to 1 leaves B C and then gives B A C.
  // The clamp above keeps it at or before the end of the shortened list.
  parent->children_.insert(parent->children_.begin() + index, std::move(self));
  parent_ = parent;
  Redraw();
}

void Node::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->ChildCount() - 1);
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    // A dead end does not stop the search: with two children called Panel, "Panel/Title" finds the
    // Title of the second when the first has none.
    if (Node* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Node* Node::FindDeep(std::string_view name) const {
  Node* inactive = nullptr;
  for (const auto& child : children_) {
    // A match is not searched further. If it is inactive, nothing under it can be active in the
    // scene either; the first inactive match is kept as the fallback.
    Node* found = child->name_ == name ? child.get() : child->FindDeep(name);
    if (found && found->active_in_scene_) return found;
    if (!inactive) inactive = found;
  }
  return inactive;
}

// The root's name is left out, so Title in a Panel under the root gives "Panel/Title", which Find
// on the root understands.
std::string Node::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + "/" + name_ : name_; }

void Node::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  Scene::Inst().doomed_.emplace_back(*this);
}

void Node::DestroyChildren() {
  for (const auto& child : children_) child->Destroy();
}

// A child counts as destroyed only through its parents, so moving it to a living parent in time
// saves it.
bool Node::IsDestroyed() const { return destroyed_ || (parent_ && parent_->IsDestroyed()); }

void Node::DestroyNow() {
  if (!parent_) return;
  // Switching off first lets live components get OnDisable before OnDestroy. Detach then drops the
  // only owner, so nothing may touch this node afterwards.
  SetActive(false);
  NotifyDestroyed();
  Detach();
}

// Parents first, so that one can still rescue a child, say into a pool.
void Node::NotifyDestroyed() {
  // Counted by index, since OnDestroy may add a component and make the vector move.
  for (size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->awake_) components_[i]->OnDestroy();
  }
  for (Node* child : Children()) {
    // The snapshot may name a child that a hook has since moved elsewhere; that one is passed
    // over.
    if (child->parent_ == this) child->NotifyDestroyed();
  }
}

Component& Node::Adopt(Component* component) {
  components_.emplace_back(component);
  // The hooks read the node, so it must be set before the sync. On an active node Awake and
  // OnEnable run in here, before Add returns: fields set on its result come too late for them.
  component->node_ = this;
  component->SyncWithNode();
  Redraw();
  return *component;
}

std::vector<Component*> Node::ComponentsInTree() const {
  std::vector<Component*> all;
  CollectComponents(all);
  return all;
}

void Node::CollectComponents(std::vector<Component*>& into) const {
  for (const auto& component : components_) into.push_back(component.get());
  for (const auto& child : children_) child->CollectComponents(into);
}

Node& Node::SetActive(bool active) {
  if (active_ != active) {
    active_ = active;
    RefreshActive();
  }
  return *this;
}

// The whole subtree switches before the first hook runs, so hooks see a consistent tree.
void Node::RefreshActive() {
  // No parent counts as an inactive one, which keeps a detached tree asleep.
  const bool parent_active = parent_ && parent_->active_in_scene_;
  if (active_in_scene_ == (active_ && parent_active)) return;
  SpreadActive(parent_active);
  Scene::MarkChanged();
  // The list is a copy, so hooks may add nodes and components during the walk.
  for (Component* component : ComponentsInTree()) component->SyncWithNode();
}

void Node::SpreadActive(bool parent_active) {
  active_in_scene_ = active_ && parent_active;
  for (const auto& child : children_) child->SpreadActive(active_in_scene_);
}

Node& Node::SetOpacity(float opacity) {
  opacity = std::clamp(opacity, 0.0f, 1.0f);
  if (opacity == 0) Redraw();  // afterwards the node no longer counts as showing
  return Change(opacity_, opacity);
}

bool Node::IsVisible() const {
  return active_in_scene_ && opacity_ > 0 && (!parent_ || parent_->IsVisible());
}

Node& Node::SetClipsChildren(bool clips) { return Change(clips_children_, clips); }

Node& Node::SetDrawOrder(std::optional<int> order) { return Change(draw_order_, order); }

void Node::Redraw() const {
  // The cheap test comes first: once a frame is due, the climb through the parents is spared.
  if (!Scene::HasChanged() && IsVisible()) Scene::MarkChanged();
}

Node& Node::SetBlocksInput(bool blocks) {
  blocks_input_ = blocks;
  return *this;
}

Node& Node::SetHitTestable(bool takes) {
  hit_testable_ = takes;
  return *this;
}
