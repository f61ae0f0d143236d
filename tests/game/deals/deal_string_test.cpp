/*
 * Checks that a deal string becomes the right table, and that a damaged one gives an empty table
 * and a single logged error.
 */
#include "game/deals/deal_string.h"

#include <gtest/gtest.h>

#include "deals/line.h"
#include "engine/platform/log.h"
#include "game/deals/deal_tables.h"
#include "game/rules/table_text.h"

namespace {

// Parsing and formatting gives the deal without the blanks of the table entry, so the typos below
// find their text.
std::string LevelOne() { return FormatDeal(ParseDeal(Draw1Cfg::GetLevelCfgOfId(1)).value()); }

TEST(DealStringTest, DealsEachPileFromTheBottomAndIgnoresBlanks) {
  const std::string table = table_text::Describe(deals::DealHand(Draw1Cfg::GetLevelCfgOfId(1), false));
  EXPECT_TRUE(table.starts_with("0: AH; 1: -KD 2H; 2: -9C -3S 3H;")) << table;
  EXPECT_TRUE(table.ends_with("7H 8C 5C")) << table;
  EXPECT_EQ(table_text::Describe(deals::DealHand(LevelOne(), false)), table);
}

TEST(DealStringTest, AMalformedDealIsLoggedAndDealsNothing) {
  // Among them are a card dealt twice, a suit past 4, a rank past 13, a number too big to hold,
  // and piles that end up with a card too few or too many.
  const std::pair<std::string, std::string> typos[] = {
      {"2_1;", "2_2;"},   {"2_1;", "2_1,"},    {"2_1;", "5_1;"},           {"2_1;", "1_14;"},
      {"2_1;", "2-1;"},   {"2_1;", "x;"},      {"2_1;", "2_99999999999;"}, {"4_13,", "4_13;"},
      {"1_8,1_5", "1_8"}, {"1_8,1_5", "1_8,"}, {"1_8,1_5", "1_8,1_5,1_5"},
  };
  for (const auto& [right, wrong] : typos) {
    std::string deal = LevelOne();
    deal.replace(deal.find(right), right.size(), wrong);
    // New for each typo, so the error counted belongs to this one.
    LogCapture log;
    EXPECT_EQ(table_text::Describe(deals::DealHand(deal, false)), "") << wrong;
    EXPECT_EQ(log.Errors().size(), 1u) << wrong;
  }
}

}  // namespace
