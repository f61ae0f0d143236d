/*
 * Builds shared motions from tweens and a repeating timer. Idle motions are kept on the widget as
 * autoplay tweens, while gains and countdowns are tied to an owner. The callbacks written here
 * capture nodes by reference and so go through Guard with the node or label they touch.
 */
#include "frame/kit/motions.h"

#include "engine/motion/tween_animation.h"
#include "engine/motion/tweens.h"
#include "engine/ui/text.h"

namespace kit {
namespace {

void Sway(Panel widget, const Tween& way_out) {
  widget->GetOrAdd<TweenAnimation>().AddAutoplay(
      "Idle", way_out.Ease(Ease::InOutSine).Loops(kForever, LoopType::Yoyo));
}

}  // namespace

Timer RunCountdown(const Object& owner, Text& label, const std::function<std::string()>& time_left) {
  // `time_left` is copied into the action, so the caller may pass a temporary.
  const Action show = Guard(label, [&label, time_left] { label.SetText(time_left()); });
  show();
  return Every(owner, 1, show);
}

Tween JumpGain(const Object& owner, Node& badge, Node& effect) {
  badge.SetActive(true).SetScale(0);
  return Sequence(owner)
      .Append(ScaleTo(badge, 0.7f, 0.2f).Ease(Ease::OutBack))
      .Wait(0.1f)
      .Append(JumpTo(badge, {}, /*height=*/100, 0.5f).Ease(Ease::InSine))
      .Then(Guard(badge, [&badge] { badge.SetActive(false); }))
      .Then(Guard(effect, [&effect] { effect.SetActive(true); }));
}

Tween PlayGain(const Object& owner, Node& badge, Node& effect, Action on_land) {
  return JumpGain(owner, badge, effect).Then(std::move(on_land)).Wait(1).Then(Guard(effect, [&effect] {
    effect.SetActive(false);
  }));
}

void Pulse(Panel widget, float scale) {
  // The target is fixed from the scale at the time of the call: a widget at 0.5 swings between 0.5
  // and 0.53 by default.
  Sway(widget, ScaleTo(widget.GetNode(), widget->Scale() * scale, 0.7f));
}

void Bob(Panel widget, float height) {
  Sway(widget, MoveYTo(widget.GetNode(), widget->AnchoredPosition().y + height, 1.1f, Space::Anchored));
}

}  // namespace kit
