/*
 * Gives the atlas paths of the wheel's art and the calls that set up its screens and home button.
 */
#pragma once

#include "frame/kit/panel.h"

class ActivityTurntableIcon;

inline constexpr char kWheelAtlas[] = "SpriteAtlas/TurntableLayer";
inline constexpr char kWheelBadge[] = "SpriteAtlas/TurntableLayer/badge";

void RegisterWheelTemplates();

// Dresses the wheel's home button.
ActivityTurntableIcon& AddWheelIcon(kit::Panel button);
