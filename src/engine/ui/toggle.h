#pragma once

#include <vector>

#include "engine/ui/button.h"

class ToggleGroup;

// A control that a tap turns on and off.
class Toggle : public Selectable {
 public:
  bool IsOn() const { return on_; }
  // Tells the listeners when that is a change; a toggle of the same group that goes off tells its own first.
  void SetOn(bool on) { Set(on, /*notify=*/true); }
  void SetOnWithoutNotify(bool on) { Set(on, /*notify=*/false); }

  void SetGroup(Ref<ToggleGroup> group);
  // Nodes that show only while the toggle is on, and only while it is off.
  void SetMarks(Ref<Node> when_on, Ref<Node> when_off = {});

  Signal<bool> on_changed;

 private:
  void OnClick(const PointerEvent&) override;
  void Set(bool on, bool notify);
  void ShowMarks();

  bool on_ = false;
  Ref<ToggleGroup> group_;
  Ref<Node> when_on_;
  Ref<Node> when_off_;
};

// At most one of its toggles is on.
class ToggleGroup : public Component {
 public:
  Toggle* Selected() const;

  // Whether a tap on the selected toggle turns it off.
  bool allow_switch_off = false;

 private:
  friend class Toggle;
  std::vector<Ref<Toggle>> members_;
};
