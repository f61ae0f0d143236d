#pragma once

#include "engine/assets/atlas_cache.h"
#include "engine/core/geometry.h"
#include "engine/core/singleton.h"
#include "engine/motion/timer.h"
#include "home/rewards/reward_data.h"

class Image;

// Holds the payout that waits for the player, and sees to it that it is granted exactly once: when it is
// collected, or else undoubled when its screen closes, the game quits, or the game starts after a crash.
class RewardManager : public Singleton<RewardManager> {
 public:
  RewardManager();

  // At start-up, once the player's data and the themes are loaded.
  void GrantOwedRewards();

  // ObtainsRewards, then OpenRewardScreen.
  RewardPayout Pay(RewardList rewards, ERewardType type, ERewardSource source = ERewardSource::None);
  // Saves every record along with the debt, so mark the reward as given in your own record first.
  // A list that was still waiting is granted.
  RewardPayout ObtainsRewards(RewardList rewards, ERewardType type,
                              ERewardSource source = ERewardSource::None);
  // As soon as the stack can open it.
  void OpenRewardScreen();
  // Grants gold, magic sticks and backgrounds, and empties the list. Other kinds are the giver's to grant.
  void AddAllReward(bool is_double);
  // The same, while the list is still that payout; one that a later payout replaced was granted then.
  void AddReward(RewardPayout payout, bool is_double);
  // Empties the list, for a giver that pays it in its own way within this frame.
  RewardList TakeAllReward();
  // The same, while the list is still that payout, and else nothing.
  RewardList TakeReward(RewardPayout payout);
  bool IsOwing(RewardPayout payout) const { return Holds(payout) && !pAllGetRewardDatas.empty(); }
  RewardPayout CurrentPayout() const { return payout_; }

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
  bool Holds(RewardPayout payout) const { return payout != 0 && payout == payout_; }  // 0 names none

  RewardList pAllGetRewardDatas;
  ERewardType eRewardType = ERewardType::Normal;
  ERewardSource m_eRewardSource = ERewardSource::None;
  Vec2 m_pTurntableRewardStartPos;
  RewardPayout payout_ = 0;
  Timer opening_;
  AtlasCache pAllRewardAtlasDic;
};
