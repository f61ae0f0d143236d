#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class EPropID {
  None = 0,
  Gold = 1,
  MagicStick = 2,
  SkinGameBg = 3,  // the amount is the background's id
  RemoveAD = 4,
  PinataStick = 5,
};
inline constexpr EPropID kLastProp = EPropID::PinataStick;

// What the reward screen offers.
enum class ERewardType {
  Normal = 0,         // Get, or a video to double
  Buy = 1,            // Get, which also announces ShoppingBuySuccess
  SingleGet = 2,      // Get
  TapToContinue = 3,  // no button
};

enum class ERewardSource { None = 0, Turntable = 1, TreasureDig = 2, Pinata = 3, Merge = 4 };

// One line of a payout.
struct RewardData {
  EPropID m_ePropId = EPropID::None;
  int m_nNum = 0;

  bool operator==(const RewardData&) const = default;
};

using RewardList = std::vector<RewardData>;

// Names one payout held by RewardManager, so that each giver grants only its own.
using RewardPayout = int;

// "1,240|3,14|2,1" is 240 gold, background 14 and a magic stick. A token of kind 0 is dropped, and so is a
// malformed one, which is logged.
RewardList ParseRewards(std::string_view text);
std::string FormatRewards(const RewardList& rewards);

// What a video makes of a payout: twice the gold and magic sticks.
RewardList Doubled(RewardList rewards);
