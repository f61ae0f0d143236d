#pragma once

#include "frame/kit/panel.h"

class ActivityPinataIcon;

inline constexpr char kPinataStickSprite[] = "SpriteAtlas/CommonResources/PinataStick";

void RegisterPinataTemplates();

// These dress the two home buttons.
ActivityPinataIcon& AddPinataIcon(kit::Panel button);
void AddPinataGiftIcon(kit::Panel button);
