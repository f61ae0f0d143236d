/*
 * Checks how reward text is parsed, how payouts reach the player and how rewards are drawn.
 * ParseRewards turns the text into a list, and ObtainsRewards holds that list as a payout and
 * returns its handle. The payout is granted when it is added, or when the next one is obtained.
 */
#include <gmock/gmock.h>

#include "engine/platform/log.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/player/player_fixture.h"
#include "home/rewards/reward_manager.h"

namespace {

using enum EPropID;
using RewardTest = PlayerTest;

TEST(RewardTextTest, KeepsTheOrderAndDropsEmptyAndMalformedTokens) {
  const LogCapture log;
  EXPECT_EQ(ParseRewards("1,240|3,14|2,1"), (RewardList{{Gold, 240}, {SkinGameBg, 14}, {MagicStick, 1}}));
  // A token with id 0 is dropped quietly, as is an empty text; the log has no errors up to here.
  EXPECT_EQ(ParseRewards("0,5|1,20"), (RewardList{{Gold, 20}}));
  EXPECT_EQ(ParseRewards(""), RewardList{});
  EXPECT_TRUE(log.Errors().empty());
  // Five tokens fail, with one error each: "1", "1,2,3", "1,x", the empty one between two bars,
  // and 99999999999, which is too big for a 32-bit int. Only "2,4" is left.
  EXPECT_EQ(ParseRewards("1|1,2,3|1,x||1,99999999999|2,4"), (RewardList{{MagicStick, 4}}));
  EXPECT_EQ(log.Errors().size(), 5);
  // Nothing takes away, and nothing is granted that the game does not know.
  EXPECT_EQ(ParseRewards("1,-400|6,5|-1,3|2,4"), (RewardList{{MagicStick, 4}}));
  // Three more than before: the negative amount, id 6 and id -1.
  EXPECT_EQ(log.Errors().size(), 8);
}

TEST_F(RewardTest, CollectingGrantsOnceAndDoublesOnlyAmounts) {
  Listen({VHEventType::RefreshHomeLayer, VHEventType::RefreshUserData, VHEventType::ThemeGameBgRedRefresh});
  RewardManager& rewards = RewardManager::Inst();
  rewards.ObtainsRewards(ParseRewards("1,100|3,7|2,1|4,1|5,35|1,50"), ERewardType::Normal);
  EXPECT_EQ(Player().GetGoldNum(), 0);

  rewards.AddAllReward(/*is_double=*/true);
  // The first call has emptied the queue, so this one adds nothing: gold stays at (100 + 50) * 2 =
  // 300.
  rewards.AddAllReward(/*is_double=*/false);
  EXPECT_EQ(Player().GetGoldNum(), 300);
  EXPECT_EQ(Player().GetMagicNum(), 5);
  EXPECT_FALSE(Player().GetADIsRemoved());
  EXPECT_THAT(Themes().pThemeData->m_pGameBgUnlocked, testing::ElementsAre(7));
  EXPECT_THAT(Heard(), testing::ElementsAre("RefreshHomeLayer", "ThemeGameBgRedRefresh", "RefreshUserData",
                                            "RefreshHomeLayer"));
}

TEST_F(RewardTest, AGiverGrantsOnlyItsOwnPayout) {
  RewardManager& rewards = RewardManager::Inst();
  const RewardPayout bonus = rewards.ObtainsRewards({{Gold, 50}}, ERewardType::Normal);
  const RewardPayout pack = rewards.ObtainsRewards({{Gold, 400}}, ERewardType::Buy);  // grants the bonus
  EXPECT_EQ(Player().GetGoldNum(), 50);
  // Neither a payout that was already granted nor the handle 0 may grant, return or owe anything.
  for (const RewardPayout none : {bonus, 0}) {
    rewards.AddReward(none, /*is_double=*/false);
    EXPECT_TRUE(rewards.TakeReward(none).empty());
    EXPECT_FALSE(rewards.IsOwing(none));
  }
  EXPECT_EQ(Player().GetGoldNum(), 50);
  EXPECT_TRUE(rewards.IsOwing(pack));
  rewards.AddReward(pack, /*is_double=*/false);
  EXPECT_EQ(Player().GetGoldNum(), 450);
}

TEST_F(RewardTest, EveryKindHasABigIconAndOnlyCountsShowAnAmount) {
  for (const RewardData& reward : ParseRewards("1,240|2,3|3,3|4,1|5,35")) {
    Node& node = Canvas().AddChild("Icon");
    Image& icon = node.Add<Image>();
    const Text& amount = node.AddChild("Num").Hidden().Add<Text>();
    RewardManager::Inst().SetRewardBigIcon(reward, icon);
    EXPECT_GT(node.Size().x, 0);
    const bool counted = reward.m_ePropId == Gold || reward.m_ePropId == MagicStick;
    // The amount starts hidden, so it is live only if SetRewardBigIcon has shown it.
    EXPECT_EQ(amount.IsLive(), counted);
    EXPECT_EQ(amount.GetText(), counted ? std::to_string(reward.m_nNum) : "");

    // The big icon is cleared first, so a sprite found afterwards comes from SetRewardIcon. Kinds
    // 4 and 5 get none there.
    RewardManager::Inst().SetRewardIcon(reward, icon.SetSprite(Sprite()));
    EXPECT_EQ(static_cast<bool>(icon.GetSprite()), counted || reward.m_ePropId == SkinGameBg);
  }
}

}  // namespace
