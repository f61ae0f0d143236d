#pragma once

#include "sound/track.h"

// The background music, ready to save: a loop without a seam.
Track MakeMusic();
