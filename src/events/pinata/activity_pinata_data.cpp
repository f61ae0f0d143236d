/*
 * Keeps the saved state of one run of the event, and wipes its progress both when a run starts and
 * when it ends. Stick counts pass through one clamp, which loading reuses to repair a record.
 */
#include "events/pinata/activity_pinata_data.h"

#include <algorithm>

#include "events/pinata/activity_pinata_manager.h"
#include "frame/save/counters.h"
#include "frame/vh_const_data.h"

void ActivityPinataData::StartActivity() {
  ClearProgress();
  m_pStartTime = DateTime::Now();
  m_pEndTime = m_pStartTime.AddDays(VHConstData::PinataDuration);
  m_bIsOpening = true;
}

void ActivityPinataData::CompleteActivity() {
  ClearProgress();
  m_pEndTime = DateTime::Now();
  m_bIsOpening = m_bHasFirstShow = false;
}

void ActivityPinataData::ClearProgress() {
  m_nWoodenStickNum = m_nBeatNum = m_nCurTargetIndex = 0;
  m_bHasBuyGift = m_bIsShowHelp = m_bIsShowGift = false;
}

bool ActivityPinataData::IsOpen() const {
  const DateTime now = DateTime::Now();
  return m_pStartTime <= now && now <= m_pEndTime;
}

void ActivityPinataData::AddPinataStick(int num) {
  // The sum saturates before it is clamped, so a huge num cannot wrap round to a negative count.
  m_nWoodenStickNum =
      std::clamp(SaturatingAdd(m_nWoodenStickNum, num), 0, ActivityPinataManager::Inst().GetMaxPropNum());
}

bool ActivityPinataData::Repair() {
  // Adding nothing still runs the clamp, which pulls a loaded count back into range.
  AddPinataStick(0);
  m_nBeatNum = std::clamp(m_nBeatNum, 0, ActivityPinataManager::kPinataCount);
  m_nCurTargetIndex = std::clamp(m_nCurTargetIndex, 0, ActivityPinataManager::kPinataCount);
  RepairCounters(m_nNeedCardLevel);
  return true;
}
