/*
 * Shows the travel series as a tall scrolling map and creates stations just for the band around
 * the view, taking them from a pool and giving them back as the map moves. Progress lives in
 * ActivityVayrenManager; this layer reads it, plays the unlock animation and then tells the
 * manager that the map has caught up. OnShow fixes the positions and the scroll offset before it
 * places stations, since placing reads both. Later scrolling refreshes the stations once the show
 * animation is over. The atlases requested in OnShow are held until OnHideLayer.
 */
#include "events/travel/activity_vayren_main_layer.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/timer.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "events/travel/activity_vayren_manager.h"
#include "events/travel/vayren_level_item.h"
#include "frame/assets/ui_object_pool.h"
#include "frame/events/event_manager.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "frame/text/game_text.h"

namespace {

constexpr float kUnlockDelay = 0.5f;
constexpr float kRunOutDelay = 0.1f;
// Stations this far outside the visible part are kept as well, so that they are in place before
// they scroll in.
constexpr float kBandMargin = 300;

ActivityVayrenManager& Series() { return ActivityVayrenManager::Inst(); }

// An empty destination equals neither value, so it falls through to the plain ground.
const char* GroundOf(std::optional<EThemeGameBG> destination) {
  if (destination == EThemeGameBG::ThemeGameBG_2004) return "beijing2(1)";
  if (destination == EThemeGameBG::ThemeGameBG_2005) return "beijing2(2)";
  return "beijing2";
}

}  // namespace

// The ends stay rigid while the screen moves in; PlayShowAnimation makes them elastic afterwards.
void ActivityVayrenMainLayer::OnInit() { m_pLevelScrollView->SetEnds(ScrollView::Ends::Clamped); }

void ActivityVayrenMainLayer::RegisterEvents() {
  OnClick(m_pClose, &ActivityVayrenMainLayer::OnClickCloseBtn);
  OnClick(m_pStartLevelBtn, [] { Series().StartPlayVayrenGame(); });
  OnClick(m_pSetBtn, [] { LayerManagement::Instance().ShowLayer(ELayerName::SetLayer); });
  m_pLevelScrollView->on_scrolled.Add(*this, [this](float) { OnScrollView(); });
  EventManager::Register(VHEventType::ActivityVayrenClosed, *this,
                         &ActivityVayrenMainLayer::OnActivityClosed);
  // OnShow leaves the unlock animation out when rewards are owed, and this event picks it up once
  // the reward screen is gone.
  EventManager::Register(VHEventType::CommonRewardLayerDismiss, *this,
                         &ActivityVayrenMainLayer::RefreshPlayUnlockAnim);
  EventManager::Register(VHEventType::LanguageChanged, *this, &ActivityVayrenMainLayer::RefreshStartButton);
}

void ActivityVayrenMainLayer::UnRegisterEvents() { EventManager::UnRegisterAll(*this); }

void ActivityVayrenMainLayer::PlayShowAnimation() {
  VHLayer::PlayShowAnimation();
  // Until bIsInit is set, OnScrollView ignores scroll events. The direct call then catches up with
  // whatever moved in the meantime.
  After(*this, kShowSeconds, [this] {
    m_pLevelScrollView->SetEnds(ScrollView::Ends::Elastic);
    bIsInit = true;
    OnScrollView();
  });
}

// InitLevels must come first, because DelayScrollNor and RefreshAllScrollItem index the positions
// it fills. Scrolling comes before the refresh so that the band is worked out around the current
// station and not around the map's foot.
void ActivityVayrenMainLayer::OnShow() {
  InitLevels();
  DelayScrollNor();
  RefreshAllScrollItem();
  RefreshStartButton();
  LoadScenery();
  if (Series().IsShowReward()) {
    Series().ShowUnpaidRewards();
  } else if (Series().IsNeedPlayUnlockAnim()) {
    After(*this, kUnlockDelay, [this] { PlayUnlockAnim(); });
  }
}

// Every way of closing passes here. A travel draw type that stayed would have the home screen reopen the map,
// and a finished series that stayed would keep its button at home and hold back the next one.
void ActivityVayrenMainLayer::PlayHideAnimation() {
  VHLayer::PlayHideAnimation();
  // While a hand is being started the draw type has just been set for it, and a reset here would
  // lose it.
  if (!Series().IsStartingHand()) UserData::Instance().ResetDrawType();
  if (Series().IsCompleteAllLevels()) Series().CloseActivity();
}

void ActivityVayrenMainLayer::OnHideLayer() {
  // The image drops its sprite before the handle of the atlas it came from is released.
  m_pContentBg1->SetSprite(Sprite());
  pVayrenCommonHandle.Release();
  destination_pictures_.Release();
  Series().ReleaseAllRes();
}

void ActivityVayrenMainLayer::RefreshStartButton() {
  // The index is capped at the last level, so the lookup of the draw type below stays valid after
  // the whole series is won. The label counts from one: index 0 reads as level 1.
  const int index = Series().GetCurLevelIndex();
  const bool completed = Series().IsCompleteAllLevels();
  m_pStartLevelTex->SetText(completed ? GameText::Get(txt::kCompleted)
                                      : GameText::Format(txt::kLevel, index + 1));
  m_pStartLevelBtn->SetInteractable(!completed);
  const bool draws_three = Series().GetTravelDataByIndex(index).DrawsThree();
  m_pStartBtnDrawType1->SetActive(!draws_three);
  m_pStartBtnDrawType3->SetActive(draws_three);
}

// Loading also decodes the pictures further up the map, which would otherwise make scrolling stutter.
void ActivityVayrenMainLayer::LoadScenery() {
  pVayrenCommonHandle = LoadAssetAsync<Atlas>(
      ActivityVayrenManager::kCommonAtlas, *this, [this](const AssetHandle<Atlas>& atlas) {
        // The ground follows the destination of the last level, so it is the same for the whole
        // map. If loading fails, the image keeps what it had.
        const char* ground = GroundOf(Series().GetLastTravelData().Background());
        if (atlas.Succeeded()) m_pContentBg1->SetSprite(atlas.Result()->GetSprite(ground));
      });
  // No callback is needed, as this layer just holds the handle and takes no sprite from it.
  destination_pictures_ = LoadAssetAsync<Atlas>(Series().DestinationAtlas());
}

void ActivityVayrenMainLayer::RefreshPlayUnlockAnim() {
  // The dismissed screen may have had nothing to do with a win. Without this check both indexes
  // could be equal, and the station still to be played would turn into a won one.
  if (Series().IsNeedPlayUnlockAnim()) PlayUnlockAnim();
}

// Here nCurShowLevelIndex still names the level just won. With 4 shown and 5 in the record,
// station 4 becomes won, station 5 becomes playable, and then 5 is shown. Either station may be
// null when it lies outside the band. After the last win the capped index points at the station
// just won, so the completion check keeps it from turning back. The shown index moves last, as the
// first step needs its old value.
void ActivityVayrenMainLayer::PlayUnlockAnim() {
  if (VayrenLevelItem* won = StationAt(Series().nCurShowLevelIndex)) won->PlayChangeToUnlockedStateAnim();
  VayrenLevelItem* next = StationAt(Series().GetCurLevelIndex());
  if (next && !Series().IsCompleteAllLevels()) next->PlayChangeToUnlokingStateAnim();
  Series().SetCurShowLevelIndex();
}

void ActivityVayrenMainLayer::OnClickCloseBtn() {
  // The exchange sets the lock and yields its former value, so a second quick tap does nothing.
  if (!std::exchange(m_bLock, true)) LayerDismiss();
}

void ActivityVayrenMainLayer::OnActivityClosed() {
  // The delay keeps the dismissal out of the event dispatch, which can come from the middle of
  // RefreshCDTime or CloseActivity.
  After(*this, kRunOutDelay, [this] { LayerDismiss(); });
}

void ActivityVayrenMainLayer::InitLevels() {
  m_pScrollContent->SetSizeDelta(Series().FigureScrollSizeDetla(TravelLevelCfg::kLevelCount));
  for (int index = 0; index < TravelLevelCfg::kLevelCount; ++index) {
    pAllVayrenLevelPos.push_back(Series().FigureScrollItemPos(index));
  }
}

// Brings the current station to the middle of the view, as far as the map's ends allow.
void ActivityVayrenMainLayer::DelayScrollNor() {
  // Once all levels are won the shown index equals the level count, one past the positions, so it
  // is cut back to the last station.
  const float station =
      pAllVayrenLevelPos[std::min(Series().nCurShowLevelIndex, TravelLevelCfg::kLevelCount - 1)].y;
  const float view = m_pLevelScrollView->GetNode().Size().y;
  // The content hangs from its foot, so going up the map means a negative offset. With a view 1000
  // high, a station at 1925 gives -1425, while one at 175 gives 0. The clamp needs content at
  // least as tall as the view.
  m_pScrollContent->At(0, -std::clamp(station - view / 2, 0.0f, m_pScrollContent->Size().y - view));
}

void ActivityVayrenMainLayer::OnScrollView() {
  if (bIsInit && !m_bIsDismiss) RefreshAllScrollItem();
}

// Works out the band of heights in which stations must exist. With 2000 scrolled and a canvas 1600
// high it runs from 2000 - 800 - 300 = 900 up to 3900, cut to the map's own ends.
void ActivityVayrenMainLayer::RefreshAllScrollItem() {
  const float scrolled = std::abs(m_pScrollContent->AnchoredPosition().y);
  const float canvas = UserData::Instance().m_fCanvasHeight;
  const float top = std::min(scrolled + canvas + kBandMargin, m_pScrollContent->Size().y);
  const float bottom = std::max(scrolled - canvas / 2 - kBandMargin, 0.0f);
  const auto in_band = [&](int index) {
    return bottom < pAllVayrenLevelPos[index].y && pAllVayrenLevelPos[index].y < top;
  };

  // Those that leave go first, so that those that come can be made of them.
  std::erase_if(pAllVayrenLevelItems, [&](const auto& station) {
    if (in_band(station.first)) return false;
    UIObjectPool::Inst().ReturnItemToPool(station.second->GetNode());
    return true;
  });
  for (int index = 0; index < TravelLevelCfg::kLevelCount; ++index) {
    // The lookup keeps a station that stayed in the band from being created twice.
    if (in_band(index) && !StationAt(index)) AddStation(index);
  }
  // A station covers the end of the road that leads to it.
  int order = 0;
  // The map iterates by rising level index, so later stations lie over earlier ones. Counting
  // starts at 1 because the ground holds place 0.
  for (const auto& [index, station] : pAllVayrenLevelItems) station->GetNode().SetSiblingIndex(++order);
}

void ActivityVayrenMainLayer::AddStation(int index) {
  Node* node = OnItemProvider(index);
  // Without a node the index stays out of the map, so the next refresh tries again.
  if (!node) return;
  node->SetName("Level" + std::to_string(index + 1)).At(pAllVayrenLevelPos[index]);
  VayrenLevelItem& station = *node->Get<VayrenLevelItem>();
  pAllVayrenLevelItems[index] = station;
  station.SetLevelData(index);
}

Node* ActivityVayrenMainLayer::OnItemProvider(int index) {
  return UIObjectPool::Inst().GetObjectItemFormPool(m_eLayerName, VayrenLevelItem::TemplateOf(index),
                                                    *m_pScrollContent);
}

// Gives null for a level whose station is outside the band, so callers must check.
VayrenLevelItem* ActivityVayrenMainLayer::StationAt(int index) const {
  const auto found = pAllVayrenLevelItems.find(index);
  return found == pAllVayrenLevelItems.end() ? nullptr : &*found->second;
}
