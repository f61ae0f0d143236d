#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/singleton.h"
#include "events/pinata/activity_pinata_data.h"
#include "events/rotation/activity_loop_interface.h"
#include "frame/layers/owed_screen.h"
#include "services/store/products.h"

// One piñata of the track.
struct PinataCfgInfo {
  int m_nIndex = 0;  // from 1
  int m_nNeedPropNum = 0;
  int m_nRewardGold = 0;
  int m_nRewardMagic = 0;
};

// The piñata party: won hands earn sticks, which reach three piñatas. These are broken in order, and the
// last one ends the event.
class ActivityPinataManager : public Singleton<ActivityPinataManager>, public IActivityLoopInterface {
 public:
  static constexpr int kPinataCount = 3;
  static constexpr const char* PinataGiftId = products::kPinataGift;

  ActivityPinataManager() { InitReward(); }

  // Loads the record, and registers the grant of the party pack with the store.
  void Initialize();
  void SaveData() const;  // for the rotation, which saves all its events together

  void StartNewActivity();
  // Closes an event that has ended; CheckActivityIsOpen only asks.
  bool IsActivityOpen();
  bool CheckActivityIsOpen() const;
  bool IsMarkedOpen() const { return m_pActivityData && m_pActivityData->m_bIsOpening; }
  bool IsBeforeItsStart() const;
  void CloseActivity();
  // Empty outside the event's time, and then it closes the event too.
  std::string GetCDTimeStr();
  void LoopActivitySetNextOpenCardLevel(int cardLevel) override;

  void CompleteLevel();
  // Gives the sticks that were added, which the track's end may cut short.
  int BuyPinataStick(int num);
  // The party pack, whether its screen sold it or the store delivers it later: it adds what fits, and shows
  // that on the reward screen. False, with nothing changed, when none of it fits or the event is over, so
  // that the sale is refunded. An event held by a clock set back still takes it.
  bool GrantGift();
  void GMAddProp(int count);
  void BreakPinata();

  int GetPropNum() const { return m_pActivityData ? m_pActivityData->m_nWoodenStickNum : 0; }
  int GetMaxPropNum() const { return m_pAllRewardInfoList.back().m_nNeedPropNum; }
  int GetCurBreakTime() const { return m_pActivityData ? m_pActivityData->m_nBeatNum : 0; }
  int GetCurTargetIndex() const { return m_pActivityData ? m_pActivityData->m_nCurTargetIndex : 0; }
  const PinataCfgInfo* GetPinataCfgByIndex(int index) const;  // from 0; null past the last
  float GetTargetSliderValue() const { return static_cast<float>(GetPropNum()) / GetMaxPropNum(); }
  int GetNextPinataNeedStick() const;
  bool IsCanHitPinata() const { return GetCurBreakTime() < GetCurTargetIndex(); }
  bool HasFinishedPinata() const { return GetCurBreakTime() >= kPinataCount; }
  // Once an event, and only while the track has room for some of the pack.
  bool IsCanBuyGift() const {
    return m_pActivityData && m_pActivityData->IsCanBuyGift() && GetGiftStickNum() > 0;
  }
  int GetGiftStickNum() const;  // what the pack would add now

  // What pops up by itself, once an event: the party pack, the screen and its help.
  bool IsShowGift() const { return m_pActivityData && m_pActivityData->m_bIsShowGift; }
  void ShowGift();
  bool IsHasFirstShow() const { return m_pActivityData && m_pActivityData->m_bHasFirstShow; }
  void SetFirstShow();
  bool IsHasShowHelp() const { return m_pActivityData && m_pActivityData->m_bIsShowHelp; }
  void SetHelpShow();
  // Each once an event: the piñata when the first can be hit, its help, and its pack on the screen's close.
  OwedScreen OwedIntroduction();
  OwedScreen OwedHelp() const;
  OwedScreen OwedGiftOffer() const;

  void ResetShowGetPropAni() {
    m_bIsShowGetProp = false;
    m_nGetPropNum = 0;
  }

  std::unique_ptr<ActivityPinataData> m_pActivityData;  // null until Initialize
  bool m_bIsShowGetProp = false;                        // the home icon has a gain to show
  int m_nGetPropNum = 0;           // the sticks of that gain, as far as the track took them
  Vec2 m_pPinataIconPos;           // where, in the world, bought sticks fly to
  bool giftLayerFromHome = false;  // rather than from the piñata screen

 private:
  void InitReward();
  static int SticksOfThisHand();
  void RefreshTargetIndex();
  int AddSticks(int count);  // gives what was added

  std::vector<PinataCfgInfo> m_pAllRewardInfoList;
};
