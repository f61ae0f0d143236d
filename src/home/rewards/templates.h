#pragma once

inline constexpr char kRewardItemTemplate[] = "Prefabs/Components/CommonReward/RewardItem";

// The reward screen and its item.
void RegisterRewardTemplates();
