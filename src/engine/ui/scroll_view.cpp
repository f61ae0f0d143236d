/*
 * Moves the content along one axis between limits taken from the two rectangles. During a drag
 * OnDrag places the content and LateUpdate works out a smoothed speed; afterwards Coast spends
 * that speed, brakes it and springs back from past an end. LateUpdate also compares the offset
 * with the last one, so on_scrolled reports a move whichever method made it.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/input.h"
#include "engine/scene/scene.h"

namespace {

constexpr float kRestSpeed = 4;
constexpr float kRestOvershoot = 0.25f;
constexpr float kVelocitySmoothing = 0.3f;
constexpr float kSpringBackPerStep = 0.2f;
constexpr float kBrakePerStepPastEnd = 0.55f;
constexpr float kWheelStep = 110;

// Gives less and less the further the content is pulled past its end.
float RubberBand(float overshoot, float viewport) {
  // Keeps the sign and nears one viewport length without reaching it: with a viewport of 100, a
  // pull of 100 gives about 35 and one of 1000 about 85.
  constexpr float kGive = 0.55f;
  return overshoot * kGive * viewport / (std::abs(overshoot) * kGive + viewport);
}

}  // namespace

void ScrollView::SetContent(Node& content) {
  GetNode().SetClipsChildren();
  content_ = content;
  velocity_ = 0;
  // Without this, the place of the new content would be reported as a scroll.
  last_offset_ = Offset();
}

void ScrollView::OnEnable() {
  // A finger on a moving list holds it.
  Input::Inst().on_press.Add(*this, [this](const PointerEvent& event) {
    if (GetNode().CanvasBounds().Contains(event.position)) StopMovement();
  });
}

void ScrollView::OnDisable() {
  Input::Inst().on_press.Remove(*this);
  // A drag cut short here would otherwise keep LateUpdate from coasting once the view is enabled
  // again.
  dragging_ = false;
  velocity_ = 0;
}

float ScrollView::Offset() const { return Along(content_->LocalPosition()); }

void ScrollView::SetOffset(float offset) {
  const Vec2 now = content_->LocalPosition();
  content_->SetLocalPosition(options_.axis == Axis::Vertical ? Vec2(now.x, offset) : Vec2(offset, now.y));
}

// Content that is shorter than the viewport rests at the top or the left.
ScrollView::Range ScrollView::Limits() const {
  // `low` lines up the top or right edges, `high` the bottom or left ones. A view from -50 to 50
  // and content from -300 to 0 give 50 to 250. Shorter content turns the order round, and then a
  // single offset remains.
  const Rect view = GetNode().LocalRect();
  const Rect content = Transform::From({}, 0, content_->Scale()).Bounds(content_->LocalRect());
  const Range range{Along(view.max - content.max), Along(view.min - content.min)};
  if (range.low <= range.high) return range;
  return options_.axis == Axis::Vertical ? Range{range.low, range.low} : Range{range.high, range.high};
}

float ScrollView::Overshoot(float offset) const {
  // Signed, and zero within the limits, so an offset minus its overshoot is the nearest allowed
  // offset.
  const Range limits = Limits();
  return offset - std::clamp(offset, limits.low, limits.high);
}

float ScrollView::NormalizedPosition() const {
  if (!content_) return 0;
  const Range limits = Limits();
  // Also keeps the division below from dividing by zero.
  if (limits.high == limits.low) return options_.axis == Axis::Vertical ? 1 : 0;
  // While elastic content is past an end, this lies below 0 or above 1.
  return (limits.high - Offset()) / (limits.high - limits.low);
}

void ScrollView::SetNormalizedPosition(float position) {
  if (!content_) return;
  const Range limits = Limits();
  SetOffset(Lerp(limits.high, limits.low, position));
  velocity_ = 0;
}

float ScrollView::PointerAlong(const PointerEvent& event) const {
  // In the node's own space, so that the content keeps up with the pointer when the view is
  // scaled.
  return Along(GetNode().ToCanvas().Inverse().Apply(event.position));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!content_) return;
  dragging_ = true;
  velocity_ = 0;
  // Keeping this distance stops the content from jumping to the pointer when the drag starts.
  grab_ = Offset() - PointerAlong(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_ || !content_) return;
  const float wanted = PointerAlong(event) + grab_;
  const float overshoot = Overshoot(wanted);
  const bool gives = options_.ends == Ends::Elastic && overshoot != 0;
  // Starts from the pointer each time, so the damping does not pile up from event to event.
  SetOffset(wanted - overshoot + (gives ? RubberBand(overshoot, Along(GetNode().Size())) : 0));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  dragging_ = false;
  if (!options_.inertia) velocity_ = 0;
}

// The token speed tells listeners that the player moved the list, not the program.
void ScrollView::OnWheel(float notches) {
  if (!content_ || dragging_) return;
  const float step = (options_.axis == Axis::Vertical ? -notches : notches) * kWheelStep;
  const float wanted = Offset() + step;
  SetOffset(wanted - Overshoot(wanted));
  // Twice the rest speed, or Coast would set it to zero at once. Within the limits it fades out
  // over several steps.
  velocity_ = std::copysign(2 * kRestSpeed, step);
}

void ScrollView::LateUpdate() {
  if (!content_) return;
  if (dragging_) {
    // Each frame counts for 30%, so one uneven frame does not decide the speed at release: from
    // rest, steady movement at 100 reads 30, then 51.
    velocity_ = Lerp(velocity_, (Offset() - last_offset_) / kStepSeconds, kVelocitySmoothing);
  } else {
    Coast();
  }
  // The new offset is stored before the listeners run, so a move made by one of them is reported
  // in the next frame.
  if (std::exchange(last_offset_, Offset()) != Offset()) on_scrolled.Emit(NormalizedPosition());
}

void ScrollView::Coast() {
  float offset = Offset() + velocity_ * kStepSeconds;
  const float overshoot = Overshoot(offset);
  if (overshoot == 0) {
    // The power spreads the loss over the steps: after one second of them, the share
    // `deceleration` is left.
    velocity_ *= std::pow(options_.deceleration, kStepSeconds);
  } else if (options_.ends == Ends::Clamped || std::abs(overshoot) < kRestOvershoot) {
    offset -= overshoot;
    velocity_ = 0;
  } else {
    // Takes off a fifth each step: at zero speed, 100 past the end becomes 80, then 64.
    offset -= overshoot * kSpringBackPerStep;
    velocity_ *= kBrakePerStepPastEnd;
  }
  // Decay alone would never reach zero. Springing back goes on regardless, since it works on the
  // overshoot.
  if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
  SetOffset(offset);
}
