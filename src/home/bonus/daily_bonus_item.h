#pragma once

#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "home/rewards/reward_data.h"

class Button;
class ClipPlayer;
class Image;
class Text;
class TweenAnimation;

inline constexpr char kDailyBonusAtlas[] = "SpriteAtlas/DailyBonus";
inline constexpr char kBonusFlyItemTemplate[] = "Prefabs/Components/DailyBonus/RewardItem";

// One reward of a day: its picture, and its amount or a magnifier.
struct DailyBonusRewardCell : Component {
  void SetRewardBigIcon(const RewardData& reward);

  Ref<Image> icon;
  Ref<Text> amount;
  Ref<Node> doubled_tag;
  Ref<Button> preview;  // of a background
};

// The copy of a claimed reward that flies to the counter. It dispatches OnRefreshTip when it has landed.
struct DailyBonusFlyRewardItem : Component {
  void StartPlay(Vec2 targetPos, const RewardData& rewardData);

  Ref<Node> m_pAddParticle;
  Ref<DailyBonusRewardCell> m_pItem;
};

// One day of the round.
class DailyBonusItem : public Component {
 public:
  void SetData(int index);
  Tween Appear();
  void Play();  // today's highlight
  void PlayRewardAni(bool isDouble, Node& target);
  void ShowClaimed();
  void ShowPop();

  Ref<Image> m_pBg;
  Ref<Text> m_pTitle;
  Ref<DailyBonusRewardCell> m_pRewardTrans;  // the one that flies
  Ref<Node> m_pCurDayTag;
  Ref<ClipPlayer> m_pCurDayTagSpine;
  Ref<Node> m_pMaskObj;
  Ref<TweenAnimation> m_pCurDayItemScale;
  Ref<Node> m_pPopDownTf;
  Ref<Text> m_pPopText;

 private:
  virtual void ShowRewards(const RewardList& rewards) { m_pRewardTrans->SetRewardBigIcon(rewards.front()); }
  void OnApearOver();
  void StartFlight(Vec2 targetPos);
  void HidePop();

  int nDayIndex = 0;
  RewardList m_pRewardList;
};

// The seventh day, which has room for several rewards.
class DailyBonusBigItem : public DailyBonusItem {
 public:
  std::vector<Ref<DailyBonusRewardCell>> m_pRewardTransList;

 private:
  void ShowRewards(const RewardList& rewards) override;
};
