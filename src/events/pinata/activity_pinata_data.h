#pragma once

#include "events/rotation/activity_data_base.h"
#include "frame/save/record_fields.h"

struct ActivityPinataData : ActivityDataBase {
  void StartActivity();
  void CompleteActivity();
  bool IsOpen() const;  // by the calendar alone; both ends count

  void AddPinataStick(int num);
  void BreakPinata() { ++m_nBeatNum; }
  void BuyGift() { m_bHasBuyGift = true; }
  bool IsCanBuyGift() const { return !m_bHasBuyGift; }
  void FirstShow() { m_bHasFirstShow = true; }
  void ShowGift() { m_bIsShowGift = true; }
  void HelpShow() { m_bIsShowHelp = true; }
  void SetNextOpenCardLevel(int cardLevel) { m_nNeedCardLevel = cardLevel; }

  int m_nWoodenStickNum = 0;
  int m_nBeatNum = 0;         // piñatas broken
  int m_nCurTargetIndex = 0;  // piñatas reached
  bool m_bHasBuyGift = false;
  bool m_bHasFirstShow = false;  // the screen has popped up by itself
  int m_nNeedCardLevel = 0;
  bool m_bIsOpening = false;
  bool m_bIsShowHelp = false;  // so has the help
  bool m_bIsShowGift = false;  // and the party pack

  RECORD_FIELDS(m_pStartTime, m_pEndTime, m_nWoodenStickNum, m_nBeatNum, m_nCurTargetIndex, m_bHasBuyGift,
                m_bHasFirstShow, m_nNeedCardLevel, m_bIsOpening, m_bIsShowHelp, m_bIsShowGift)
  bool Repair();

 private:
  void ClearProgress();
};
