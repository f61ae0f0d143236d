/*
 * Runs the piñata event on top of its saved record: opening and closing it, adding sticks,
 * recording breaks and granting the paid pack. Sticks from hands and from the pack go through
 * AddSticks, which keeps the index of reached piñatas in step with the count. Changes are
 * announced by events, on which the icons redraw. InitReward has to fill the prize table before
 * Initialize, which measures the loaded stick count against it.
 */
#include "events/pinata/activity_pinata_manager.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "events/rotation/activity_loop_manager.h"
#include "frame/events/event_manager.h"
#include "frame/player/user_data.h"
#include "frame/save/vh_save_data.h"
#include "frame/text/vh_core.h"
#include "frame/vh_const_data.h"
#include "home/rewards/reward_manager.h"
#include "services/store/product_grants.h"

namespace {

// Position, sticks needed, gold, magic sticks.
constexpr std::string_view m_pAllRewardList[ActivityPinataManager::kPinataCount] = {
    "1|20|200|1",
    "2|60|700|1",
    "3|120|1200|2",
};

}  // namespace

void ActivityPinataManager::InitReward() {
  for (const std::string_view row : m_pAllRewardList) {
    // The row "2|60|700|1" becomes piñata 2, which needs 60 sticks and holds 700 gold and one
    // magic stick. Rows are appended, so this is meant to run once.
    const auto fields = Split(row, '|');
    const auto number = [&](int field) { return ParseInt(fields[field]).value(); };
    m_pAllRewardInfoList.push_back({number(0), number(1), number(2), number(3)});
  }
}

void ActivityPinataManager::Initialize() {
  m_pActivityData = VHSaveData::Inst().LoadOrNew<ActivityPinataData>(VHSaveDataType::ActivityPinata);
  // Worked out anew from the stick count, so the saved index never outlives a change of the table.
  RefreshTargetIndex();
  RegisterProductGrant(PinataGiftId, [] { return Inst().GrantGift(); });
}

void ActivityPinataManager::SaveData() const {
  VHSaveData::Inst().SaveData(VHSaveDataType::ActivityPinata, m_pActivityData);
}

void ActivityPinataManager::StartNewActivity() {
  if (!m_pActivityData) m_pActivityData = std::make_unique<ActivityPinataData>();
  m_pActivityData->StartActivity();
  ActivityLoopManager::Inst().StartOneActivity();
}

// Asking has a side effect: an event that is over gets closed here. CheckActivityIsOpen answers
// the same question without touching anything, for const callers.
bool ActivityPinataManager::IsActivityOpen() {
  if (CheckActivityIsOpen()) return true;
  // A clock that stands before the start is no reason to close, since the event can still go on
  // once the time is right.
  if (!IsBeforeItsStart()) CloseActivity();
  return false;
}

bool ActivityPinataManager::IsBeforeItsStart() const {
  return m_pActivityData && IsHeldBeforeStart(*m_pActivityData);
}

bool ActivityPinataManager::CheckActivityIsOpen() const {
  // The flag counts too, or a clock that is set back would reopen a closed event.
  return IsMarkedOpen() && m_pActivityData->IsOpen() && !HasFinishedPinata();
}

void ActivityPinataManager::CloseActivity() {
  // Closing clears the flag, so a repeated call stops here and the rotation is told of each
  // closing once.
  if (!IsMarkedOpen()) return;
  m_pActivityData->CompleteActivity();
  ActivityLoopManager::Inst().CloseOneActivity();
  EventManager::Dispatch(VHEventType::OnActivityPinataClosed);
}

std::string ActivityPinataManager::GetCDTimeStr() {
  if (!m_pActivityData) return {};
  // The text is taken before any closing, because CompleteActivity moves the end time.
  std::string left = VHCore::GetCDTimeStr(m_pActivityData->m_pStartTime, m_pActivityData->m_pEndTime);
  if (left.empty() && !CheckActivityIsOpen() && !IsBeforeItsStart()) CloseActivity();
  return left;
}

void ActivityPinataManager::LoopActivitySetNextOpenCardLevel(int cardLevel) {
  if (m_pActivityData) m_pActivityData->SetNextOpenCardLevel(cardLevel);
}

int ActivityPinataManager::SticksOfThisHand() {
  return UserData::Instance().Get3CardPattern() ? VHConstData::PinataGetWoodenStickDraw3
                                                : VHConstData::PinataGetWoodenStickDraw1;
}

void ActivityPinataManager::CompleteLevel() {
  if (m_pActivityData) {
    if (DateTime::Now() > m_pActivityData->m_pEndTime || GetPropNum() >= GetMaxPropNum()) return;
    // Hands add up until the home button has shown the gain and reset the sum. What counts is what
    // was really added: with room for 2, a hand worth 3 adds 2.
    m_nGetPropNum += AddSticks(SticksOfThisHand());
    m_bIsShowGetProp = true;
    EventManager::Dispatch(VHEventType::OnActivityPinataPropChange);
  }
  ActivityLoopManager::Inst().SaveData();
}

int ActivityPinataManager::BuyPinataStick(int num) {
  if (!m_pActivityData) return 0;
  const int added = AddSticks(num);
  m_pActivityData->BuyGift();
  ActivityLoopManager::Inst().SaveData();
  EventManager::Dispatch(VHEventType::OnActivityPinataPropChange);
  return added;
}

bool ActivityPinataManager::GrantGift() {
  // A running event whose clock was set back before its start still honours the purchase. An event
  // that is over, or a full track, refuses the grant before anything is recorded.
  const bool is_running = IsActivityOpen() || (IsMarkedOpen() && IsBeforeItsStart());
  if (!is_running || GetGiftStickNum() <= 0) return false;
  // The reward names the sticks that fitted, which can be fewer than the pack's nominal number.
  const int added = BuyPinataStick(VHConstData::PinataGiftStickNum);
  RewardManager::Inst().Pay({{EPropID::PinataStick, added}}, ERewardType::Buy);
  EventManager::Dispatch(VHEventType::RefreshHomeLayer);
  return true;
}

int ActivityPinataManager::GetGiftStickNum() const {
  return m_pActivityData ? std::min(VHConstData::PinataGiftStickNum, GetMaxPropNum() - GetPropNum()) : 0;
}

void ActivityPinataManager::GMAddProp(int count) {
  if (m_pActivityData) AddSticks(count);
}

int ActivityPinataManager::AddSticks(int count) {
  // The record clamps the count, so only the difference tells how many sticks got in.
  const int before = GetPropNum();
  m_pActivityData->AddPinataStick(count);
  RefreshTargetIndex();
  return GetPropNum() - before;
}

void ActivityPinataManager::RefreshTargetIndex() {
  m_pActivityData->m_nCurTargetIndex = 0;
  for (const PinataCfgInfo& pinata : m_pAllRewardInfoList) {
    // The last row that passes wins, so the rows must stand in rising order. With 75 sticks the
    // rows for 20 and 60 pass and the one for 120 does not, which leaves 2.
    if (pinata.m_nNeedPropNum <= GetPropNum()) m_pActivityData->m_nCurTargetIndex = pinata.m_nIndex;
  }
}

void ActivityPinataManager::BreakPinata() {
  if (!m_pActivityData) return;
  m_pActivityData->BreakPinata();
  EventManager::Dispatch(VHEventType::OnActivityPinataPropChange);
}

const PinataCfgInfo* ActivityPinataManager::GetPinataCfgByIndex(int index) const {
  return index >= 0 && index < kPinataCount ? &m_pAllRewardInfoList[index] : nullptr;
}

int ActivityPinataManager::GetNextPinataNeedStick() const {
  // Positions start at 1 and rows at 0, so the number of reached piñatas is also the row of the
  // next one. With 75 sticks that is row 2, and 120 less 75 leaves 45. Once all three are reached
  // there is no row, and the answer is 0.
  const PinataCfgInfo* next = GetPinataCfgByIndex(GetCurTargetIndex());
  return m_pActivityData && next ? next->m_nNeedPropNum - GetPropNum() : 0;
}

void ActivityPinataManager::ShowGift() {
  if (m_pActivityData) m_pActivityData->ShowGift();
}

void ActivityPinataManager::SetFirstShow() {
  if (m_pActivityData) m_pActivityData->FirstShow();
}

void ActivityPinataManager::SetHelpShow() {
  if (m_pActivityData) m_pActivityData->HelpShow();
}

namespace {

Action Marks(void (ActivityPinataManager::*mark)()) {
  // Keeps only the pointer to the method and looks the manager up when the action runs.
  return [mark] { (ActivityPinataManager::Inst().*mark)(); };
}

}  // namespace

OwedScreen ActivityPinataManager::OwedIntroduction() {
  // Uses the asking that may close the event, so unlike the two below this method cannot be const.
  return {ELayerName::ActivityPinataLayer, IsActivityOpen() && IsCanHitPinata() && !IsHasFirstShow(),
          Marks(&ActivityPinataManager::SetFirstShow)};
}

OwedScreen ActivityPinataManager::OwedHelp() const {
  return {ELayerName::ActivityPinataHelpLayer, CheckActivityIsOpen() && !IsHasShowHelp(),
          Marks(&ActivityPinataManager::SetHelpShow)};
}

OwedScreen ActivityPinataManager::OwedGiftOffer() const {
  return {ELayerName::ActivityPinataGiftLayer, IsCanBuyGift() && !IsShowGift(),
          Marks(&ActivityPinataManager::ShowGift)};
}
