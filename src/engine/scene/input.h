#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/singleton.h"
#include "engine/scene/pointer.h"

class Node;

// The one pointer and the keys. The window or the driver reports; the scene hears at its next step.
class Input : public Singleton<Input> {
 public:
  // Positions are canvas units.
  void Press(Vec2 position) { queue_.push_back({Kind::Press, position}); }
  void Move(Vec2 position);
  void Release(Vec2 position) { queue_.push_back({Kind::Release, position}); }
  void Wheel(Vec2 position, float notches) { queue_.push_back({Kind::Wheel, position, notches}); }
  void Back() { queue_.push_back({Kind::Back}); }
  void Type(std::string text) { queue_.push_back({Kind::Text, {}, 0, std::move(text)}); }
  void Backspace() { queue_.push_back({Kind::Backspace}); }
  // Ends a press without a click, as when the window goes away under the finger.
  void Cancel() { queue_.push_back({Kind::Cancel}); }

  void Dispatch();

  // While `owner` lives, the back key goes to this handler alone, or to that of a later claim.
  void ClaimBack(const Object& owner, Action handler) {
    back_claims_.emplace_back(owner.Life(), std::move(handler));
  }

  bool IsPressed() const { return pressed_; }
  Vec2 Position() const { return pointer_.position; }

  Signal<const PointerEvent&> on_press;  // every press, wherever it lands, before its handlers
  Signal<> on_back;
  Signal<const std::string&> on_text;
  Signal<> on_backspace;

 private:
  enum class Kind { Press, Move, Release, Cancel, Wheel, Back, Text, Backspace };
  struct Report {
    Kind kind;
    Vec2 position;
    float notches = 0;
    std::string text;
  };

  void Handle(const Report& report);
  void HandlePress(Vec2 position);
  void HandleMove(Vec2 position);
  void HandleBack();
  void BeginDrag();
  void EndPress(bool may_click);

  std::vector<Report> queue_;
  std::vector<std::pair<Lifeline, Action>> back_claims_;
  PointerEvent pointer_;
  bool pressed_ = false;
  Ref<Node> press_target_;
  Ref<Node> drag_target_;
};
