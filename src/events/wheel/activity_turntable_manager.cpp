/*
 * Keeps the wheel's daily progress and draws its prizes. A win goes through CompleteLevel, which
 * raises the counter and, once a spin is earned, asks for the pop-up that OwedPopUp describes. A
 * spin goes through GetRewardBasedOnWeight for the segment and FinishedTurntable to use up the
 * wins. The counters live in m_pActivityData, which exists after Initialize; the prize list is
 * rebuilt from the constant table.
 */
#include "events/wheel/activity_turntable_manager.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/platform/random.h"
#include "frame/player/user_data.h"
#include "frame/save/counters.h"
#include "frame/save/vh_save_data.h"
#include "frame/vh_const_data.h"

namespace {

// The wins that the first, second, ... spin of a day needs; the last holds from then on.
constexpr int m_pTargetLevelList[] = {1, 3, 4, 5, 8};

// Kind, amount, weight and picture, anticlockwise from the pointer.
constexpr std::string_view m_pAllRewardList[ActivityTurntableManager::kSegments] = {
    "1|80|80|rewardGold2",  "1|60|200|rewardGold1", "2|2|120|rewardStick2",
    "1|110|50|rewardGold2", "1|45|250|rewardGold1", "2|1|300|rewardStick1",
};

}  // namespace

ActivityTurntableData::ActivityTurntableData() {
  const int wins = UserData::Instance().GetAllWinNum();
  // Players already past the opening level need one more win. If that level were 10, a player with
  // 25 wins would start at 26, while one with exactly 10 would have the wheel open at once.
  m_nStartOpenLevel =
      wins > VHConstData::TurntableOpenLevel ? SaturatingAdd(wins, 1) : VHConstData::TurntableOpenLevel;
}

// Clears the day's spins, wins and pending pop-up but leaves m_nStartOpenLevel alone, so a wheel
// that has opened stays open.
void ActivityTurntableData::ResetData() {
  m_nFinishTurntableNum = m_nCurFinishLevelNum = 0;
  m_bNeedPop = false;
}

void ActivityTurntableData::FinishSolitaireLevel() { AddToCounter(m_nCurFinishLevelNum); }

void ActivityTurntableData::FinishTurntable() {
  AddToCounter(m_nFinishTurntableNum);
  // Back to zero instead of minus the target: with 4 wins toward a target of 3, the extra win is
  // not carried over.
  m_nCurFinishLevelNum = 0;
  m_bNeedPop = false;
}

bool ActivityTurntableData::Repair() {
  RepairCounters(m_nFinishTurntableNum, m_nCurFinishLevelNum, m_nStartOpenLevel);
  return true;
}

void ActivityTurntableManager::Initialize() {
  m_pActivityData =
      VHSaveData::Inst().LoadOrNew<ActivityTurntableData>(VHSaveDataType::ActivityTurntableData);
  InitReward();
}

void ActivityTurntableManager::InitReward() {
  // Lets Initialize run again without doubling the segments, whose positions must match those on
  // the wheel.
  m_pAllRewardInfoList.clear();
  for (const std::string_view row : m_pAllRewardList) {
    const auto fields = Split(row, '|');
    const auto number = [&](int field) { return ParseInt(fields[field]).value(); };
    m_pAllRewardInfoList.push_back({EPropID{number(0)}, number(1), number(2), std::string(fields[3])});
  }
}

void ActivityTurntableManager::SaveData() const {
  VHSaveData::Inst().SaveData(VHSaveDataType::ActivityTurntableData, m_pActivityData);
}

void ActivityTurntableManager::ResetEveryDay() {
  if (m_pActivityData) m_pActivityData->ResetData();
  SaveData();
}

bool ActivityTurntableManager::IsActivityOpen() const {
  return m_pActivityData && UserData::Instance().GetAllWinNum() >= m_pActivityData->m_nStartOpenLevel;
}

// One win beyond the target still counts, and reminds the player of the spin.
void ActivityTurntableManager::CompleteLevel() {
  // With a target of 3 the counter can reach 4 here and then stands still until a spin or the
  // daily reset.
  if (!m_pActivityData || GetCurLevelCount() > GetCurTargetLevelCount()) return;
  m_pActivityData->FinishSolitaireLevel();
  if (IsCanSpin()) m_pActivityData->m_bNeedPop = true;
  // Tells the wheel icon to hold this win back until its gain animation plays.
  m_bIsShowGetProp = true;
  SaveData();
}

void ActivityTurntableManager::GMAddFinishLevel(int count) {
  // Raises the counter alone: no limit is applied, no pop-up requested and no gain animation
  // prepared.
  if (m_pActivityData) AddToCounter(m_pActivityData->m_nCurFinishLevelNum, count);
}

int ActivityTurntableManager::GetTargetLevelCountByIndex(int index) {
  // Index 1 gives 3 wins; index 7 is held at the last entry and gives 8, and a negative index
  // gives 1.
  return m_pTargetLevelList[std::clamp<int>(index, 0, std::size(m_pTargetLevelList) - 1)];
}

int ActivityTurntableManager::GetRewardBasedOnWeight() const {
  int total = 0;
  for (const TurntableRewardData& segment : m_pAllRewardInfoList) total += segment.m_nWeight;
  int draw = Random::Inst().Range(0, total);
  for (int index = 0; index < std::ssize(m_pAllRewardInfoList); ++index) {
    // Walks the weights until the draw falls below zero. They add up to 1000, so a draw of 300
    // goes to 220, 20 and -100 and picks segment 2, while 79 picks segment 0 and 80 picks segment
    // 1.
    draw -= m_pAllRewardInfoList[index].m_nWeight;
    if (draw < 0) return index;
  }
  return 0;
}

const TurntableRewardData& ActivityTurntableManager::GetRewardDataByIndex(int index) const {
  // An index outside the wheel falls back to segment 0; at() still needs InitReward to have filled
  // the list.
  return m_pAllRewardInfoList.at(index >= 0 && index < kSegments ? index : 0);
}

void ActivityTurntableManager::FinishedTurntable() {
  if (m_pActivityData) m_pActivityData->FinishTurntable();
}

void ActivityTurntableManager::PopTurntable() {
  if (m_pActivityData) m_pActivityData->m_bNeedPop = false;
}

void ActivityTurntableManager::HasPopNew() {
  if (m_pActivityData) m_pActivityData->PopNew();
}

OwedScreen ActivityTurntableManager::OwedPopUp() const {
  // Decided once, when the entry is built, and captured by value, so the chosen screen and its
  // callback agree even if the state changes in between.
  const bool announces = IsCanSpin() && !GetHasPopNew();
  return {announces ? ELayerName::ActivityNewTurntableLayer : ELayerName::ActivityTurntableLayer,
          GetTurntableNeedPop(), [announces] {
            ActivityTurntableManager& wheel = Inst();
            // Clears the request so that the same win does not bring the screen up again; the
            // announcement is marked as seen just when it was the screen chosen.
            wheel.PopTurntable();
            if (announces) wheel.HasPopNew();
          }};
}
