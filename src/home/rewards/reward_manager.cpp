/*
 * Keeps one waiting payout both in memory and as text in the player's data, and grants it by kind.
 * ObtainsRewards settles what was still waiting, stores the new list and gives it a number;
 * AddReward and TakeReward act only while that number is current. The list is emptied through
 * TakeAllReward, which also clears the text and stops the retries to open the screen, so a second
 * grant finds nothing.
 */
#include "home/rewards/reward_manager.h"

#include "engine/platform/application.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/events/event_manager.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "frame/vh_const_data.h"
#include "home/themes/theme_cfg.h"
#include "home/themes/theme_layer_manager.h"

namespace {

constexpr float kRetrySeconds = 0.1f;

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

void Grant(const RewardData& reward) {
  switch (reward.m_ePropId) {
    case EPropID::Gold:
      UserData::Instance().AddGold(reward.m_nNum);
      // HomeLayer answers this with RefreshAllUI, which sets up its gold counter again.
      EventManager::Dispatch(VHEventType::RefreshHomeLayer);
      break;
    case EPropID::MagicStick: UserData::Instance().AddMagicNum(reward.m_nNum); break;
    case EPropID::SkinGameBg:
      ThemeLayerManager::Inst().UnlockThemeItemByTypeAndId(EThemeType::GameBG, reward.m_nNum);
      break;
    case EPropID::None:
    case EPropID::RemoveAD:
    case EPropID::PinataStick: break;
  }
}

void GrantAll(const RewardList& rewards) {
  for (const RewardData& reward : rewards) Grant(reward);
}

// Refers into the player's data, so assigning or clearing it changes the record at once; storing
// it still takes SaveData.
std::string& OwedRewards() { return UserData::Instance().m_pSolitaireMainData->m_pOwedRewards; }

// Only ever turns the label on: for other kinds it stays as it was.
void ShowAmount(const RewardData& reward, Image& icon) {
  if (reward.m_ePropId != EPropID::Gold && reward.m_ePropId != EPropID::MagicStick) return;
  Node* label = icon.GetNode().Find("Num");
  if (!label) return;
  label->SetActive(true);
  if (Text* text = label->Get<Text>()) text->SetNumber(reward.m_nNum);
}

}  // namespace

RewardManager::RewardManager() {
  Application::Inst().on_quitting.Add(*this, [this] { AddAllReward(/*is_double=*/false); });
}

void RewardManager::GrantOwedRewards() {
  pAllGetRewardDatas = ParseRewards(OwedRewards());
  AddAllReward(/*is_double=*/false);
}

RewardPayout RewardManager::Pay(RewardList rewards, ERewardType type, ERewardSource source) {
  const RewardPayout payout = ObtainsRewards(std::move(rewards), type, source);
  OpenRewardScreen();
  return payout;
}

// A screen switch refuses the request: the screen comes over the next one.
void RewardManager::OpenRewardScreen() {
  LayerManagement::Instance().ShowLayer(ELayerName::CommonRewardLayer, *this, [this](const VHLayer* shown) {
    // The callback gets null when the screen did not open. If the list is empty by then, the
    // payout was settled another way and the retries end.
    if (!shown && !pAllGetRewardDatas.empty())
      opening_ = After(*this, kRetrySeconds, [this] { OpenRewardScreen(); });
  });
}

// If payout 4 still waits, its list is granted undoubled, that grant and the new debt go into one
// save, and 5 is returned; a late AddReward(4, true) then does nothing.
RewardPayout RewardManager::ObtainsRewards(RewardList rewards, ERewardType type, ERewardSource source) {
  LayerManagement::Instance().DismissLayer(ELayerName::CommonRewardLayer);
  GrantAll(TakeAllReward());
  pAllGetRewardDatas = std::move(rewards);
  eRewardType = type;
  m_eRewardSource = source;
  OwedRewards() = FormatRewards(pAllGetRewardDatas);
  UserData::Instance().SaveData();
  return ++payout_;
}

void RewardManager::AddAllReward(bool is_double) {
  if (pAllGetRewardDatas.empty()) return;
  // Taken out first, so that no listener of the grant can have it granted again.
  GrantAll(is_double ? Doubled(TakeAllReward()) : TakeAllReward());
  // Stores the grant along with the cleared text; with the old text still in the save,
  // GrantOwedRewards would pay it again at the next start.
  UserData::Instance().SaveData();
}

void RewardManager::AddReward(RewardPayout payout, bool is_double) {
  if (Holds(payout)) AddAllReward(is_double);
}

RewardList RewardManager::TakeReward(RewardPayout payout) {
  return Holds(payout) ? TakeAllReward() : RewardList{};
}

// Does not save, so a caller that pays the list itself has to. payout_ stays as it is: the number
// still matches, but IsOwing turns false.
RewardList RewardManager::TakeAllReward() {
  opening_.Cancel();
  OwedRewards().clear();
  return std::exchange(pAllGetRewardDatas, {});
}

Sprite RewardManager::IconOf(const RewardData& reward, IconSize size) {
  if (reward.m_ePropId == EPropID::SkinGameBg) {
    const ThemeGameBgConfig background = ThemeCfg::GetThemeGameBGCfgOfId(EThemeGameBG{reward.m_nNum});
    return pAllRewardAtlasDic.GetSprite(background.GetIconSpriteAtlas(), background.iconName);
  }
  for (const CommonIcon& icon : kCommonIcons) {
    const char* name = size == IconSize::Big ? icon.big : icon.small;
    // A kind without a small name ends at the empty sprite below, and the callers then leave the
    // image's picture alone.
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
