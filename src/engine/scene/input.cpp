/*
 * Queues reports and turns them into pointer, wheel, key and text events when Dispatch runs. A
 * press does one hit test and climbs from the hit node to the nearest press handler and the
 * nearest drag handler, which stay the targets until the press ends. Moves can turn the press into
 * a drag, and its end then brings OnEndDrag instead of a click.
 */
#include "engine/scene/input.h"

#include "engine/scene/hit_test.h"
#include "engine/scene/node.h"

namespace {

// A hand is never quite still: a press that strays less than this is still a tap.
constexpr float kDragThreshold = 14;

template <class Handler>
std::vector<Handler*> HandlersOn(const Node* node) {
  // The handlers are gathered before the first hook runs, so a hook that adds a component to the
  // node does not upset the walk over its components.
  std::vector<Handler*> handlers;
  if (!node || node->IsDestroyed()) return handlers;
  for (const auto& component : node->Components()) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (handler && component->IsLive()) handlers.push_back(handler);
  }
  return handlers;
}

template <class Handler>
Node* NearestWith(Node* node) {
  while (node && HandlersOn<Handler>(node).empty()) node = node->Parent();
  return node;
}

template <class Handler>
void Send(const Ref<Node>& target, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
  for (Handler* handler : HandlersOn<Handler>(target.Get())) (handler->*hook)(event);
}

void SendWheel(Vec2 position, float notches) {
  const Node* target = NearestWith<WheelHandler>(HitTest(position));
  for (WheelHandler* handler : HandlersOn<WheelHandler>(target)) handler->OnWheel(notches);
}

}  // namespace

Vec2 PointerEvent::WorldPosition() const { return position / kCanvasUnitsPerWorldUnit; }

void Input::Move(Vec2 position) {
  // Only the last of a run of moves is kept. Press, move, move, release becomes press, move,
  // release; a report of another kind ends the run, so the order holds.
  if (!queue_.empty() && queue_.back().kind == Kind::Move) queue_.pop_back();
  queue_.push_back({Kind::Move, position});
}

void Input::Dispatch() {
  // The queue is emptied first, so input reported from within a hook waits for the next Dispatch.
  for (const Report& report : std::exchange(queue_, {})) Handle(report);
}

void Input::Handle(const Report& report) {
  switch (report.kind) {
    case Kind::Press: return HandlePress(report.position);
    case Kind::Move: return HandleMove(report.position);
    // The last stretch counts as a move first: a release 20 units from the press, over a drag
    // target, makes a drag and not a click.
    case Kind::Release: HandleMove(report.position); return EndPress(/*may_click=*/true);
    case Kind::Cancel: return EndPress(/*may_click=*/false);
    case Kind::Wheel: return SendWheel(report.position, report.notches);
    case Kind::Back: return HandleBack();
    case Kind::Text: return on_text.Emit(report.text);
    case Kind::Backspace: return on_backspace.Emit();
  }
}

void Input::HandlePress(Vec2 position) {
  // A press that arrives before the last one was released ends that one without a click.
  EndPress(/*may_click=*/false);
  pressed_ = true;
  pointer_ = {.position = position, .press_position = position};
  Node* hit = HitTest(position);
  press_target_ = NearestWith<PressHandler>(hit);
  drag_target_ = NearestWith<DragHandler>(hit);
  on_press.Emit(pointer_);
  Send(press_target_, &PressHandler::OnPointerDown, pointer_);
}

void Input::HandleMove(Vec2 position) {
  pointer_.delta = position - pointer_.position;
  pointer_.position = position;
  if (!pressed_ || !drag_target_ || pointer_.delta == Vec2()) return;
  // The distance is measured from the press, not from the last move: three moves of 5 units in a
  // line reach 15 and start the drag. That same move then also sends OnDrag.
  if (!pointer_.dragging && Distance(position, pointer_.press_position) >= kDragThreshold) BeginDrag();
  if (pointer_.dragging) Send(drag_target_, &DragHandler::OnDrag, pointer_);
}

void Input::HandleBack() {
  std::erase_if(back_claims_, [](const auto& claim) { return !claim.first.IsAlive(); });
  if (back_claims_.empty()) return on_back.Emit();
  // A copy, because the handler may make a claim of its own and so move the stored ones. A claim
  // with an empty handler still keeps the key from on_back.
  const Action handler = back_claims_.back().second;
  if (handler) handler();
}

void Input::BeginDrag() {
  pointer_.dragging = true;
  // A drag on another node takes the press over: the pressed node gets its OnPointerUp now, and
  // clearing the target spares it a second one at the end. A node that handles both stays pressed
  // until the release.
  if (press_target_ != drag_target_) {
    Send(std::exchange(press_target_, nullptr), &PressHandler::OnPointerUp, pointer_);
  }
  Send(drag_target_, &DragHandler::OnBeginDrag, pointer_);
}

void Input::EndPress(bool may_click) {
  if (!std::exchange(pressed_, false)) return;
  Send(press_target_, &PressHandler::OnPointerUp, pointer_);
  // A click needs the release to lead to the same press handler's node as the press did; sliding
  // off a button and letting go only sends OnPointerUp.
  if (pointer_.dragging) {
    Send(drag_target_, &DragHandler::OnEndDrag, pointer_);
  } else if (may_click && press_target_ == NearestWith<PressHandler>(HitTest(pointer_.position))) {
    Send(press_target_, &PressHandler::OnClick, pointer_);
  }
}
