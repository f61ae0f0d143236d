#pragma once

#include "frame/kit/panel.h"

// The parts that make the feature buttons of the home screen look like one family.
namespace home_icon {

inline constexpr Vec2 kSize{156, 168};

// The round, gold-rimmed ground, 128 across. The picture goes on it, and may break out of it a little.
kit::Panel Medallion(kit::Panel button, kit::Accent accent);
// The plate across the medallion's foot, for a name, a countdown or a count.
Text& Caption(kit::Panel button, const std::string& name, const kit::Words& words = {});
// Where the plate lies, for a progress bar that takes its place.
inline constexpr kit::Place kCaptionPlace{0, -58, 152, 40};
// The medallion's upper right rim, for a badge or a red dot.
inline constexpr kit::Place kBadgePlace{50, 60};

}  // namespace home_icon
