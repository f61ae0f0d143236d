/*
 * Looks up fonts in a text file whose lines hold a path, a language and a list of families, and
 * sets up Pango's default font map.
 */
#include "engine/text/font.h"

#include <pango/pangocairo.h>

#include <fstream>

#include "engine/assets/asset_folder.h"

std::shared_ptr<Font> Font::Load(std::string_view path) {
  std::ifstream lines(AssetFile("font/fonts.txt"));
  Font font;
  // The families take the rest of the line, since their names contain spaces.
  while (std::getline(lines >> font.path >> font.language >> std::ws, font.east_asian_families)) {
    if (font.path == path) return std::make_shared<Font>(font);
  }
  return nullptr;
}

void PreloadFonts() { pango_cairo_font_map_get_default(); }
