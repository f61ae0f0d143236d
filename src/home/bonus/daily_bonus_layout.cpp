/*
 * Builds the node trees of the bonus dialog and of the flying reward, and connects their parts to
 * the fields that the day and layer code works with. Both trees get their reward cells from
 * AddRewardCell, so the flying copy has the same structure as the cell it starts from. AddDay
 * places one day and fills it through AddRewards, which depends on the day's component being there
 * already. The builders run through the templates registered at the end, whose addresses must
 * match those used to request them.
 */
#include "engine/assets/template.h"
#include "engine/motion/tween_animation.h"
#include "engine/motion/tweens.h"
#include "frame/kit/kit.h"
#include "home/bonus/daily_bonus_item.h"
#include "home/bonus/daily_bonus_layer.h"
#include "home/bonus/daily_bonus_manager.h"
#include "home/counters/home_btn_item.h"
#include "home/counters/layouts.h"
#include "services/ads/rewarded_video_button.h"

namespace {

constexpr int kColumns = 3;
// The pitch exceeds the cell by 4 in both directions, which is the gap between neighbours.
constexpr Vec2 kPitch{204, 228};
constexpr Vec2 kCell{200, 224};
constexpr float kFirstRowY = -186;

std::string Art(const char* sprite) { return std::string(kDailyBonusAtlas) + "/" + sprite; }

DailyBonusRewardCell& AddRewardCell(kit::Panel parent, const std::string& name) {
  const kit::Panel box = parent.Group(name, {0, 0, 170, 150});
  auto& cell = box->Add<DailyBonusRewardCell>();
  const kit::Panel picture = box.Group("ItemIcon", {0, 16});
  // SetRewardBigIcon chooses the sprite, its scale and its height once the reward is known.
  cell.icon = picture.Picture("Image", "");
  cell.preview = picture.TapArea("search", {0, -15, 120, 144});
  // The magnifier is a child of the tap area, so switching the preview off hides both.
  kit::Panel(*cell.preview).Picture("Magnifier", Art("search"), kit::BottomRight(-10, 22));
  cell.amount = box.Label("Num", {}, kit::kAmount.Sized(40).OneLine(), {0, -48, 160});
  // Stays hidden until PlayRewardAni has finished counting up.
  cell.doubled_tag = box.Picture("Doubled", Art("doubled"), {62, 44}).GetNode().Hidden();
  return cell;
}

void BuildFlyingReward(Node& root) {
  auto& item = root.Add<DailyBonusFlyRewardItem>();
  item.m_pItem = AddRewardCell(root, "m_pItem");
  item.m_pAddParticle = kit::Panel(root).Burst("m_pAddParticle").GetNode();
}

DailyBonusRewardCell& AddReward(DailyBonusItem& item, kit::Panel row) {
  DailyBonusRewardCell& reward = AddRewardCell(row, "Reward" + std::to_string(row->ChildCount()));
  // All the cells of a day add their pulse to the same animation, so one Play or Rewind reaches
  // them together. The pulse is endless, going to 1.08 and back.
  item.m_pCurDayItemScale->Add(
      "Today", ScaleTo(reward, 1.08f, 0.6f).Ease(Ease::InOutSine).Loops(kForever, LoopType::Yoyo));
  return reward;
}

void AddRewards(DailyBonusItem& item, kit::Panel cell) {
  const kit::Panel row = cell.Row("Rewards", {0, -16, cell->Size().x, 150}, 10);
  // Must precede AddReward, which adds a tween to this animation.
  item.m_pCurDayItemScale = cell->Add<TweenAnimation>();
  item.m_pRewardTrans = AddReward(item, row);
  // The cell that flies is also the first of the list, so it shows the front reward, the one that
  // PlayRewardAni and StartFlight use. The braces evaluate from left to right, which keeps the
  // cells in the order of the row.
  if (auto* big = cell->Get<DailyBonusBigItem>())
    big->m_pRewardTransList = {item.m_pRewardTrans, AddReward(item, row), AddReward(item, row)};
}

DailyBonusItem& AddDay(kit::Panel dialog, int day) {
  const bool is_last = day == DailyBonusData::kDays - 1;
  // The remainder less one gives columns -1, 0 and 1 around the centre. Day 3 lands at x -204 and
  // y -414, the left of the second row; day 6 is centred alone at y -642.
  const float x = is_last ? 0 : kPitch.x * static_cast<float>(day % kColumns - 1);
  const float y = kFirstRowY - kPitch.y * static_cast<float>(day / kColumns);
  // The last day spans the whole row: 200 + 204 * 2 = 608, which is three cells and the two gaps
  // between them.
  const float width = kCell.x + (is_last ? kPitch.x * (kColumns - 1) : 0);
  const kit::Panel cell = dialog.Group("Day" + std::to_string(day + 1), kit::Top(x, y, width, kCell.y));
  // The component is added before AddRewards runs, since that looks for DailyBonusBigItem on the
  // node to decide between one cell and three.
  DailyBonusItem& item = is_last ? cell->Add<DailyBonusBigItem>() : cell->Add<DailyBonusItem>();
  item.m_pBg = cell.Picture("m_pBg", Art("bg_cream"), kit::Fill());

  const kit::Panel today = cell.Frame("m_pCurDayTag", Art("today"), kit::Fill(Insets::All(-12)));
  item.m_pCurDayTag = today;
  today.Rays("Rays", {0, -10, 200});
  AddRewards(item, cell);
  item.m_pCurDayTagSpine = cell.Clip("m_pCurDayTagSpine", "DailyBonus/today");

  const kit::Panel mask = cell.Frame("m_pMaskObj", Art("claimed"), kit::Fill());
  item.m_pMaskObj = mask;
  mask.Picture("Tick", "tick", {0, -4, 96});
  item.m_pTitle = cell.Label("m_pTitle", {}, kit::kBody.Sized(28).OneLine(), kit::Top(0, -27, 176));

  const kit::Panel tip = cell.Group("m_pPopDownTf", kit::Top(0, -4));
  // Hidden until ShowPop, which scales this group and with it the bubble inside.
  item.m_pPopDownTf = tip->Hidden();
  item.m_pPopText = tip.Bubble("m_pPopText", {}, {0, 72, 460, 124});
  return item;
}

void BuildDailyBonusLayer(Node& root) {
  auto& layer = root.Add<DailyBonusLayer>();
  const kit::Dialog dialog(layer, {.title = txt::kDailyBonus, .width = 660, .height = 910, .y = -4});
  const kit::Panel buttons = dialog.Row("m_pClaimBtns", kit::Bottom(0, 78, 620, 104), 12);
  // One parent for both buttons lets the layer fade, lock and remove them together.
  layer.m_pClaimBtns = buttons;
  layer.m_pReceiveBtn = buttons.Button("m_pReceiveBtn", txt::kClaim, kit::kGreen, {0, 0, 256});
  layer.m_pADBtn = AddVideoButton(buttons, "m_pADBtn", txt::kClaimDouble, {0, 0, 336, 104}, "m_pADLoading");
  layer.m_pGotBtn = dialog.Button("m_pGotBtn", txt::kDone, kit::kGreen, kit::Bottom(0, 78));
  // Shares the bottom offset of the claim buttons and takes their place once the reward is
  // settled.
  layer.m_pGotBtn->SetActive(false);
  // The layer indexes this list by day, so the items must be added in order, one for each day.
  for (int day = 0; day < DailyBonusData::kDays; ++day)
    layer.m_pAllDayItems.emplace_back(AddDay(dialog, day));

  // Covers the home screen's own, which is dimmed.
  layer.m_pGoldCounter = AddCounter(root, "m_pGoldCounter", "coin", kit::TopLeft(174, -66, 278, 62));
  AddCounterBacking(*layer.m_pGoldCounter);
  layer.m_pGoldFlyTarget = layer.m_pGoldCounter->m_pIcon;
  layer.m_pTopAdapterTrans = {layer.m_pGoldCounter->GetNode()};
}

}  // namespace

void RegisterDailyBonusTemplates() {
  RegisterTemplate("Prefabs/Layer/DailyBonusLayer", BuildDailyBonusLayer);
  RegisterTemplate(kBonusFlyItemTemplate, BuildFlyingReward);
}
