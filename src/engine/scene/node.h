#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

inline constexpr float kCanvasUnitsPerWorldUnit = 100;

// Points of a rectangle as fractions of it, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5}, kCenter{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};
}  // namespace anchor

// A rectangle in the scene tree. It owns its children and components; everyone else holds a Ref.
// Later siblings are drawn over earlier ones. Setters return the node, so that layouts can chain them.
class Node final : public Object {
 public:
  // A detached node: nothing on it wakes until it is attached to the scene.
  explicit Node(std::string name);
  ~Node() override;

  const std::string& Name() const { return name_; }
  Node& SetName(std::string name);
  const std::string& Tag() const { return tag_; }
  Node& SetTag(std::string tag);

  // The tree.
  Node& AddChild(std::string name);
  Node& Attach(std::unique_ptr<Node> child);
  // Becomes the last child of `parent`; to keep the place is to keep position, turn and scale on the canvas.
  enum class Keep { Place, LocalValues };
  void SetParent(Node& parent, Keep keep = Keep::Place);
  Node* Parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }
  // A snapshot, safe to walk while the tree changes.
  std::vector<Node*> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Is `ancestor` itself or lies under it.
  bool IsWithin(const Node& ancestor) const;
  // By a path of child names, "Panel/Title".
  Node* Find(std::string_view path) const;
  // By name at any depth; a node that is active in the scene is preferred.
  Node* FindDeep(std::string_view name) const;
  std::string Path() const;

  // Happens at the end of the frame. Until then the node stays in the tree but takes no input.
  void Destroy();
  void DestroyChildren();
  bool IsDestroyed() const;

  // Components.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Adopt(new T(std::forward<Args>(args)...)));
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  // These three start with the node itself and include inactive nodes.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (int i = 0; !found && i < ChildCount(); ++i) found = Child(i).GetInChildren<T>();
    return found;
  }
  template <class T>
  std::vector<T*> AllInChildren() const {
    std::vector<T*> all;
    for (Component* component : ComponentsInTree()) {
      if (auto* match = dynamic_cast<T*>(component)) all.push_back(match);
    }
    return all;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Showing.
  Node& SetActive(bool active);
  Node& Hidden() { return SetActive(false); }
  bool IsActive() const { return active_; }
  bool IsActiveInScene() const { return active_in_scene_; }
  // Every node is an opacity group: the value multiplies into all that lies under it.
  Node& SetOpacity(float opacity);
  float Opacity() const { return opacity_; }
  // Active in the scene and not faded out.
  bool IsVisible() const;
  // Cuts the drawing and the input of the children to this rectangle.
  Node& SetClipsChildren(bool clips = true);
  bool ClipsChildren() const { return clips_children_; }
  // Lifts the subtree out of tree order and of any clip: higher orders cover lower ones, and the rest is 0.
  Node& SetDrawOrder(std::optional<int> order);
  std::optional<int> DrawOrder() const { return draw_order_; }
  // Asks for a new frame, if the node shows.
  void Redraw() const;

  // Input. A node catches the pointer when it has a pointer handler or blocks; pictures alone do not.
  Node& SetBlocksInput(bool blocks = true);
  bool BlocksInput() const { return blocks_input_; }
  // False lets the pointer through the whole subtree.
  Node& SetHitTestable(bool takes);
  bool IsHitTestable() const { return hit_testable_; }

  // Layout. A new node has no size, and is anchored and pivoted at the centre.
  Node& At(float x, float y) { return SetAnchoredPosition({x, y}); }
  Node& At(Vec2 position) { return SetAnchoredPosition(position); }
  Node& Sized(float width, float height) { return SetSize({width, height}); }
  Node& Anchored(Vec2 point) { return SetAnchors(point, point); }
  // Fills the parent but for the margins.
  Node& Stretch(Insets margins = {});
  Node& SetAnchors(Vec2 min, Vec2 max);
  Node& SetPivot(Vec2 pivot);
  Vec2 Pivot() const { return pivot_; }
  Node& SetSize(Vec2 size);
  Vec2 Size() const;
  // The size less the span between the anchors.
  Node& SetSizeDelta(Vec2 delta);
  Vec2 SizeDelta() const { return size_delta_; }
  // The rectangle around the node's own pivot.
  Rect LocalRect() const;

  // Where the pivot is: from the anchor, from the parent's pivot, on the canvas, and in world units.
  Node& SetAnchoredPosition(Vec2 position);
  Vec2 AnchoredPosition() const { return anchored_position_; }
  Node& SetLocalPosition(Vec2 position);
  Vec2 LocalPosition() const { return AnchorPoint() + anchored_position_; }
  Node& SetCanvasPosition(Vec2 position);
  Vec2 CanvasPosition() const { return ToCanvas().origin; }
  Node& SetWorldPosition(Vec2 position) { return SetCanvasPosition(position * kCanvasUnitsPerWorldUnit); }
  Vec2 WorldPosition() const { return CanvasPosition() / kCanvasUnitsPerWorldUnit; }

  Node& SetScale(Vec2 scale);
  Node& SetScale(float scale) { return SetScale({scale, scale}); }
  Vec2 Scale() const { return scale_; }
  // Degrees, anticlockwise.
  Node& SetRotation(float degrees);
  float Rotation() const { return rotation_; }

  Transform ToParent() const { return Transform::From(LocalPosition(), rotation_, scale_); }
  Transform ToCanvas() const;
  Rect CanvasBounds() const { return ToCanvas().Bounds(LocalRect()); }

 private:
  friend class Scene;

  Component& Adopt(Component* component);
  std::vector<Component*> ComponentsInTree() const;
  void CollectComponents(std::vector<Component*>& into) const;
  std::unique_ptr<Node> Detach();
  void RefreshActive();
  void SpreadActive(bool parent_active);
  void DestroyNow();
  void NotifyDestroyed();
  Vec2 AnchorPoint() const;
  Vec2 AnchorSpan() const;
  void TakePose(const Transform& to_parent);
  template <class T>
  Node& Change(T& field, const T& value) {
    if (field != value) {
      field = value;
      Redraw();
    }
    return *this;
  }

  std::string name_;
  std::string tag_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec2 anchor_min_ = anchor::kCenter;
  Vec2 anchor_max_ = anchor::kCenter;
  Vec2 pivot_ = anchor::kCenter;
  Vec2 anchored_position_;
  Vec2 size_delta_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  float opacity_ = 1;
  std::optional<int> draw_order_;

  bool active_ = true;
  bool active_in_scene_ = false;
  bool destroyed_ = false;
  bool clips_children_ = false;
  bool blocks_input_ = false;
  bool hit_testable_ = true;
};
