// What a dig uncovers: coins to the gold counter, pictures to the panel, and a finished level's reward.

#include <algorithm>

#include "engine/motion/clip_player.h"
#include "engine/motion/tweens.h"
#include "engine/platform/random.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/dig/activity_treasure_dig_items.h"
#include "events/dig/activity_treasure_dig_mananger.h"
#include "events/dig/activity_treasure_digging_layer.h"
#include "frame/assets/ui_object_pool.h"
#include "frame/events/event_manager.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "frame/sound/audio_manager.h"

namespace {

constexpr int kCoinGold = ActivityTreasureDigMananger::kCoinGold;
constexpr float kFlySeconds = 0.8f;
constexpr float kAfterCollection = 0.5f;
constexpr float kLastCloseDelay = 0.3f;  // the board closes, and the finished screen comes as long after
constexpr char kLevelUpEffect[] = "Prefabs/Components/ActivityTreasureDigging/LevelUpEffectItem";

void PlaySound(const char* path) { AudioManager::Instance().PlaySound(path); }

}  // namespace

// A treasure whose last stone is dug leaves the board: its flight is written now, and takes off later.
void ActivityTreasureDiggingLayer::RecordFlights() {
  const int level = m_pMananger->GetCurLevel();
  std::erase_if(m_pAllTreasureDigChessTarget, [&](const Ref<ActivityTreasureDigChessTargetItem>& item) {
    if (!item) return true;
    const TreasureData& treasure = item->Data();
    if (!m_pMananger->IsTreasureUncovered(treasure)) return false;
    flights_.push_back({level, item->m_nIndex, treasure.m_pTreasureId, item});
    return true;
  });
}

// The first flight that waits takes off: one as each dig's stone has cracked, and one as each lands.
void ActivityTreasureDiggingLayer::LaunchNextFlight() {
  const auto next = std::ranges::find(flights_, false, &Flight::is_launched);
  if (next == flights_.end()) return;
  next->is_launched = true;
  const Flight flight = *next;
  if (!flight.item) return EndFlight(flight);
  if (flight.kind == TreasureData::kCoinId) return CollectCoin(flight);
  CollectPicture(flight);
}

Tween ActivityTreasureDiggingLayer::ShakeAndGrow(Node& item) {
  return Sequence(*this)
      .Insert(0, PunchRotation(item, 30, kFlySeconds))
      .Insert(0, ScaleTo(item, 1.4f, kFlySeconds));
}

// The gold is the player's since the dig; the counter shows it arrive, after the coins that flew before.
void ActivityTreasureDiggingLayer::CollectCoin(const Flight& flight) {
  const auto waiting = std::ranges::count_if(
      flights_, [](const Flight& each) { return each.kind == TreasureData::kCoinId && !each.is_launched; });
  const int gold = UserData::Instance().GetGoldNum() - kCoinGold * static_cast<int>(waiting + 1);
  m_pGoldCounter->SetActive(true);
  m_pGoldNum->SetNumber(gold);
  Node& node = flight.item->GetNode();
  node.SetParent(*m_pGoldCounter->Parent());
  Sequence(*this)
      .Append(ShakeAndGrow(node))
      .Append(MoveTo(node, m_pGoldIcon->WorldPosition(), kFlySeconds, Space::World))
      .Insert(kFlySeconds + 0.5f, CountTo(*this, gold, gold + kCoinGold, 0.3f,
                                          [this](int shown) { m_pGoldNum->SetNumber(shown); }))
      .Then([this] { m_pGoldEffect->SetActive(true); })
      .Wait(0.5f)
      .Then([this, coin = flight.item] {
        PlaySound(sound::kTreasureDigGet);
        if (coin) UIObjectPool::Inst().ReturnItemToPool(coin->GetNode());
        m_pGoldCounter->SetActive(false);
      })
      .Wait(1)
      .Then([this, flight] {
        m_pGoldEffect->SetActive(false);
        EndFlight(flight);
      });
}

void ActivityTreasureDiggingLayer::CollectPicture(const Flight& flight) {
  PlaySound(sound::kTreasureDigGetItem);
  if (m_pMananger->IsLevelComplete()) m_pMananger->SetIsClickChessItem(true);
  const auto entry = m_pAllTreasureDigRewardDic.find(flight.kind);
  if (entry == m_pAllTreasureDigRewardDic.end() || !entry->second) return OnPictureArrived(flight);
  ActivityTreasureDigChessTargetItem& picture = *flight.item;
  Node& node = picture.GetNode();
  node.SetParent(entry->second->GetNode());
  picture.m_pStarEffect->SetActive(true);
  const Vec2 size = picture.m_pImage->GetNode().Size();
  const float icon = entry->second->m_pIcon->GetNode().Size().x;
  const float shrink = icon / std::max({size.x, size.y, 1.0f});
  Sequence(*this)
      .Append(ShakeAndGrow(node))
      .Append(MoveTo(node, entry->second->m_pIcon->GetNode().WorldPosition(), kFlySeconds, Space::World))
      .Join(RotateTo(node, 0, 0.7f))
      .Join(ScaleTo(node, shrink, kFlySeconds))
      .Then([this, flight] { OnPictureArrived(flight); });
}

void ActivityTreasureDiggingLayer::OnPictureArrived(const Flight& flight) {
  PlaySound(sound::kTreasureDigGet);
  if (flight.item) UIObjectPool::Inst().ReturnItemToPool(flight.item->GetNode());
  m_pMananger->CompleteCollectTarget(flight.kind);
  RefreshProgress(true);
  if (const auto entry = m_pAllTreasureDigRewardDic.find(flight.kind);
      entry != m_pAllTreasureDigRewardDic.end()) {
    entry->second->ShowGain();
    entry->second->Refresh();
  }
  // The last level's closing follows at once when this was the last of the level to land.
  const bool is_closing =
      flights_.size() == 1 && m_pMananger->IsLevelComplete() && m_pMananger->IsLastLevel();
  After(*this, is_closing ? 0 : kAfterCollection, [this, flight] { EndFlight(flight); });
}

// The board is ready for the next treasure: the next that waits takes off, and the level may end.
void ActivityTreasureDiggingLayer::EndFlight(Flight landed) {
  std::erase_if(flights_, [&](const Flight& each) {
    return each.level == landed.level && each.treasure == landed.treasure;
  });
  LaunchNextFlight();
  PayLevelOnceDone();
}

// The level's end, once: when its last picture is dug and nothing of it is left in the air, in whichever
// order those come. It pays the level, after the closing on the last; a level paid at home while the board
// was away only moves on.
void ActivityTreasureDiggingLayer::PayLevelOnceDone() {
  const int level = m_pMananger->GetCurLevel();
  if (ended_level_ == level || !flights_.empty() || !m_pMananger->IsLevelComplete()) return;
  ended_level_ = level;
  if (!m_pMananger->IsLevelRewardOwed()) return RefreshTreasureLevelUp();
  if (!m_pMananger->IsLastLevel()) return PayLevelReward();
  After(*this, PlayClosing() + kAfterCollection, [this] { PayLevelReward(); });
}

// The last level: the stones left crumble, the panels go, the board sinks and the closing words come up.
float ActivityTreasureDiggingLayer::PlayClosing() {
  for (const auto& cell : m_pAllTreasureDigChessItemList) cell->PlayReveal();
  ScaleTo(m_pHammerPanel, 0, 0.5f);
  ScaleTo(m_pLevelPanel, 0, 0.5f);
  m_pBottomMask->SetActive(true).SetOpacity(0);
  m_pClosing->SetActive(true).SetScale(0);
  Sequence(*this)
      .Insert(0.5f, FadeTo(m_pBottomMask, 1, 0.5f))
      .Insert(1, MoveYTo(m_pBoard, m_pBoard->LocalPosition().y - 1000, kFlySeconds))
      .At(1.8f, [this] { m_pClosingEffect->Play("open"); })
      .Insert(1.8f, ScaleTo(m_pClosing, 1, 0.5f).Ease(Ease::OutBack));
  return 1.8f + 0.5f + 2;
}

// The level moves on as its reward screen goes.
void ActivityTreasureDiggingLayer::PayLevelReward() {
  m_bLock = true;
  m_pMananger->SetIsClickChessItem(true);
  if (!m_pMananger->PayLevelReward(m_pRewardPanel->WorldPosition())) return RefreshTreasureLevelUp();
  EventManager::Register(VHEventType::CommonRewardLayerDismiss, *this,
                         &ActivityTreasureDiggingLayer::RefreshTreasureLevelUp);
}

void ActivityTreasureDiggingLayer::RefreshTreasureLevelUp() {
  EventManager::UnRegister(VHEventType::CommonRewardLayerDismiss, *this);
  if (!m_pMananger->IsMarkedOpen()) return;
  m_bLock = false;
  // Nothing of the old level's pictures may read the next level's treasures.
  m_pAllTreasureDigChessTarget.clear();
  m_pMananger->LevelUp();
  if (m_pMananger->GetCurLevel() >= ActivityTreasureDigMananger::GetAllLevelCount()) {
    countdown_.Cancel();
    m_bLock = true;
    m_pMananger->SetIsClickChessItem(false);
    After(*this, kLastCloseDelay, [this] { LayerDismiss(); });
    // Owned by the screens' manager, so that the finished screen comes however the board has gone.
    After(LayerManagement::Instance(), 2 * kLastCloseDelay,
          [] { LayerManagement::Instance().ShowLayer(ELayerName::ActivityFinishTreasureDiggingLayer); });
    return;
  }
  PlayLevelUpOverlay();
  const auto swap_panels = [this] {
    InitTargetInfo();
    for (Node* panel : {m_pTargetPanel.Get(), m_pRewardPanel.Get()})
      ScaleTo(*panel, 1, 0.6f).Ease(Ease::OutBack);
  };
  ScaleTo(m_pTargetPanel, 0, 0.7f);
  ScaleTo(m_pRewardPanel, 0, 0.7f).Then(swap_panels);
  After(*this, 0.8f, [this] {
    InitChessGrid();
    RefreshGuide();
    After(*this, 0.7f, [this] {
      m_pLevelUpGrid->SetActive(false);
      m_pMananger->SetIsClickChessItem(false);
    });
  });
}

void ActivityTreasureDiggingLayer::PlayLevelUpOverlay() {
  const TreasureGridPos grid = m_pMananger->GetChessGrid();
  const std::vector<Node*> old = m_pLevelUpGrid->Children();
  for (auto each = old.rbegin(); each != old.rend(); ++each) UIObjectPool::Inst().ReturnItemToPool(**each);
  m_pLevelUpGrid->SetActive(true);
  RandomGenerator draws = Random::Inst().Fresh();
  for (int y = 0; y < grid.y; ++y) {
    for (int x = 0; x < grid.x; ++x) {
      Node* effect =
          UIObjectPool::Inst().GetObjectItemFormPool(m_eLayerName, kLevelUpEffect, *m_pLevelUpGrid);
      effect->SetLocalPosition(CellPosition(x, y, grid));
      effect->GetInChildren<ClipPlayer>()->Play("play" + std::to_string(draws.Range(1, 6)));
    }
  }
}
