#pragma once

#include <SDL_render.h>

#include <span>
#include <vector>

// SDL's software rasteriser interpolates a slanted triangle in 32-bit integers, which overflow once the
// triangle is about a thousand pixels across on a large texture: it then reads far outside the texture.
// Upright halves of rectangles are blitted instead and are safe at any size.
namespace software_triangles {

// Appends `triangles` to `out`, each slanted one that could overflow cut into smaller ones that map the same
// texels. `texture_side` is the longer side of their texture in pixels, 0 for flat colour.
void Append(std::span<const SDL_Vertex> triangles, int texture_side, std::vector<SDL_Vertex>& out);

}  // namespace software_triangles
