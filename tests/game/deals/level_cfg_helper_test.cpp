/*
 * Sets a draw type on the player, asks the helper for a level and compares the deal with the table
 * expected for that type. A lookup also has to log a level_start event, so Firebase is started
 * before the first one. The event is read as the newest in the log, right after the lookup.
 */
#include "game/deals/level_cfg_helper.h"

#include <gmock/gmock.h>

#include <set>

#include "frame/player/player_fixture.h"
#include "game/deals/deal_tables.h"
#include "services/analytics/firebase_manager.h"
#include "support/analytics_log.h"

namespace {

using LevelLookupTest = PlayerTest;

TEST_F(LevelLookupTest, AsksTheTableOfTheDrawTypeAndReportsTheIdAskedFor) {
  // Types that share a table, such as 3 and 4, get different ids here, so their deals stay
  // distinct in the count below.
  const struct {
    int type;
    int id;
    std::string_view deal;
  } kCases[] = {
      {0, 7, Draw1Cfg::GetLevelCfgOfId(7)},
      {1, 10003, Draw3Cfg::GetLevelCfgOfId(10003)},
      {2, 20005, ChallengeCfg::GetLevelCfgOfId(20005)},
      {3, 30002, TravelDraw1Cfg::GetLevelCfgOfId(30002)},
      {4, 30003, TravelDraw1Cfg::GetLevelCfgOfId(30003)},
      {5, 340002, TravelDraw3Cfg::GetLevelCfgOfId(340002)},
      {6, 340003, TravelDraw3Cfg::GetLevelCfgOfId(340003)},
      {7, 32002, TravelDraw1HardCfg::GetLevelCfgOfId(32002)},
      {8, 36002, TravelDraw3HardCfg::GetLevelCfgOfId(36002)},
      {9, 32003, TravelDraw1HardCfg::GetLevelCfgOfId(32003)},
      {10, 36003, TravelDraw3HardCfg::GetLevelCfgOfId(36003)},
      // An unknown type falls back on the first level of draw one.
      {11, 8, Draw1Cfg::GetLevelCfgOfId(1)},
      {-1, 9, Draw1Cfg::GetLevelCfgOfId(1)},
  };
  FirebaseManager::Inst().Start();
  Wait(1);
  std::set<std::string_view> deals;
  for (const auto& [type, id, deal] : kCases) {
    Player().SetDrawType(static_cast<EDrawType>(type));
    EXPECT_EQ(LevelCfgHelper::Instance().GetLevelCfgOfId(id), deal) << type;
    EXPECT_EQ(LoggedEvents().back(), "level_start level_name=" + LevelCfgHelper::LevelName(id));
    deals.insert(deal);
  }
  // Thirteen cases give twelve deals, because types 11 and -1 both get level 1.
  EXPECT_EQ(deals.size(), std::size(kCases) - 1);

  Player().SetDrawType(EDrawType::Draw1Cfg);
  // Draw one has no row 1601, so the deal is empty, yet the event is still logged.
  EXPECT_EQ(LevelCfgHelper::Instance().GetLevelCfgOfId(1601), "");
  EXPECT_EQ(LoggedEvents().back(), "level_start level_name=level_1601");
}

}  // namespace
