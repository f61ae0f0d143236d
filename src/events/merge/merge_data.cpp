/*
 * Keeps the merge event's single record and applies the rules that open, close and pay out the
 * event. The record is loaded on the first call of Instance, or made new when the save has none.
 * StartNewActivity opens a fresh one, IsActivityOpen closes one that has run out of time or
 * reached the top level, and MergeActivityEnd pays for the pieces left on the board and clears it.
 * Adding currency and showing a level save at once, while the plain setters change memory only.
 */
#include "events/merge/merge_data.h"

#include <algorithm>

#include "events/rotation/activity_loop_manager.h"
#include "frame/events/event_manager.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "frame/save/counters.h"
#include "frame/save/vh_save_data.h"
#include "frame/text/vh_core.h"
#include "frame/vh_const_data.h"
#include "home/rewards/reward_manager.h"

namespace {

constexpr int kStartingCurrency = 7;
constexpr int kMostOwedPieces = 10'000;

MergeData NewRecord() {
  MergeData record;
  record.InitMergeItemDataDic();
  return record;
}

struct RecordInMemory : Singleton<RecordInMemory> {
  RecordInMemory() {
    const auto saved = VHSaveData::Inst().LoadData<MergeData>(VHSaveDataType::ActivityMerge);
    mergeDataInstance = saved ? *saved : NewRecord();
  }
  MergeData mergeDataInstance;
};

RewardList LeftOnBoard(const MergeData& record) {
  // The loop relies on this order, gold first and sticks second. Lines still at zero are dropped
  // afterwards, so an empty list means that nothing is owed. Bubbles have ids of their own and add
  // nothing.
  RewardList rewards = {{EPropID::Gold, 0}, {EPropID::MagicStick, 0}};
  for (const auto& [cell, piece] : record.mpMergeItemDataDic) {
    if (piece.mMergeId == MergeCfg::kCoin) rewards[0].m_nNum += piece.Pay();
    if (piece.mMergeId == MergeCfg::kMagicStick) rewards[1].m_nNum += piece.Pay();
  }
  std::erase_if(rewards, [](const RewardData& line) { return line.m_nNum == 0; });
  return rewards;
}

}  // namespace

MergeData& MergeData::Instance() { return RecordInMemory::Inst().mergeDataInstance; }

const MergeData* MergeData::IfLoaded() {
  const RecordInMemory* loaded = RecordInMemory::IfAlive();
  return loaded ? &loaded->mergeDataInstance : nullptr;
}

void MergeData::SaveData() const { VHSaveData::Inst().SaveData(VHSaveDataType::ActivityMerge, *this); }

bool MergeData::Repair() {
  mLine = mCol = MergeCfg::kSide;
  // A piece filed under cell 4 that names cell 7 is dropped, as the key and the piece's own index
  // must agree.
  std::erase_if(mpMergeItemDataDic, [](const auto& entry) { return entry.first != entry.second.mBoxIndex; });
  m_bIsCanTouch = isShowShopLayer = false;  // nothing would ever lift them
  RepairRange(m_nCurMaxLv, kUnset, MergeCfg::kTopMainLevel, kUnset);
  RepairRange(m_nShownMaxLv, kUnset, MergeCfg::kTopMainLevel, kUnset);
  // Runs after both repairs above, so a bad value has already become kUnset. With a current level
  // of 6 and none shown, the shown level becomes 6.
  if (m_nShownMaxLv == kUnset) m_nShownMaxLv = std::max(m_nCurMaxLv, 0);  // an older file owes none
  RepairRange(m_nMergeProduceNum, kUnset, kMostOwedPieces, kUnset);
  RepairRange(m_nMergeTapGuide, kUnset, kGuidedTaps, kUnset);
  RepairRange(m_nMergeCanAdNum, kUnset, kDailyAllowance, kUnset);
  RepairRange(m_nMergeCanShowShop, kUnset, kDailyAllowance, kUnset);
  RepairCounters(m_fTime, m_nActivityMonetaryNum, m_nActivityMonetaryChangeNum, m_nOneAndOneCurIndex,
                 m_nOneAndOneTime);
  return true;
}

void MergeData::InitMergeItemDataDic() {
  m_nActivityMonetaryNum = kStartingCurrency;
  m_nMergeCanAdNum = kDailyAllowance;
  // Left at kUnset, it would take the current level as its default on first reading, and a level
  // reached before then would owe no popup.
  m_nShownMaxLv = 0;
}

void MergeData::StartNewActivity() {
  MergeData& record = Instance() = NewRecord();
  record.Open();
  record.ResetOneAndOneIndex();
  ActivityLoopManager::Inst().StartOneActivity();
}

void MergeData::Open() {
  m_pStartTime = DateTime::Now();
  m_pEndTime = m_pStartTime.AddDays(VHConstData::MergeDuration);
  m_nIsOpen = true;
}

// Asking can change the record: past the end time or at level 11 it closes the event, and the same
// call then answers false.
bool MergeData::IsActivityOpen() {
  MergeData& record = Instance();
  if (!record.m_nIsOpen) return false;
  if (IsHeldBeforeStart(record)) return false;
  if (DateTime::Now() > record.m_pEndTime || record.GetCurMaxLv() >= MergeCfg::kTopMainLevel)
    record.CloseActivity();
  return record.m_nIsOpen;
}

void MergeData::CloseActivity() {
  // A second call stops here, so the end time does not move and the manager is told once.
  if (!std::exchange(m_nIsOpen, false)) return;
  m_pEndTime = DateTime::Now();
  m_bIsNeedShowReward = true;
  ActivityLoopManager::Inst().CloseOneActivity();
}

int MergeData::CurrencyOfThisHand() {
  return UserData::Instance().Get3CardPattern() ? VHConstData::MergeStickDraw3 : VHConstData::MergeStickDraw1;
}

void MergeData::CompleteLevel() {
  // An event that is over gets closed by this check, so a hand won too late earns nothing.
  if (!IsActivityOpen()) return;
  m_bIsShowGetProp = true;
  AddActivityMonetaryNum(CurrencyOfThisHand());
}

bool MergeData::MergeActivityEnd() {
  if (!LayerManagement::Instance().IsAddLayer(ELayerName::MergeActivityLayer)) return false;
  RewardList rewards = LeftOnBoard(*this);
  if (rewards.empty()) return false;
  // The rewards are gathered before this clears the board, and it comes before Pay, so a second
  // call finds nothing left to pay.
  ResetData();
  RewardManager::Inst().Pay(std::move(rewards), ERewardType::Buy, ERewardSource::Merge);
  return true;
}

void MergeData::ResetData() {
  m_bIsNeedShowReward = false;
  SetStartMergeActivity(1);
  // Needed for the tutorial to run again, along with SetMergeGuide(0), because GetMergeGuide takes
  // a level above 1 as done. The currency is left alone.
  SetCurMaxLv(0);
  SetShownMaxLv(0);
  SetMergeProduceNum(0);
  SetMergeGuide(0);
  SetMergeTapGuide(kGuidedTaps);
  mpMergeItemDataDic.clear();
}

std::string MergeData::GetCDTimeStr() const {
  std::string text = VHCore::GetCDTimeStr(m_pStartTime, m_pEndTime);
  // Called for its effect, which is to close an event whose time has run out.
  if (text.empty()) IsActivityOpen();
  return text;
}

void MergeData::ResetsShowGetProp() {
  m_bIsShowGetProp = false;
  ActivityLoopManager::Inst().SaveData();
}

// Level 1 has no popup.
bool MergeData::IsNewLevelOwed() { return GetCurMaxLv() > std::max(GetShownMaxLv(), 1); }

// Saved at once, so that a game killed afterwards does not present it again.
void MergeData::NewLevelShown(int level) {
  // Showing level 4 after level 6 keeps 6, so the higher popup is not owed again.
  SetShownMaxLv(std::max(GetShownMaxLv(), level));
  ActivityLoopManager::Inst().SaveData();
}

// Presents the highest level when its popup comes up.
OwedScreen MergeData::OwedNewLevel() {
  // Whether it is owed is settled now, but the level is read when the callback runs: if 5 was owed
  // and 6 has been reached since, 6 is marked as shown.
  return {ELayerName::MergeNewItemLayer, IsNewLevelOwed(),
          [] { Instance().NewLevelShown(Instance().GetCurMaxLv()); }};
}

void MergeData::AddActivityMonetaryNum(int var) {
  AddToCounter(m_nActivityMonetaryNum, var);
  // Sent after the total has changed, so listeners that read it get the new amount.
  EventManager::Dispatch(VHEventType::OnActivityCinderellaPropChange);
  ActivityLoopManager::Inst().SaveData();
}

void MergeData::AddActivityMonetaryChangeNum(int var) {
  // The getter turns an unset -1 into 0, so adding 5 gives 5 and not 4. A sum too large for the
  // counter stops at its limit instead of wrapping.
  SetActivityMonetaryChangeNum(SaturatingAdd(GetActivityMonetaryChangeNum(), var));
}

// The floor matters: -1 is kUnset, and the getter would turn it back into two guided taps.
void MergeData::AddMergeTapGuide() { SetMergeTapGuide(std::max(GetMergeTapGuide() - 1, 0)); }
