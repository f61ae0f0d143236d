// What comes back each day: the allowances and the gift offer.

#include <algorithm>

#include "events/merge/merge_data.h"
#include "events/merge/screens/one_and_one_layer.h"
#include "frame/events/event_manager.h"
#include "frame/save/counters.h"
#include "services/store/product_grants.h"
#include "services/store/products.h"

namespace {

constexpr int kGiftWindowSeconds = 4 * 60 * 60;

}  // namespace

// Fills the allowance on the first call of a later day and stamps the date, so further calls that
// day leave it alone. A clock set back to an earlier day refills nothing.
int MergeData::Refilled(int& allowance, DateTime& last_refill) {
  if (DateTime::Today() > last_refill) {
    allowance = kDailyAllowance;
    last_refill = DateTime::Today();
  }
  return Defaulted(allowance, kDailyAllowance);
}

int MergeData::GetMergeCanAdNum() { return Refilled(m_nMergeCanAdNum, m_pLastADDate); }
void MergeData::AddMergeCanAdNum(DateTime offered_on) {
  // Read first, since this call may refill the allowance and change m_pLastADDate, which the next
  // line uses.
  const int left = GetMergeCanAdNum();
  SetMergeCanAdNum(LeftAfterUsingOne(left, offered_on, m_pLastADDate));
}

int MergeData::GetMergeCanShowShop() { return Refilled(m_nMergeCanShowShop, m_pLastJumpShop); }
void MergeData::AddMergeCanShowShop() { SetMergeCanShowShop(std::max(GetMergeCanShowShop() - 1, 0)); }

// Counts from the start of 2020, not from midnight; m_nOneAndOneTime is a moment on the same
// scale.
int MergeData::GetTodayTotalSeconds() {
  return Saturate((DateTime::Now() - DateTime(2020, 1, 1)).Ticks() / TimeSpan::kTicksPerSecond);
}

bool MergeData::OneAndOneGiftIsOpen() const {
  return IsActivityOpen() && m_nOneAndOneCurIndex < std::ssize(products::kOneAndOneGifts);
}

void MergeData::SetOneAndOneCurIndex(int index) {
  // A new row starts unpaid, so a purchase of the last one can't unlock its free pack.
  SetIsBuyOneAndOne(false);
  m_nOneAndOneCurIndex = index;
}

int MergeData::GetOneAndOneTime() {
  // Reading the time can change the offer: an ended window moves on by one row, however long ago
  // it ended. With an end of 1000 read at 1000, the new end is 1000 + 14400 = 15400.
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

void MergeData::Initialize() {
  Instance();
  for (int index = 0; index < std::ssize(products::kOneAndOneGifts); ++index) {
    // The index is copied into the callback, which outlives the loop.
    RegisterProductGrant(products::kOneAndOneGifts[index].m_nIAPID,
                         [index] { return Instance().GrantPaidPack(index); });
  }
}

// The pack is booked and shown, and unlocks the free one while its window lasts.
bool MergeData::GrantPaidPack(int index) {
  // An event held by a clock set back still takes it.
  if (!IsActivityOpen() && !(m_nIsOpen && IsHeldBeforeStart(*this))) return false;
  // A purchase that comes through after the offer has moved to another row still delivers its
  // pack, but doesn't unlock that row's free one.
  if (OneAndOneGiftIsOpen() && GetOneAndOneCurIndex() == index) SetIsBuyOneAndOne(true);
  const OneAndOneGiftCfg& gift = products::kOneAndOneGifts[index];
  OneAndOneLayer::Deliver(gift.m_nGoldNum1, gift.m_nActivityNum1);
  return true;
}
