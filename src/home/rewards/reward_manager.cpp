#include "home/rewards/reward_manager.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/events/event_manager.h"
#include "frame/player/user_data.h"
#include "frame/save/counters.h"
#include "frame/vh_const_data.h"
#include "home/themes/theme_cfg.h"
#include "home/themes/theme_layer_manager.h"

namespace {

struct CommonIcon {
  EPropID kind;
  const char* big;
  const char* small;
};

constexpr CommonIcon kCommonIcons[] = {
    {EPropID::Gold, "gold2", "jinbi"},
    {EPropID::MagicStick, "mofabang", "btn_magicStick"},
    {EPropID::RemoveAD, "removead", nullptr},
    {EPropID::PinataStick, "PinataStick", nullptr},
};

void Grant(const RewardData& reward, bool is_double) {
  const int amount = SaturatingMultiply(reward.m_nNum, is_double ? 2 : 1);
  switch (reward.m_ePropId) {
    case EPropID::Gold:
      UserData::Instance().AddGold(amount);
      EventManager::Dispatch(VHEventType::RefreshHomeLayer);
      break;
    case EPropID::MagicStick: UserData::Instance().AddMagicNum(amount); break;
    case EPropID::SkinGameBg:
      ThemeLayerManager::Inst().UnlockThemeItemByTypeAndId(EThemeType::GameBG, reward.m_nNum);
      break;
    case EPropID::None:
    case EPropID::RemoveAD:
    case EPropID::PinataStick: break;
  }
}

void ShowAmount(const RewardData& reward, Image& icon) {
  if (reward.m_ePropId != EPropID::Gold && reward.m_ePropId != EPropID::MagicStick) return;
  Node* label = icon.GetNode().Find("Num");
  if (!label) return;
  label->SetActive(true);
  if (Text* text = label->Get<Text>()) text->SetNumber(reward.m_nNum);
}

}  // namespace

void RewardManager::ObtainsRewards(RewardList rewards, ERewardType type, ERewardSource source) {
  pAllGetRewardDatas = std::move(rewards);
  eRewardType = type;
  m_eRewardSource = source;
}

void RewardManager::AddAllReward(bool is_double) {
  // Taken out first, so that no listener of the grant can have it granted again.
  for (const RewardData& reward : std::exchange(pAllGetRewardDatas, {})) Grant(reward, is_double);
}

Sprite RewardManager::IconOf(const RewardData& reward, IconSize size) {
  if (reward.m_ePropId == EPropID::SkinGameBg) {
    const ThemeGameBgConfig background = ThemeCfg::GetThemeGameBGCfgOfId(EThemeGameBG{reward.m_nNum});
    return pAllRewardAtlasDic.GetSprite(background.GetIconSpriteAtlas(), background.iconName);
  }
  for (const CommonIcon& icon : kCommonIcons) {
    const char* name = size == IconSize::Big ? icon.big : icon.small;
    if (icon.kind == reward.m_ePropId && name) {
      return pAllRewardAtlasDic.GetSprite(VHConstData::CommonResAtlasPath, name);
    }
  }
  return {};
}

void RewardManager::SetRewardBigIcon(const RewardData& reward, Image& icon) {
  if (const Sprite sprite = IconOf(reward, IconSize::Big)) {
    icon.SetSprite(sprite);
    icon.SetNativeSize();
  }
  ShowAmount(reward, icon);
}

void RewardManager::SetRewardIcon(const RewardData& reward, Image& icon) {
  if (const Sprite sprite = IconOf(reward, IconSize::Small)) icon.SetSprite(sprite);
  ShowAmount(reward, icon);
}
