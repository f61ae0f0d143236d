/*
 * Turns payouts into the text that is saved and back, and doubles them for a video; a token that
 * ParseRewards cannot accept is left out, and the rest still count.
 */
#include "home/rewards/reward_data.h"

#include "engine/core/strings.h"
#include "engine/platform/log.h"
#include "frame/save/counters.h"

RewardList ParseRewards(std::string_view text) {
  RewardList rewards;
  if (text.empty()) return rewards;
  for (const std::string_view token : Split(text, '|')) {
    const std::vector<std::string_view> parts = Split(token, ',');
    const std::optional<int> kind = ParseInt(parts.front());
    const std::optional<int> amount = ParseInt(parts.back());
    // A reward only ever grants, and saved ones may come from anybody's hands.
    const bool is_known =
        kind && *kind >= static_cast<int>(EPropID::None) && *kind <= static_cast<int>(kLastProp);
    // The number of parts matters because a token without a comma has the same front and back: "5"
    // would pass as kind 5, amount 5.
    if (parts.size() != 2 || !is_known || !amount || *amount < 0) {
      Log::Error(R"(Malformed reward "{}" in "{}")", token, text);
    } else if (EPropID{*kind} != EPropID::None) {
      rewards.push_back({EPropID{*kind}, *amount});
    }
  }
  return rewards;
}

std::string FormatRewards(const RewardList& rewards) {
  std::string text;
  for (const RewardData& reward : rewards) {
    if (!text.empty()) text += '|';
    text += std::to_string(static_cast<int>(reward.m_ePropId)) + ',' + std::to_string(reward.m_nNum);
  }
  return text;
}

RewardList Doubled(RewardList rewards) {
  for (auto& [kind, amount] : rewards) {
    // These amounts are quantities, while a background's is an id: doubling 14 would give the
    // player background 28.
    if (kind == EPropID::Gold || kind == EPropID::MagicStick) amount = SaturatingMultiply(amount, 2);
  }
  return rewards;
}
