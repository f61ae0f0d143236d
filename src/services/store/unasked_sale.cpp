/*
 * Gives out the goods of a sale by looking at its product alone. Products with gold are granted
 * directly; the rest hold 0 gold and go by id to the event they belong to, with the merge packs
 * tried last. The event's answer, whether it could still take the goods, is passed back to the
 * caller.
 */
#include "services/store/unasked_sale.h"

#include <string_view>

#include "events/dig/activity_treasure_dig_mananger.h"
#include "events/merge/merge_data.h"
#include "events/merge/screens/one_and_one_layer.h"
#include "events/pinata/activity_pinata_manager.h"
#include "frame/events/event_manager.h"
#include "services/store/google_pay_manager.h"

namespace {

bool ExtendDig() {
  ActivityTreasureDigMananger& dig = ActivityTreasureDigMananger::Inst();
  if (!dig.IsCanShowDelayUI()) return false;
  dig.DelayActivitySuccess();
  EventManager::Dispatch(VHEventType::OnTreasureDelayEnd);  // the home screen shows the dig's button again
  return true;
}

// The paid pack, which also unlocks the free one while its window lasts.
bool GrantMergePack(std::string_view id) {
  const MergeData& record = MergeData::Instance();
  // An event held by a clock set back still takes it.
  if (!MergeData::IsActivityOpen() && !(record.m_nIsOpen && IsHeldBeforeStart(record))) return false;
  for (int index = 0; const OneAndOneGiftCfg& gift : products::kOneAndOneGifts) {
    if (id == gift.m_nIAPID) {
      MergeData& merge = MergeData::Instance();
      // The free pack is unlocked only when the offer is open at this very step. A late sale of
      // the second pack (index 1) while the offer stands at 2 still delivers its 600 gold and its
      // m_nActivityNum1 of 14, but unlocks nothing.
      if (merge.OneAndOneGiftIsOpen() && merge.GetOneAndOneCurIndex() == index) merge.SetIsBuyOneAndOne(true);
      OneAndOneLayer::Deliver(gift.m_nGoldNum1, gift.m_nActivityNum1);
      return true;
    }
    ++index;
  }
  return false;
}

}  // namespace

bool IsGrantedByItsProduct(const IAPConfigData& product) {
  return std::string_view(product.m_Id) == products::kPinataGift;
}

bool GrantUnaskedSale(const IAPConfigData& product) {
  const std::string_view id = product.m_Id;
  // Goes by gold, so the removal of the ads, with its 2000, is covered too.
  if (product.m_pGoldNum > 0) {
    GooglePayManager::GrantProduct(product);
    return true;
  }
  if (id == products::kPinataGift) return ActivityPinataManager::Inst().GrantGift();
  if (id == products::kTreasureDig) return ExtendDig();
  return GrantMergePack(id);
}
