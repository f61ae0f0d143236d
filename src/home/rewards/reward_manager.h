#pragma once

#include "engine/assets/atlas_cache.h"
#include "engine/core/geometry.h"
#include "engine/core/singleton.h"
#include "home/rewards/reward_data.h"

class Image;

// Holds the payout that waits for the reward screen, and grants it when the player collects.
class RewardManager : public Singleton<RewardManager> {
 public:
  // Grants nothing yet, and replaces any list that was waiting.
  void ObtainsRewards(RewardList rewards, ERewardType type, ERewardSource source = ERewardSource::None);
  // Grants gold, magic sticks and backgrounds, and empties the list. Other kinds are the giver's to grant.
  void AddAllReward(bool is_double);

  const RewardList& GetAllRewardData() const { return pAllGetRewardDatas; }
  ERewardType GetRewardType() const { return eRewardType; }
  ERewardSource GetRewardSource() const { return m_eRewardSource; }

  // Where, in the world, the first reward of the prize wheel or the treasure dig flies in from.
  Vec2 GetTurntableRewardStartPos() const { return m_pTurntableRewardStartPos; }
  void SetTurntableRewardStartPos(Vec2 position) { m_pTurntableRewardStartPos = position; }

  // Both show an amount of gold or magic sticks on the image's child "Num". Only the big icon resizes it.
  void SetRewardBigIcon(const RewardData& reward, Image& icon);
  void SetRewardIcon(const RewardData& reward, Image& icon);
  void UnLoadAllRes() { pAllRewardAtlasDic.Clear(); }

  bool m_bIsDailyBonusReward = false;  // a background then flies to the gold counter

 private:
  enum class IconSize { Big, Small };

  Sprite IconOf(const RewardData& reward, IconSize size);

  RewardList pAllGetRewardDatas;
  ERewardType eRewardType = ERewardType::Normal;
  ERewardSource m_eRewardSource = ERewardSource::None;
  Vec2 m_pTurntableRewardStartPos;
  AtlasCache pAllRewardAtlasDic;
};
