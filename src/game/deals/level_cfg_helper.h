#pragma once

#include <string_view>

struct LevelCfgHelper {
  // The deal of that level in the table of the current draw type; reports the level's start.
  // Empty for a draw-one level that has no deal.
  static std::string_view GetLevelCfgOfId(int levelId);
};
