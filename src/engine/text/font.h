#pragma once

#include <string>
#include <string_view>

#include "engine/assets/assets.h"

// The asset "Font/<name>", a line of assets/font/fonts.txt. All fonts share the game's typeface; they differ
// in how they draw East Asian characters, whose shapes depend on the language.
struct Font : Asset {
  static std::shared_ptr<Font> Load(std::string_view path);

  std::string path;
  std::string language = "zh-cn";
  std::string east_asian_families = "Noto Sans CJK SC";
};

using FontPtr = std::shared_ptr<const Font>;

// Starts reading the system's fonts in the background, so that the first text need not wait for it.
void PreloadFonts();
