#pragma once

// All that a layout file needs.

#include "engine/motion/clip_player.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "frame/kit/motions.h"
#include "frame/kit/screens.h"
#include "frame/text/text_key.h"
