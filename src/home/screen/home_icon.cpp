/*
 * Builds the two plates that a feature button is made of, and returns the new part for the caller
 * to fill.
 */
#include "home/screen/home_icon.h"

#include "engine/ui/image.h"

namespace home_icon {

kit::Panel Medallion(kit::Panel button, kit::Accent accent) {
  return button.Frame("Medallion", "SpriteAtlas/HomeLayer/medallion_" + std::string(accent.name), {0, 14});
}

Text& Caption(kit::Panel button, const std::string& name, const kit::Words& words) {
  // The plate's top, at -58 + 20 = -38, covers the medallion's foot, at 14 - 64 = -50.
  const kit::Panel plate = button.Frame(name + "Box", "SpriteAtlas/HomeLayer/caption", kCaptionPlace);
  return plate.Label(name, words, kit::kLight.Sized(23).OneLine(), kit::Fill({7, 0, 7, 3}));
}

}  // namespace home_icon
