/*
 * Checks the shipped deal tables as data and as games. Rows are fetched by table and id, parsed
 * and counted for repeats, then dealt into a GameData that the solver, the hints or plain play
 * carry on with. The ids mostly come from deals::Pools(), while the expected totals and the
 * difficulty ladders are written out by hand. The last test gives the solver small tables typed as
 * text.
 */
#include "game/deals/deal_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "deals/generator.h"
#include "deals/players.h"
#include "deals/pools.h"
#include "deals/solver.h"
#include "game/deals/deal_string.h"
#include "game/rules/table_text.h"

namespace {

using deals::Pool;

TEST(DealTablesTest, AnIdWithoutARowGivesTheDefaultDeal) {
  for (int id : {0, -1, 1601, 2000, 2007, 50100, 51005}) EXPECT_EQ(Draw1Cfg::GetLevelCfgOfId(id), "") << id;

  // Pins real text, so that the match of 10761 with 10001 below cannot come from two empty
  // strings.
  EXPECT_TRUE(Draw3Cfg::GetLevelCfgOfId(10001).starts_with("2_1;1_8,2_2;"));
  EXPECT_EQ(Draw3Cfg::GetLevelCfgOfId(10761), Draw3Cfg::GetLevelCfgOfId(10001));
  EXPECT_EQ(Draw3Cfg::GetLevelCfgOfId(10759), Draw3Cfg::GetLevelCfgOfId(10009));
  EXPECT_EQ(ChallengeCfg::GetLevelCfgOfId(20372), ChallengeCfg::GetLevelCfgOfId(20001));
  EXPECT_EQ(TravelDraw1Cfg::GetLevelCfgOfId(31201), TravelDraw1Cfg::GetLevelCfgOfId(30001));
  EXPECT_EQ(TravelDraw1HardCfg::GetLevelCfgOfId(32001), TravelDraw1HardCfg::GetLevelCfgOfId(32500));
  EXPECT_EQ(TravelDraw3Cfg::GetLevelCfgOfId(34001), TravelDraw3Cfg::GetLevelCfgOfId(340001));
  EXPECT_EQ(TravelDraw3HardCfg::GetLevelCfgOfId(37101), TravelDraw3HardCfg::GetLevelCfgOfId(36001));
}

TEST(DealTablesTest, EveryRowIsAFullDealOfItsOwn) {
  // Counts a deal only where it is met first. The set is shared by all tables, so a row that
  // repeats one from an earlier pool lowers the total of its own table by one. A row that does not
  // parse has no value() and fails the test.
  std::map<std::string_view, size_t> fresh_deals;
  std::set<DealOrder> seen;
  for (const Pool& pool : deals::Pools()) {
    for (int id : pool.ids) {
      fresh_deals[pool.table] += seen.insert(ParseDeal(FindDeal(pool.table, id)).value()).second;
    }
  }
  const decltype(fresh_deals) expected = {{"Draw1Cfg", 1636},          {"Draw3Cfg", 758},
                                          {"ChallengeCfg", 1113},      {"TravelDraw1Cfg", 300},
                                          {"TravelDraw1HardCfg", 640}, {"TravelDraw3Cfg", 100},
                                          {"TravelDraw3HardCfg", 250}};
  EXPECT_EQ(fresh_deals, expected);
}

// "solitaire-deals check" plays them all.
TEST(DealTablesTest, ASpreadOfEveryPoolIsPlayedToAWin) {
  constexpr size_t kStride = 23;
  for (const Pool& pool : deals::Pools()) {
    for (size_t index = 0; index < pool.ids.size(); index += kStride) {
      GameData hand = deals::DealHand(FindDeal(pool.table, pool.ids[index]), pool.draw_three);
      // value() throws if the solver finds no line. WinsWith plays the line on this same hand,
      // which is why its state can be checked afterwards.
      EXPECT_TRUE(deals::WinsWith(hand, deals::FindWinningLine(hand).value())) << pool.ids[index];
      EXPECT_EQ(hand.m_eGameState, DataConstant::kGameStateType_Win);
    }
  }
}

TEST(DealTablesTest, TheFirstLevelsAreWonByFollowingHints) {
  for (const Pool& pool : deals::Pools()) {
    for (int id : pool.ids) {
      if (pool.won_by_hints && id != 1) {
        EXPECT_TRUE(deals::IsWonByHints(FindDeal(pool.table, id))) << id;
      }
    }
  }
}

TEST(DealTablesTest, LaterPoolsAreHarder) {
  const auto win_rate = [](std::string_view table, int first_id, bool draw_three) {
    constexpr int kLevels = 30;
    int sum = 0;
    // Thirty neighbouring ids count, so a start of 21 covers levels 21 to 50 and ends just before
    // the next rung at 51.
    for (int id = first_id; id < first_id + kLevels; ++id) {
      sum += deals::PlainWinRate(deals::DealHand(FindDeal(table, id), draw_three), 20, id);
    }
    return sum / kLevels;
  };
  const std::vector<int> ladders[] = {
      {win_rate("Draw1Cfg", 21, false), win_rate("Draw1Cfg", 51, false)},
      {win_rate("Draw3Cfg", 10002, true), win_rate("Draw3Cfg", 10051, true)},
      {win_rate("ChallengeCfg", 20001, false), win_rate("ChallengeCfg", 40001, false)},
      {win_rate("TravelDraw1Cfg", 30001, false), win_rate("TravelDraw1Cfg", 31001, false),
       win_rate("TravelDraw1HardCfg", 32002, false), win_rate("TravelDraw1HardCfg", 33001, false)},
      {win_rate("TravelDraw3Cfg", 340001, true), win_rate("TravelDraw3Cfg", 350001, true),
       win_rate("TravelDraw3HardCfg", 36001, true), win_rate("TravelDraw3HardCfg", 37001, true)},
  };
  for (const auto& rates : ladders) {
    // A rung must fall by at least 6 points: from 60, a rate of 54 passes and 55 does not.
    for (size_t step = 1; step < rates.size(); ++step) EXPECT_GT(rates[step - 1], rates[step] + 5);
  }
}

TEST(DealTablesTest, TheGeneratorMakesTheShippedDealsAgain) {
  for (const Pool& pool : deals::Pools()) {
    const int id = pool.ids.back();
    EXPECT_EQ(deals::GenerateDeal(id, deals::kShippedSeed), FindDeal(pool.table, id)) << id;
  }
}

TEST(SolverTest, SolvesAnEndgameOrSaysThatItCannot) {
  // The Queen can only get off the Jack by way of a black King from a foundation.
  GameData hand = table_text::Table("0: -JD QD; 7: KC; 8: QH; 9: KS; 10: TD; stock: KD; waste: KH");
  EXPECT_TRUE(deals::WinsWith(hand, deals::FindWinningLine(hand).value()));

  // 2D would need a black three, and the stock has only 5C and 9H, so the Ace below it stays
  // buried.
  EXPECT_FALSE(deals::FindWinningLine(table_text::Table("0: -AD 2D; stock: 5C 9H")));
}

}  // namespace
