/*
 * Holds the state of one run of the dig event: its dates, the hammers, the level and the board
 * being dug. StartNewActivity sets up a fresh run, play changes it, and CompleteActivity ends it
 * at once. Repair and HasBoardOf test whether stored values can still be played.
 */
#include "events/dig/activity_treasure_digging_data.h"

#include <algorithm>

#include "events/dig/treasure_cfg.h"
#include "frame/save/counters.h"
#include "frame/vh_const_data.h"

using enum TreasureDigGuideStep;

bool ActivityTreasureDiggingData::Repair() {
  RepairCounters(m_nHammerProp, m_nNeedCardLevel);
  RepairRange(m_nCurLevel, 0, treasure_cfg::kLevelCount, 0);
  // -1 is let through because the field holds it until a run has started.
  RepairRange(m_nCanAdNum, -1, kVideosPerDay, 0);
  RepairRange(m_eGuideStep, GuideStep1, GuideFinish, GuideFinish);
  RepairRange(m_nPaidLevel, -1, treasure_cfg::kLevelCount - 1, -1);
  // The guide belongs to level 0 alone, so a player beyond it does not meet it again.
  if (m_nCurLevel > 0) m_eGuideStep = GuideFinish;
  if (m_nCurLevel == treasure_cfg::kLevelCount) m_bIsOpening = false;
  return true;
}

bool ActivityTreasureDiggingData::HasBoardOf(TreasureGridPos size) const {
  const auto is_column = [&](const std::vector<int>& column) { return std::ssize(column) == size.y; };
  const auto is_inside = [&](TreasureGridPos cell) {
    return cell.x >= 0 && cell.x < size.x && cell.y >= 0 && cell.y < size.y;
  };
  const auto is_sound = [&](const TreasureData& treasure) {
    const bool is_picture =
        treasure.m_pTreasureId >= 0 && treasure.m_pTreasureId < TreasureData::kPictureKinds;
    return (is_picture || treasure.IsCoin()) && !treasure.m_pAllGridIndex.empty() &&
           std::ranges::all_of(treasure.m_pAllGridIndex, is_inside);
  };
  // The outer index is x and the inner one y: a size of 3 by 2 needs three columns of two cells.
  // The last test also turns down an empty list, since all_of is true of no elements.
  return std::ssize(m_pCurLevelAllGridState) == size.x &&
         std::ranges::all_of(m_pCurLevelAllGridState, is_column) &&
         std::ranges::all_of(m_pCurLevelAllTreasure, is_sound) &&
         !std::ranges::all_of(m_pCurLevelAllTreasure, &TreasureData::IsCoin);
}

void ActivityTreasureDiggingData::StartNewActivity() {
  m_eGuideStep = GuideStep1;
  m_pStartTime = DateTime::Now();
  m_pEndTime = m_pStartTime.AddDays(VHConstData::TreasureDiggingDuration);
  m_pDelayEndTime = m_pEndTime.AddDays(VHConstData::TreasureDiggingCanDelayDur);
  m_bIsDelay = m_bHasFirstShow = m_bDelayBuyHasFirstShow = false;
  m_bIsOpening = true;
  m_nHammerProp = kFirstHammers;
  m_nCurLevel = 0;
  m_nCanAdNum = kVideosPerDay;
  m_pLastADDate = DateTime::Today();
  m_nPaidLevel = -1;
}

void ActivityTreasureDiggingData::CompleteActivity() {
  m_bHasFirstShow = false;
  m_pEndTime = DateTime::Now();
  m_bIsOpening = false;
  m_nHammerProp = 0;
}

bool ActivityTreasureDiggingData::IsCanShowDelayTip() const {
  const DateTime now = DateTime::Now();
  return m_bIsOpening && !m_bIsDelay && now > m_pEndTime && now < m_pDelayEndTime;
}

void ActivityTreasureDiggingData::DelayActivity() {
  if (m_bIsDelay) return;
  m_bIsDelay = true;
  // The added days count from this call, not from the end that has already passed.
  m_pEndTime = DateTime::Now().AddDays(VHConstData::TreasureDiggingDelay);
}

void ActivityTreasureDiggingData::FinishSolitaireLevel(int hammers) { AddToCounter(m_nHammerProp, hammers); }

int ActivityTreasureDiggingData::GetCanAdNum() {
  // Reading can refill: the first call on a later day restores the five videos, and further calls
  // that day return what is left.
  if (DateTime::Today() > m_pLastADDate) {
    m_nCanAdNum = kVideosPerDay;
    m_pLastADDate = DateTime::Today();
  }
  return m_nCanAdNum;
}
