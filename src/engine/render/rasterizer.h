#pragma once

#include "engine/render/bitmap.h"

class DrawList;

// Draws the list over black without any device, filtered as a GPU would. Equal lists give equal pictures.
Bitmap Rasterize(const DrawList& list);
