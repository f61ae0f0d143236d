#pragma once

#include <map>
#include <string>

#include "sound/track.h"

// Every effect, ready to save, by its asset path.
std::map<std::string, Track> MakeEffects();
