#pragma once

#include "frame/kit/panel.h"

class ActivityTreasureDigIcon;

void RegisterTreasureDigTemplates();

// Dresses the dig's home button.
ActivityTreasureDigIcon& AddTreasureDigIcon(kit::Panel button);
