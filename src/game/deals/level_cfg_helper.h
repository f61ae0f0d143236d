#pragma once

#include <string>
#include <string_view>

#include "engine/core/singleton.h"

class LevelCfgHelper : public Singleton<LevelCfgHelper> {
 public:
  static LevelCfgHelper& Instance() { return Inst(); }
  // What the analytics call a level.
  static std::string LevelName(int levelId) { return "level_" + std::to_string(levelId); }

  // The deal of that level in the table of the current draw type; reports the level's start.
  // Empty for a draw-one level that has no deal.
  std::string_view GetLevelCfgOfId(int levelId) const;
};
