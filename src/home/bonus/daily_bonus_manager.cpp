/*
 * Keeps the player's place in the round of seven days and decides whether a reward is due.
 * Initialize loads the record and has to run before the other calls mean anything. A claim moves
 * the index on, dates it and saves, and saving also turns a finished round into a new one, which
 * switches the reward table along with the index.
 */
#include "home/bonus/daily_bonus_manager.h"

#include <algorithm>

#include "frame/player/user_data.h"
#include "frame/save/counters.h"
#include "frame/save/vh_save_data.h"
#include "frame/vh_const_data.h"

namespace {

constexpr int kDays = DailyBonusData::kDays;
// An entry lists its rewards with a bar between them, each as kind and number. The first one
// matters most, as it is the one that flies.
constexpr const char* m_pAllRewardFirst[kDays] = {"1,50",  "3,13",  "1,70",          "1,100",
                                                  "1,140", "1,180", "1,240|3,14|2,1"};
constexpr const char* m_pAllRewardCommon[kDays] = {"1,50",  "2,1",   "1,70",     "1,100",
                                                   "1,140", "1,180", "1,240|2,1"};

}  // namespace

DailyBonusData::DailyBonusData()
    : m_pLastLoginDate(DateTime::Today()),
      m_nOpenLevel(SaturatingAdd(UserData::Instance().GetAllWinNum(), VHConstData::DailyBonusOpenLevel)) {}

void DailyBonusData::ClaimReward(DateTime offered_on) {
  // After the seventh claim this leaves 7, one past the tables, until CheckIsStartNewRound sets it
  // to 0.
  ++m_nCurGetIndex;
  m_pLastLoginDate = offered_on.Date();
}

void DailyBonusData::CheckIsStartNewRound() {
  if (m_nCurGetIndex < kDays) return;
  m_nCurGetIndex = 0;
  m_bIsFirstRound = false;
}

bool DailyBonusData::Repair() {
  RepairCounters(m_nCurGetIndex);
  // A loaded index of 7 or more would read past the tables, so it starts a new round.
  CheckIsStartNewRound();
  return true;
}

void DailyBonusManager::Initialize() {
  m_pDailyBonusData = *VHSaveData::Inst().LoadOrNew<DailyBonusData>(VHSaveDataType::DailyBonusData);
  bNeedShowDailyBonus = DateTime::Today() > m_pDailyBonusData.m_pLastLoginDate;
}

void DailyBonusManager::SaveData() {
  m_pDailyBonusData.CheckIsStartNewRound();
  VHSaveData::Inst().SaveData(VHSaveDataType::DailyBonusData, m_pDailyBonusData);
}

bool DailyBonusManager::GetIsNeedShowDailyBonusState() {
  DailyBonusData& data = m_pDailyBonusData;
  const DateTime today = DateTime::Today();
  const bool is_new_day = today > data.m_pLastLoginDate;
  if (!data.m_bIsOpen) {
    data.m_bIsOpen = is_new_day || UserData::Instance().GetAllWinNum() == data.m_nOpenLevel;
    // Once set, the flag holds until ClaimReward clears it, however often this is asked.
    bNeedShowDailyBonus |= data.m_bIsOpen;
  } else {
    // The very first reward does not wait for another day.
    const bool is_first_reward =
        data.m_bIsFirstRound && data.m_nCurGetIndex == 0 && today >= data.m_pLastLoginDate;
    // If the clock is set back before the stored date, neither condition holds and no reward
    // becomes due.
    bNeedShowDailyBonus |= is_new_day || is_first_reward;
  }
  return bNeedShowDailyBonus;
}

RewardList DailyBonusManager::GetRewardDataByIndex(int index) const {
  return ParseRewards((IsFirstWeekRound() ? m_pAllRewardFirst : m_pAllRewardCommon)[index]);
}

bool DailyBonusManager::GivesBackground(int index) const {
  return std::ranges::count(GetRewardDataByIndex(index), EPropID::SkinGameBg, &RewardData::m_ePropId) > 0;
}

void DailyBonusManager::ClaimReward(DateTime offered_on) {
  bNeedShowDailyBonus = false;
  m_pDailyBonusData.ClaimReward(offered_on);
  SaveData();
}
