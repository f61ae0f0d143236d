#pragma once

#include <string>

// The pictures of the treasure dig.
namespace dig_art {

inline constexpr char kAtlas[] = "SpriteAtlas/ActivityTreasureDigging";
inline constexpr char kPickaxe[] = "SpriteAtlas/ActivityTreasureDigging/pickaxe";

inline std::string Art(const std::string& name) { return std::string(kAtlas) + "/" + name; }
// A treasure's picture, standing as it does on a tall piece; the coin's is 101.
inline std::string Big(int treasure_id) { return Art("target" + std::to_string(treasure_id + 1) + "_big"); }
inline std::string Small(int treasure_id) {
  return Art("target" + std::to_string(treasure_id + 1) + "_small");
}

}  // namespace dig_art
