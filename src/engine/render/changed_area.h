#pragma once

#include <vector>

#include "engine/render/draw_list.h"

// Where two frames differ, in canvas units: a few rectangles that cover all that either draws differently.
// None when they look alike; the whole canvas when their views differ.
std::vector<Rect> ChangedAreas(const DrawList& before, const DrawList& after);
