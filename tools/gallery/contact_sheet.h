#pragma once

#include <span>
#include <string>

#include "engine/render/bitmap.h"

struct Thumbnail {
  Thumbnail(std::string caption, Bitmap full_size);

  std::string name;
  Bitmap picture;
};

inline constexpr std::size_t kThumbnailsOnASheet = 8;

// Thumbnails in rows, each under its name. It uses the scene, so no game may be running.
Bitmap ContactSheet(std::span<const Thumbnail> thumbnails);
