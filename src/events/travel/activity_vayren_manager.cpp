/*
 * Runs the travel series on top of its saved record: opening and closing it, starting a hand, and
 * reporting progress and rewards. A win moves the level index in the record, while
 * nCurShowLevelIndex stays behind until the map has shown the change; the gap between the two is
 * what calls for the unlock animation. Initialize has to come first, since several methods use the
 * record without a check. Changes reach the save through SaveData, which is left to the callers.
 */
#include "events/travel/activity_vayren_manager.h"

#include <algorithm>

#include "frame/events/event_manager.h"
#include "frame/player/user_data.h"
#include "frame/save/vh_save_data.h"
#include "frame/text/vh_core.h"
#include "frame/vh_const_data.h"
#include "home/rewards/reward_manager.h"
#include "home/themes/theme_layer_manager.h"

void ActivityVayrenManager::Initialize() {
  pActivityData = VHSaveData::Inst().LoadOrNew<ActivityVayrenMainData>(VHSaveDataType::ActivityVayrenData);
  // Both indexes start equal, so a win whose animation was not seen before a restart is shown as
  // won without it.
  nCurShowLevelIndex = pActivityData->m_nCurLevelIndex;
}

void ActivityVayrenManager::SaveData() const {
  VHSaveData::Inst().SaveData(VHSaveDataType::ActivityVayrenData, pActivityData);
}

int ActivityVayrenManager::GetActivityOpenNeedLevel() {
  return pActivityData ? pActivityData->GetNextOpenNeedLevel() : VHConstData::ActivityVayrenOpenLevel;
}

void ActivityVayrenManager::SetFirstShowed() {
  ActivityVayrenMainData& series = *pActivityData;
  series.m_bHasFirstShow = true;
  // An open series at index 3 keeps its progress and its end time; a closed one starts over
  // whatever its index.
  if (!series.m_bIsActivityOpen || series.m_nCurLevelIndex == 0) series.StartNewActivity();
}

OwedScreen ActivityVayrenManager::OwedAnnouncement() {
  const bool is_owed = !HasFirstShow() && UserData::Instance().GetAllWinNum() >= GetActivityOpenNeedLevel();
  // The flag is worked out now, but the series is marked as announced when the callback runs.
  return {ELayerName::ActivityNewVayrenLayer, is_owed, [] { Inst().SetFirstShowed(); }};
}

void ActivityVayrenManager::CloseActivity() {
  // A second close would skip a reward round.
  if (pActivityData->m_bIsActivityOpen) pActivityData->CloseActivity();
  // Sent even if the record was closed already, so that an open map still goes away.
  EventManager::Dispatch(VHEventType::ActivityVayrenClosed);
}

std::string ActivityVayrenManager::RefreshCDTime() const {
  std::string left = VHCore::FormatCountdown(pActivityData->m_pEndTime - DateTime::Now());
  // Each call that finds the countdown empty sends the event again, so listeners must bear
  // repeats.
  if (left.empty()) EventManager::Dispatch(VHEventType::ActivityVayrenClosed);
  return left;
}

void ActivityVayrenManager::StartPlayVayrenGame() {
  const int index = pActivityData->m_nCurLevelIndex;
  // Refuses while an unlock animation is still due or when no level is left, which also keeps the
  // index inside the list of level ids.
  if (index != nCurShowLevelIndex || IsCompleteAllLevels()) return;
  SetCurLevelId(GetTravelLevelIdByIndex(index));
  // The index is captured by value, so the draw type set later belongs to the same level as the id
  // set above.
  ThemeLayerManager::Inst().InitGameSpriteAtlas(*this, [this, index] {
    // Not earlier: closing the map while the cards load resets the draw type.
    UserData::Instance().eDrawType = GetTravelDataByIndex(index).m_eType;
    // The flag covers just the dispatch. The map reads it in PlayHideAnimation and then leaves the
    // draw type alone.
    is_starting_hand_ = true;
    EventManager::Dispatch(VHEventType::ShowGameLayer);
    is_starting_hand_ = false;
  });
}

bool ActivityVayrenManager::IsActivityVayrenLevelPlaying() const {
  const EDrawType type = UserData::Instance().eDrawType;
  // Relies on the enum's order: the travel types must stay together between these two.
  return type >= EDrawType::TravelDraw1SimpleCfg && type <= EDrawType::TravelDraw3Hard2Cfg;
}

void ActivityVayrenManager::CompleteLevel() { pActivityData->CompleteLevel(); }

int ActivityVayrenManager::GetCurLevelIndex() const {
  if (!pActivityData) return 0;
  // With 10 levels an index of 10 becomes 9. With no levels the inner minimum is -1, and the outer
  // maximum turns it into 0.
  return std::max(std::min(pActivityData->m_nCurLevelIndex, pActivityData->LevelCount() - 1), 0);
}

const TravelLevelData& ActivityVayrenManager::GetTravelDataByIndex(int index) {
  // Capped at the top only; a negative index makes at() throw.
  return TravelLevelCfg::Inst().m_pTravelLevelDataList.at(std::min(index, TravelLevelCfg::kLevelCount - 1));
}

const TravelLevelData& ActivityVayrenManager::GetLastTravelData() {
  return TravelLevelCfg::Inst().m_pTravelLevelDataList.back();
}

void ActivityVayrenManager::GMSetLevelIndex(int levelIndex) {
  if (!pActivityData) return;
  const int count = pActivityData->LevelCount();
  // The count itself is allowed and means that all levels are won. Moving both indexes together
  // leaves no animation pending.
  nCurShowLevelIndex = pActivityData->m_nCurLevelIndex = std::clamp(levelIndex, 0, count);
  pActivityData->m_bIsCompleteAllLevel = nCurShowLevelIndex == count;
}

bool ActivityVayrenManager::IsNeedPlayUnlockAnim() const {
  return pActivityData && nCurShowLevelIndex < pActivityData->m_nCurLevelIndex;
}

// Judged by the shown index, so a level just won stays Unlocking until its animation has played.
// When the shown index has passed the last level, every station counts as won.
ELockState ActivityVayrenManager::GetLockStateByIndex(int index) const {
  if (index == nCurShowLevelIndex) return ELockState::Unlocking;
  return index < nCurShowLevelIndex ? ELockState::Unlocked : ELockState::Locked;
}

void ActivityVayrenManager::ShowUnpaidRewards() {
  // Taken out first: the reward manager saves all records as it takes the debt over.
  const std::string unpaid = std::exchange(pActivityData->m_pUnpaidRewards, {});
  RewardManager::Inst().Pay(ParseRewards(unpaid), ERewardType::Normal);
}

std::vector<int> ActivityVayrenManager::GetAllRewardThemeList() const {
  return pActivityData ? pActivityData->m_pAllRewardIds : std::vector<int>();
}

RewardList ActivityVayrenManager::GetFinalReward() const {
  return pActivityData ? ParseRewards(pActivityData->m_pFinalRewards) : RewardList();
}

void ActivityVayrenManager::SetFinalReward(const RewardList& rewards) {
  // Kept as text in the record; GetFinalReward parses it back.
  if (pActivityData) pActivityData->m_pFinalRewards = FormatRewards(rewards);
}

void ActivityVayrenManager::AddSpecialFestivalCfg() {
  if (pActivityData) pActivityData->AddSpecialFestivalCfg();
}
