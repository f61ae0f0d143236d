/*
 * Picks the deal table by the player's current draw type and returns the level's row from it. Each
 * call also logs a level start, so it is not a free lookup.
 */
#include "game/deals/level_cfg_helper.h"

#include "frame/player/user_data.h"
#include "game/deals/deal_tables.h"
#include "services/analytics/firebase_manager.h"

std::string_view LevelCfgHelper::GetLevelCfgOfId(int levelId) const {
  FirebaseManager::LogLevelStart("level_name", LevelName(levelId));
  switch (UserData::Instance().GetDrawType()) {
    case EDrawType::Draw1Cfg: return Draw1Cfg::GetLevelCfgOfId(levelId);
    case EDrawType::Draw3Cfg: return Draw3Cfg::GetLevelCfgOfId(levelId);
    case EDrawType::ChallengeCfg: return ChallengeCfg::GetLevelCfgOfId(levelId);
    // Simple and common hands share one table, as do the two hard grades below.
    case EDrawType::TravelDraw1SimpleCfg:
    case EDrawType::TravelDraw1CommonCfg: return TravelDraw1Cfg::GetLevelCfgOfId(levelId);
    case EDrawType::TravelDraw3SimpleCfg:
    case EDrawType::TravelDraw3CommonCfg: return TravelDraw3Cfg::GetLevelCfgOfId(levelId);
    case EDrawType::TravelDraw1HardCfg:
    case EDrawType::TravelDraw1Hard2Cfg: return TravelDraw1HardCfg::GetLevelCfgOfId(levelId);
    case EDrawType::TravelDraw3HardCfg:
    case EDrawType::TravelDraw3Hard2Cfg: return TravelDraw3HardCfg::GetLevelCfgOfId(levelId);
  }
  // Reached only when the draw type holds a number outside the enum; level 1 of the draw-one table
  // stands in.
  return Draw1Cfg::GetLevelCfgOfId(1);
}
