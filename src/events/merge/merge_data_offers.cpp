// What comes back each day: the allowances and the gift offer.

#include <algorithm>

#include "events/merge/merge_data.h"
#include "frame/events/event_manager.h"
#include "frame/save/counters.h"
#include "services/store/products.h"

namespace {

constexpr int kGiftWindowSeconds = 4 * 60 * 60;

}  // namespace

int MergeData::Refilled(int& allowance, DateTime& last_refill) {
  if (DateTime::Today() > last_refill) {
    allowance = kDailyAllowance;
    last_refill = DateTime::Today();
  }
  return Defaulted(allowance, kDailyAllowance);
}

int MergeData::GetMergeCanAdNum() { return Refilled(m_nMergeCanAdNum, m_pLastADDate); }
void MergeData::AddMergeCanAdNum(DateTime offered_on) {
  const int left = GetMergeCanAdNum();
  if (offered_on.Date() >= m_pLastADDate) SetMergeCanAdNum(std::max(left - 1, 0));
}

int MergeData::GetMergeCanShowShop() { return Refilled(m_nMergeCanShowShop, m_pLastJumpShop); }
void MergeData::AddMergeCanShowShop() { SetMergeCanShowShop(std::max(GetMergeCanShowShop() - 1, 0)); }

int MergeData::GetTodayTotalSeconds() {
  return Saturate((DateTime::Now() - DateTime(2020, 1, 1)).Ticks() / TimeSpan::kTicksPerSecond);
}

bool MergeData::OneAndOneGiftIsOpen() const {
  return IsActivityOpen() && m_nOneAndOneCurIndex < std::ssize(products::kOneAndOneGifts);
}

void MergeData::SetOneAndOneCurIndex(int index) {
  SetIsBuyOneAndOne(false);
  m_nOneAndOneCurIndex = index;
}

int MergeData::GetOneAndOneTime() {
  if (GetTodayTotalSeconds() >= m_nOneAndOneTime) AddOneAndOneCurIndex();
  return m_nOneAndOneTime;
}

void MergeData::SetOneAndOneTime() {
  m_nOneAndOneTime = SaturatingAdd(GetTodayTotalSeconds(), kGiftWindowSeconds);
}

void MergeData::AddOneAndOneCurIndex() {
  EventManager::Dispatch(VHEventType::ActivityOneAndOneClosed, false);
  SetOneAndOneCurIndex(SaturatingAdd(m_nOneAndOneCurIndex, 1));
  SetOneAndOneTime();
}

void MergeData::ResetOneAndOneIndex() {
  SetOneAndOneCurIndex(0);
  SetOneAndOneTime();
}
