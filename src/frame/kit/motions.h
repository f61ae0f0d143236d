#pragma once

#include <string>

#include "engine/motion/timer.h"
#include "engine/motion/tween.h"
#include "frame/kit/panel.h"

// What the widgets of many screens do alike.
namespace kit {

// Shows `time_left()` now and every second after, for as long as `owner` lives.
Timer RunCountdown(const Object& owner, Text& label, const std::function<std::string()>& time_left);

// The gain of a home icon: the hidden badge pops up, jumps onto its parent's origin and gives way to the
// effect. Append what follows the landing.
Tween JumpGain(const Object& owner, Node& badge, Node& effect);
// The same, calling `on_land` and hiding the effect a second later.
Tween PlayGain(const Object& owner, Node& badge, Node& effect, Action on_land);

// Idle motions, which run whenever the widget shows.
void Pulse(Panel widget, float scale = 1.06f);
void Bob(Panel widget, float height = 10);

}  // namespace kit
