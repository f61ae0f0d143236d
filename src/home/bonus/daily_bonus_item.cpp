/*
 * Shows the days of the daily bonus and flies a claimed reward to the counter. SetData must come
 * first, because the later steps read the day index and the reward list it stores. Appear then
 * brings the day in from below and, on the current day, ends by starting the highlight clip.
 * PlayRewardAni counts the amount up when it is doubled, after which StartFlight hands the reward
 * to a pooled copy. That copy runs its own sequence and reports its landing through an event, not
 * through the day that launched it.
 */
#include "home/bonus/daily_bonus_item.h"

#include <fmt/core.h>

#include "engine/motion/tween_animation.h"
#include "engine/motion/tweens.h"
#include "frame/assets/ui_object_pool.h"
#include "frame/events/event_manager.h"
#include "frame/kit/kit.h"
#include "frame/layers/layer_management.h"
#include "frame/sound/audio_manager.h"
#include "frame/text/game_text.h"
#include "home/bonus/daily_bonus_manager.h"
#include "home/themes/theme_cfg.h"
#include "home/themes/theme_layer_manager.h"

namespace {

constexpr Color kBackgroundDayTitle = Color::Hex(0x124fb4);
constexpr float kTipSeconds = 5;

std::string Art(std::string_view sprite) { return fmt::format("{}/{}", kDailyBonusAtlas, sprite); }

void ShowIcon(Image& icon, const std::string& address, float scale, float y) {
  icon.SetSprite(address).SetNativeSize().GetNode().SetScale(scale).At(0, y);
}

}  // namespace

void DailyBonusRewardCell::SetRewardBigIcon(const RewardData& reward) {
  const EPropID kind = reward.m_ePropId;
  amount->SetNumber(reward.m_nNum);
  // The amount is hidden for the other kinds, for which the number is no quantity to show.
  amount->SetActive(kind == EPropID::Gold || kind == EPropID::MagicStick);
  preview->SetActive(kind == EPropID::SkinGameBg);
  if (kind == EPropID::Gold) ShowIcon(*icon, Art("jinbiIcon"), 0.75f, 0);
  if (kind == EPropID::MagicStick) ShowIcon(*icon, Art("mofabang"), 0.65f, 0);
  if (kind == EPropID::RemoveAD) ShowIcon(*icon, "SpriteAtlas/CommonResources/removead", 1, 0);
  if (kind != EPropID::SkinGameBg) return;

  // For a background the number is the id of the theme, which selects both the icon and the
  // preview.
  const EThemeGameBG id{reward.m_nNum};
  const ThemeGameBgConfig background = ThemeCfg::GetThemeGameBGCfgOfId(id);
  ShowIcon(*icon, fmt::format("{}/{}", background.GetIconSpriteAtlas(), background.iconName), 0.8f, -15);
  // The id is captured by value, because a tap comes long after the reward passed in may be gone.
  preview->on_click.Add(*this, [id] {
    ThemeLayerManager::Inst().SetPreviewBG(id);
    LayerManagement::Instance().ShowLayer(ELayerName::ThemeLayer);
  });
}

void DailyBonusFlyRewardItem::StartPlay(Vec2 targetPos, const RewardData& rewardData) {
  m_pItem->SetRewardBigIcon(rewardData);
  const float y = GetNode().LocalPosition().y;
  // The bob up by 50 and down to 60 below the start is in local coordinates, whereas the jump aims
  // at a world position, as the target sits elsewhere in the tree. Join lets the shrinking run
  // along with the jump.
  Sequence(*this)
      .Append(MoveYTo(*this, y + 50, 0.2f))
      .Append(MoveYTo(*this, y - 60, 0.3f))
      .Append(JumpTo(*this, targetPos, 0.1f, 0.3f, Space::World).Ease(Ease::InSine))
      .Join(ScaleTo(m_pItem, 0.5f, 0.3f))
      .Then([this] {
        m_pItem->SetActive(false);
        m_pAddParticle->SetActive(true);
      })
      .Wait(0.5f)
      .Then([this] {
        EventManager::Dispatch(VHEventType::OnRefreshTip);
        // StartPlay sets neither scale nor visibility, so both are restored here before the pool
        // can hand the node out for another flight.
        m_pItem->GetNode().SetScale(0.9f).SetActive(true);
        m_pAddParticle->SetActive(false);
        UIObjectPool::Inst().ReturnItemToPool(GetNode());
      });
}

void DailyBonusItem::SetData(int index) {
  const DailyBonusManager& bonus = DailyBonusManager::Inst();
  nDayIndex = index;
  m_pRewardList = bonus.GetRewardDataByIndex(index);
  if (bonus.GivesBackground(index)) {
    m_pBg->SetSprite(Art("bg_blue"));
    m_pTitle->SetColor(kBackgroundDayTitle);
  }
  m_pTitle->SetText(GameText::Format(txt::kDay, index + 1));
  // The current index equals the number of days already claimed. With two claimed, days 0 and 1
  // are masked and day 2, titled as day 3, is the one on offer.
  m_pMaskObj->SetActive(index < bonus.GetCurIndex());
  m_pCurDayTag->SetActive(false);
  m_pCurDayTagSpine->SetActive(false);
  // An ordinary day shows just the front reward and so needs a list that is not empty; the big day
  // overrides this to spread the list over its cells.
  ShowRewards(m_pRewardList);
}

void DailyBonusBigItem::ShowRewards(const RewardList& rewards) {
  for (size_t i = 0; i < m_pRewardTransList.size(); ++i) {
    // Cells without a reward are hidden: a list of two leaves the last of three cells out.
    m_pRewardTransList[i]->SetActive(i < rewards.size());
    if (i < rewards.size()) m_pRewardTransList[i]->SetRewardBigIcon(rewards[i]);
  }
}

Tween DailyBonusItem::Appear() {
  // The resting place is read before the node is moved 1000 down, so this must be called while the
  // day stands where the layout put it. The moves then swing past that place by 20, -6 and 4
  // before settling.
  const Vec2 place = GetNode().LocalPosition();
  GetNode().SetLocalPosition(place - Vec2(0, 1000));
  return Sequence(*this)
      .Append(MoveYTo(*this, place.y + 20, 0.45f).Ease(Ease::OutSine))
      .Append(MoveYTo(*this, place.y - 6, 0.2f))
      .Append(MoveYTo(*this, place.y + 4, 0.2f))
      .Append(MoveYTo(*this, place.y, 0.2f))
      .Then([this] { OnApearOver(); });
}

void DailyBonusItem::OnApearOver() {
  // Each day ends its entry here, but just the one on offer gets the clip.
  if (nDayIndex != DailyBonusManager::Inst().GetCurIndex()) return;
  m_pCurDayTagSpine->SetActive(true);
  m_pCurDayTagSpine->Play("play");
}

void DailyBonusItem::Play() {
  AudioManager::Instance().PlaySound(sound::kBonus);
  m_pCurDayTag->SetActive(true);
  m_pCurDayItemScale->Play();
}

void DailyBonusItem::PlayRewardAni(bool isDouble, Node& target) {
  const Vec2 targetPos = target.WorldPosition();
  if (!isDouble) {
    StartFlight(targetPos);
    return;
  }
  DailyBonusRewardCell& cell = *m_pRewardTrans;
  // The stored amount is doubled at once while the old one is kept for counting: 50 becomes 100 in
  // the list, the cell counts from 50 to 100, and StartFlight later reads 100. This affects the
  // display alone; the layer does the paying.
  const int amount = std::exchange(m_pRewardList.front().m_nNum, m_pRewardList.front().m_nNum * 2);
  Sequence(*this)
      .Append(CountTo(cell, amount, amount * 2, 0.3f, [&cell](int shown) { cell.amount->SetNumber(shown); }))
      .Join(PunchScale(cell.amount, 2, 0.5f, /*vibrato=*/1))
      .Then([this, &cell, targetPos] {
        cell.doubled_tag->SetActive(true);
        StartFlight(targetPos);
      });
}

void DailyBonusItem::StartFlight(Vec2 targetPos) {
  Node& item = *UIObjectPool::Inst().GetObjectItemFormPool(ELayerName::DailyBonusLayer, kBonusFlyItemTemplate,
                                                           *GetNode().Parent());
  // Over the counter, which lies outside the dialog.
  item.SetDrawOrder(1).SetCanvasPosition(m_pRewardTrans->GetNode().CanvasPosition());
  AudioManager::Instance().PlaySound(sound::kGold);
  item.Get<DailyBonusFlyRewardItem>()->StartPlay(targetPos, m_pRewardList.front());
}

void DailyBonusItem::ShowClaimed() {
  m_pCurDayTag->SetActive(false);
  // The pulse loops forever, so it is rewound to keep the rewards from staying at a size between
  // two beats.
  m_pCurDayItemScale->Rewind();
  FadeTo(m_pMaskObj->SetActive(true), 1, 0.3f).From(0);
}

void DailyBonusItem::ShowPop() {
  m_pPopText->SetText(GameText::Format(txt::kSpecialBackgroundOnDay, nDayIndex + 1));
  // Starting at full width and no height makes the tip unfold vertically.
  ScaleTo(m_pPopDownTf->SetActive(true), 1, 0.4f).From({1, 0}).Ease(Ease::InSine);
  After(*this, kTipSeconds, [this] { HidePop(); });
}

void DailyBonusItem::HidePop() { m_pPopDownTf->SetActive(false); }
