/*
 * Draws the dig board from the manager's state and turns the manager's events and the player's
 * taps into changes on screen. OnShow settles what was dug earlier, then builds the stones, the
 * treasures under them and the panel, and starts the countdown that closes the board when time
 * runs out. Each dig records the treasures it uncovered at once and launches their flights after a
 * delay. Two separate guards hold input back during animations: m_bLock here and the manager's
 * click flag, and the close button obeys both.
 */
#include "events/dig/activity_treasure_digging_layer.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/template.h"
#include "engine/motion/clip_player.h"
#include "engine/motion/tweens.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "events/dig/activity_treasure_dig_items.h"
#include "events/dig/activity_treasure_dig_mananger.h"
#include "events/dig/activity_treasure_dig_side_layers.h"
#include "frame/assets/ui_object_pool.h"
#include "frame/events/event_manager.h"
#include "frame/kit/kit.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "frame/sound/audio_manager.h"
#include "frame/text/game_text.h"

using enum TreasureDigGuideStep;

namespace {

constexpr float kCheckDelay = 1.2f;
// Counted from the dig like kCheckDelay, so the guide moves on 0.3 seconds after the flight takes
// off.
constexpr float kGuideDelay = 1.5f;
constexpr float kOwedRewardDelay = 0.4f;
constexpr float kReferenceHeight = 1280;
constexpr float kGuideAboveHammers = 180;
// The cell to tap in each guide step, as x and y from 0; RefreshGuide turns it into an index.
constexpr TreasureGridPos kGuideCells[] = {{0, 1}, {1, 1}};

void ReturnAllToPool(Node& parent) {
  // The walk goes over a copy of the list, since handing a child back can take it out of the
  // parent.
  const std::vector<Node*> children = parent.Children();
  for (auto each = children.rbegin(); each != children.rend(); ++each)
    UIObjectPool::Inst().ReturnItemToPool(**each);
}

}  // namespace

// A tall window gives half its extra height to the room above the board.
void ActivityTreasureDiggingLayer::OnInit() {
  m_pMananger = &ActivityTreasureDigMananger::Inst();
  // A canvas 1480 high has 200 to spare and lifts the board by 100; one of 1280 or less leaves it
  // where the layout put it.
  const float extra = std::max(0.0f, UserData::Instance().m_pCanvasSize.y - kReferenceHeight);
  m_pBoard->SetAnchoredPosition(m_pBoard->AnchoredPosition() + Vec2{0, extra / 2});
}

void ActivityTreasureDiggingLayer::RegisterEvents() {
  EventManager::Register(VHEventType::OnOpenChessGrid, *this, &ActivityTreasureDiggingLayer::OnClickItem);
  EventManager::Register(VHEventType::OnTreasureHummerLack, *this, &ActivityTreasureDiggingLayer::ShowTip);
  EventManager::Register(VHEventType::OnTreasureHummerRefresh, *this,
                         &ActivityTreasureDiggingLayer::RefreshProp);
  EventManager::Register(VHEventType::OnTreasureHummerChange, *this,
                         &ActivityTreasureDiggingLayer::RefreshProp);
  OnClick(m_pCloseBtn, &ActivityTreasureDiggingLayer::OnClickCloseBtn);
  OnClick(m_pHelpBtn, &ActivityTreasureDiggingLayer::OnClickHelpBtn);
}

// This also drops the reward screen's dismissal event, which PayLevelReward registers later, if
// the board goes while still waiting for it.
void ActivityTreasureDiggingLayer::UnRegisterEvents() { EventManager::UnRegisterAll(*this); }

void ActivityTreasureDiggingLayer::OnShow() {
  // Only a tool can open the board while no dig is laid out, and there is nothing to show then.
  if (!m_pMananger->HasBoard()) return LayerDismissImm();
  // A dig that an earlier showing left unfinished blocks nothing now.
  m_pMananger->SetIsClickChessItem(false);
  // All that is dug is taken and on the panel, also what was still on its way when the board last went.
  m_pMananger->TakeDugTreasures();
  // The counts must be renewed before InitTargetInfo reads them for the bar and the entries.
  m_pMananger->ResetAllTargetInfo();
  RefreshProp();
  InitChessGrid();
  InitTargetInfo();
  // The guide lights a stone from the list that InitChessGrid fills, so it has to come after it.
  RefreshGuide();
  // The first tick comes without delay, so the time is filled in at once and a board whose time is
  // over closes straight away.
  countdown_ = Every(*this, /*first_delay=*/0, 1, [this] { RefreshCDTime(); });
  // A level done by then takes no more digs, and pays or moves on.
  if (!m_pMananger->IsLevelComplete()) return;
  // Both guards go up before the short wait, so that neither a dig nor the close button can come
  // between it and the payment.
  m_bLock = true;
  m_pMananger->SetIsClickChessItem(true);
  After(*this, kOwedRewardDelay, [this] { PayLevelOnceDone(); });
}

void ActivityTreasureDiggingLayer::OnHideLayer() {
  countdown_.Cancel();
  // The entries are made with Instantiate and belong to this showing, so they are destroyed, while
  // stones and pictures go back to the pool.
  for (auto& [kind, entry] : m_pAllTreasureDigRewardDic) {
    if (entry) entry->GetNode().Destroy();
  }
  m_pAllTreasureDigRewardDic.clear();
}

void ActivityTreasureDiggingLayer::OnDestroy() {
  m_pSeqFly.Kill();
  VHLayer::OnDestroy();
}

void ActivityTreasureDiggingLayer::InitChessGrid() {
  const TreasureGridPos grid = m_pMananger->GetChessGrid();
  ReturnAllToPool(*m_pChessGrid);
  m_pAllTreasureDigChessItemList.clear();
  // Stones are added row by row, so the one at x, y has index y * grid.x + x. RefreshGuide relies
  // on this order.
  for (int y = 0; y < grid.y; ++y) {
    for (int x = 0; x < grid.x; ++x) {
      Node* node = UIObjectPool::Inst().GetObjectItemFormPool(
          m_eLayerName, ActivityTreasureDigChessItem::kTemplate, *m_pChessGrid);
      node->SetLocalPosition(CellPosition(x, y, grid));
      auto& cell = *node->Get<ActivityTreasureDigChessItem>();
      cell.SetData(x, y);
      m_pAllTreasureDigChessItemList.push_back(cell);
    }
  }
  // The frame stands out 8 units on each side: a 3 by 3 board has 300 by 300 of soil in a frame of
  // 316 by 316.
  const Vec2 board{grid.x * 100.0f + 16, grid.y * 100.0f + 16};
  m_pBoardBg->SetSize(board);
  m_pSoil->SetSize({grid.x * 100.0f, grid.y * 100.0f});
  // The hammers sit 35 above the frame's upper edge, so they move with the board's size: 158 + 35
  // = 193 above its centre for three rows.
  m_pHammerPanel->SetAnchoredPosition(m_pBoard->AnchoredPosition() + Vec2{0, board.y / 2 + 35});
  InitTargets();
  m_pLevelText->SetText(
      fmt::format("{}/{}", m_pMananger->GetCurLevel() + 1, ActivityTreasureDigMananger::GetAllLevelCount()));
}

void ActivityTreasureDiggingLayer::InitTargets() {
  ReturnAllToPool(*m_pTargetRoot);
  m_pAllTreasureDigChessTarget.clear();
  const std::vector<TreasureData>& treasures = m_pMananger->GetAllGridTarget();
  for (int index = 0; index < std::ssize(treasures); ++index) {
    // Collected treasures are skipped, but the index still counts them, because it names the place
    // in the level's full list and not among the pictures shown.
    if (treasures[index].m_bIsCollectComplete) continue;
    Node* node = UIObjectPool::Inst().GetObjectItemFormPool(
        m_eLayerName, ActivityTreasureDigChessTargetItem::kTemplate, *m_pTargetRoot);
    auto& picture = *node->Get<ActivityTreasureDigChessTargetItem>();
    picture.SetData(index);
    m_pAllTreasureDigChessTarget.push_back(picture);
  }
}

void ActivityTreasureDiggingLayer::InitTargetInfo() {
  // The bar jumps to its value here, as a new board or level has nothing to animate from.
  RefreshProgress(false);
  const RewardData reward = m_pMananger->GetLevelReward();
  m_pRewardMagic->SetActive(reward.m_ePropId == EPropID::MagicStick);
  m_pRewardGold->SetActive(reward.m_ePropId == EPropID::Gold);
  m_pRewardNum->SetNumber(reward.m_nNum);

  // A level-up comes through here as well as a new showing, so the last level's entries have to go
  // first.
  for (auto& [kind, entry] : m_pAllTreasureDigRewardDic) {
    if (entry) entry->GetNode().Destroy();
  }
  m_pAllTreasureDigRewardDic.clear();
  for (const TreasureTargetInfo& kind : m_pMananger->GetAllTargetInfos()) {
    Node* node = Instantiate(ActivityTreasureDigRewardShowItem::kTemplate, *m_pTargetPanel);
    // A kind without an entry does not stop play: CollectPicture finds none and counts the picture
    // as arrived without a flight.
    if (!node) continue;
    auto& entry = *node->Get<ActivityTreasureDigRewardShowItem>();
    entry.SetData(kind.m_nTargetId);
    m_pAllTreasureDigRewardDic[kind.m_nTargetId] = entry;
  }
}

void ActivityTreasureDiggingLayer::RefreshProp() { kit::SetCount(*m_pHammerNum, m_pMananger->GetPropNum()); }

// What has reached the panel, of all the level's pictures.
void ActivityTreasureDiggingLayer::RefreshProgress(bool is_animated) {
  const int all = m_pMananger->GetAllTargetCount();
  int done = 0;
  for (const TreasureTargetInfo& kind : m_pMananger->GetAllTargetInfos()) done += kind.m_nCurCollectNum;
  m_pProgress->SetRange(0, static_cast<float>(all));
  m_pProgressText->SetText(fmt::format("{}/{}", done, all));
  if (!is_animated) return m_pProgress->SetValue(static_cast<float>(done));
  // The tween starts from what the bar shows at this moment, which may be partway through an
  // earlier gain.
  ValueTo(*this, m_pProgress->Value(), static_cast<float>(done), 0.5f,
          [this](float value) { m_pProgress->SetValue(value); });
}

void ActivityTreasureDiggingLayer::RefreshCDTime() {
  const std::string left = m_pMananger->RefreshCDTime();
  // An empty text or a failed check of the start time ends the showing; the timer stops first, so
  // that no further tick asks for a second dismissal.
  if (left.empty() || !m_pMananger->CheckActivityStartTime()) {
    countdown_.Cancel();
    return LayerDismiss();
  }
  m_pCdTime->SetText(left);
}

void ActivityTreasureDiggingLayer::RefreshGuide() {
  const TreasureDigGuideStep step = m_pMananger->GetCurGuideStep();
  m_pGuideMask->SetActive(step != GuideFinish);
  // All stones are unlit first, so the one from the previous step does not stay lit, nor any once
  // the guide is finished.
  for (const auto& cell : m_pAllTreasureDigChessItemList) cell->SetGuideLayer(false);
  if (step == GuideFinish) return;
  // Just above the pickaxes, whatever the board's size.
  kit::BoxOf(*m_pGuideText)
      .SetAnchoredPosition({0, m_pHammerPanel->AnchoredPosition().y + kGuideAboveHammers});
  m_pGuideText->SetText(
      GameText::Get(step == GuideStep1 ? txt::kBreakStonesWithPickaxes : txt::kTreasureLocated));
  const TreasureGridPos lit = kGuideCells[step == GuideStep1 ? 0 : 1];
  // On a board three wide, the first step's cell 0, 1 is index 1 * 3 + 0 = 3, and the second
  // step's 1, 1 is index 4.
  const int child = lit.y * m_pMananger->GetChessGrid().x + lit.x;
  if (child < std::ssize(m_pAllTreasureDigChessItemList))
    m_pAllTreasureDigChessItemList[child]->SetGuideLayer(true);
}

// What the dig uncovered is on its way at once, and takes off once its stone has cracked.
void ActivityTreasureDiggingLayer::OnClickItem(Vec2) {
  RefreshProp();
  // Recording before the delay keeps flights_ filled while the stone cracks, which stops
  // PayLevelOnceDone from ending the level too early.
  RecordFlights();
  After(*this, kCheckDelay, [this] {
    LaunchNextFlight();
    After(*this, kGuideDelay - kCheckDelay, [this] { RefreshGuide(); });
  });
}

void ActivityTreasureDiggingLayer::ShowTip() {
  LayerManagement::Instance().ShowLayer(
      ELayerName::ActivityTreasureDigTipLayer, *this, [this](VHLayer* layer) {
        if (auto* tip = dynamic_cast<ActivityTreasureDigTipLayer*>(layer)) {
          // The callback can run after the board has gone, so it holds a reference that it tests
          // before use.
          tip->m_successCallback = [self = Ref<ActivityTreasureDiggingLayer>(this)] {
            if (self) self->ShowFlyAction();
          };
        }
      });
}

void ActivityTreasureDiggingLayer::OnClickCloseBtn() {
  if (m_pMananger->GetIsClickChessItem() || m_bLock) return;
  // Locking before the dismissal makes a second tap do nothing while the board leaves.
  m_bLock = true;
  LayerDismiss();
}

void ActivityTreasureDiggingLayer::OnClickHelpBtn() {
  LayerManagement::Instance().ShowLayer(ELayerName::ActivityTreasureDigHelpLayer);
}

void ActivityTreasureDiggingLayer::ShowFlyAction() {
  if (!m_pFlyNode || !m_pFlyIcon || !m_pHammerPanel) return;
  m_pSeqFly.Kill();
  m_bLock = true;
  m_pFlyNode->SetActive(true);
  Node& icon = *m_pFlyIcon;
  // The last run left the icon hidden, shrunk to 0.2 and lying at the panel, so each of these is
  // set back before it flies again.
  icon.SetActive(true).SetLocalPosition({}).SetScale(1);
  // The end is read once, so that the jump and the burst meet at the same point.
  const Vec2 end = m_pHammerPanel->WorldPosition();
  // The icon swells and settles until 0.35, jumps to the hammers, then shrinks from 0.65 as the
  // burst plays. The count is refreshed and the lock released at 0.85.
  m_pSeqFly = Sequence(*this)
                  .Insert(0, ScaleTo(icon, 1.35f, 0.25f))
                  .Insert(0.25f, ScaleTo(icon, 1.25f, 0.1f))
                  .Insert(0.35f, JumpTo(icon, end, 2, 0.25f, Space::World))
                  .Insert(0.65f, ScaleTo(icon, 0.2f, 0.2f))
                  .At(0.65f,
                      [this, end] {
                        m_pFlyBurst->GetNode().SetWorldPosition(end);
                        m_pFlyBurst->Play("burst");
                        AudioManager::Instance().PlaySound(sound::kTreasureDigGet);
                      })
                  .At(0.85f, [this] {
                    m_pFlyIcon->SetActive(false);
                    m_bLock = false;
                    RefreshProp();
                  });
}
