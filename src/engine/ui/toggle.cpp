/*
 * Switches toggles for taps and code alike through Set, which updates the marks, turns off the
 * others in the group and notifies last.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/node.h"

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  // Leaves the old group, clearing out references to destroyed toggles on the way.
  if (group_)
    std::erase_if(group_->members_, [this](const Ref<Toggle>& each) { return !each || each == this; });
  group_ = std::move(group);
  if (group_) group_->members_.emplace_back(*this);
}

void Toggle::SetMarks(Ref<Node> when_on, Ref<Node> when_off) {
  when_on_ = std::move(when_on);
  when_off_ = std::move(when_off);
  ShowMarks();
}

void Toggle::OnClick(const PointerEvent&) {
  // Unless the group allows switching off, a tap on its selected toggle does nothing; SetOn(false)
  // still works.
  const bool held_on = on_ && group_ && !group_->allow_switch_off;
  if (IsInteractable() && !held_on) SetOn(!on_);
}

void Toggle::Set(bool on, bool notify) {
  if (std::exchange(on_, on) == on) return;
  ShowMarks();
  if (on && group_) {
    // Loops over a copy, since a listener may call SetGroup and change the members meanwhile.
    for (const Ref<Toggle>& other : std::vector(group_->members_)) {
      if (other && other != this) other->Set(false, notify);
    }
  }
  if (notify) on_changed.Emit(on);
}

void Toggle::ShowMarks() {
  if (when_on_) when_on_->SetActive(on_);
  if (when_off_) when_off_->SetActive(!on_);
}

Toggle* ToggleGroup::Selected() const {
  for (const Ref<Toggle>& member : members_) {
    if (member && member->IsOn()) return member.Get();
  }
  return nullptr;
}
