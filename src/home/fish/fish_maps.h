#pragma once

#include "home/themes/theme_types.h"

// What moves over the backgrounds, and the splash of a touched fish.
void RegisterFishTemplates();

// Whether a background is one of the aquariums.
bool HasFish(EThemeGameBG id);
