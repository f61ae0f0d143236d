/*
 * Runs purchases, restores and prices between the game's screens and the store. PayNew records one
 * request and starts the purchase; the store answers through ProcessPurchase or OnPurchaseFailed,
 * which close that request and call its screen back if it still exists. ProcessPurchase also takes
 * sales that no screen is waiting for, so it first settles who asked, then whether the sale was
 * granted before, and then who grants it. The ids of granted sales are saved with the player's
 * data, which keeps a repeated delivery from paying twice.
 */
#include "services/store/google_pay_manager.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "frame/cloud/game_save_data_manager.h"
#include "frame/events/event_manager.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "frame/save/vh_save_data.h"
#include "frame/text/game_text.h"
#include "home/rewards/reward_manager.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/online_core.h"
#include "services/provider.h"
#include "services/store/product_grants.h"

namespace {

constexpr char kPriceOfUnknownProduct[] = "$4.99";

void ShowTip(int key) { LayerManagement::Instance().ShowTips(GameText::Get(key)); }

int TipFor(PurchaseFailureReason reason) {
  if (reason == PurchaseFailureReason::kPaymentDeclined) return txt::kNotCharged;
  return reason == PurchaseFailureReason::kUserCancelled ? txt::kPurchaseCanceled : txt::kPurchaseFailed;
}

// Lets callers pass an empty callback, and lets a callback already taken by std::exchange be run
// harmlessly.
void Run(const Action& action) {
  if (action) action();
}

std::vector<std::string>& GrantedSales() {
  return UserData::Instance().m_pSolitaireMainData->m_pGrantedSales;
}

void NoteGranted(const std::string& transaction_id) {
  std::vector<std::string>& granted = GrantedSales();
  granted.push_back(transaction_id);
  // New ids go to the back, so the excess at the front is the oldest. A full list that gains one
  // id has an excess of 1 and drops its first entry.
  const auto excess = std::ssize(granted) - SolitaireMainData::kGrantedSalesKept;
  if (excess > 0) granted.erase(granted.begin(), granted.begin() + excess);
}

}  // namespace

void GooglePayManager::Initiliaze() {
  if (!IsStoreReady()) InitializeGameService();
}

void GooglePayManager::InitializeGameService() {
  Provider<OnlineCore>::Get().Initialize(k_Environment, *this, [this] { OnSuccess(); });
}

void GooglePayManager::Init() {
  std::vector<std::string> ids;
  ids.reserve(pAllIAPData.size());
  for (const IAPConfigData& product : pAllIAPData) ids.emplace_back(product.m_Id);
  priceData.clear();
  Provider<StoreService>::Get().Initialize(ids, *this);
}

void GooglePayManager::OnInitialized(const std::vector<StoreProduct>& products) {
  // This alone makes IsStoreReady true, so code that uses the pointer must test for that first or
  // run in answer to the store.
  appStoreController = &Provider<StoreService>::Get();
  for (const StoreProduct& product : products) priceData[product.id] = product.localized_price;
}

void GooglePayManager::PayNew(const std::string& product_id, const Object& owner, Action on_success,
                              Action on_failure) {
  if (product_id.empty()) return Run(on_failure);
  if (!IsStoreReady()) Init();
  // Readiness is tested again because Init may not have finished by now. The test must also come
  // before the pointer is used.
  if (!IsStoreReady() || !appStoreController->IsAvailableToPurchase(product_id)) return Run(on_failure);

  // The whole request is stored before the purchase starts, because TakeRequest and the callbacks
  // rely on it as soon as the store answers.
  requested_product_ = product_id;
  requester_ = owner.Life();
  PaySuccessCall = std::move(on_success);
  PayFailedCall = std::move(on_failure);
  bIsPaying = true;
  appStoreController->InitiatePurchase(product_id);
}

PurchaseProcessingResult GooglePayManager::ProcessPurchase(const StorePurchase& purchase) {
  // A restored purchase leaves a waiting request untouched. The ad removal is the one product
  // given back here; others are just marked complete.
  if (purchase.restored) {
    if (purchase.product_id == products::kRemoveAds.m_Id) RestoreSuccess();
    return PurchaseProcessingResult::kComplete;
  }
  const bool answers_request = TakeRequest(purchase);
  const auto refuse = [&] {
    // The member is emptied before its callback runs, so a callback that calls PayNew again can
    // store a new one without losing it.
    if (answers_request) Run(std::exchange(PayFailedCall, nullptr));
  };
  // A sale delivered again after it was granted is completed without giving its goods a second
  // time.
  if (std::ranges::count(GrantedSales(), purchase.transaction_id) > 0) {
    refuse();
    return PurchaseProcessingResult::kComplete;
  }
  const IAPConfigData* product = GetIAPConfigItemById(purchase.product_id);
  if (!product || !CanGrantSale(*product)) {
    Log::Error("The store delivered sale {} of {}, which the game cannot grant", purchase.transaction_id,
               purchase.product_id);
    refuse();
    // Pending leaves the sale unfinished with the store, so that it is not lost.
    return PurchaseProcessingResult::kPending;
  }
  NoteGranted(purchase.transaction_id);  // first, so that every save of the goods holds it too
  // Its product grants it when no screen is there to, or when it is granted so whoever asked.
  const bool by_its_product = !answers_request || IsGrantedByItsProduct(*product);
  // A shop pack whose screen is still there skips this and is granted by the success callback
  // below. The same pack delivered after a restart has no request, so it is granted here.
  if (by_its_product && !GrantUnaskedSale(*product)) {
    // Nothing was given, so the id noted above is taken back before the refund.
    std::erase(GrantedSales(), purchase.transaction_id);
    appStoreController->Refund(purchase);
    refuse();
    ShowTip(txt::kPurchaseRefunded);
    return PurchaseProcessingResult::kComplete;
  }
  // Runs before the save, so that what the screen grants is written together with the sale's id.
  if (answers_request) Run(std::exchange(PaySuccessCall, nullptr));
  return SaveGrant();
}

// Whether the screen that asked for this sale is still there to grant it. The request ends here whatever
// becomes of the sale, so that its screen always hears back.
bool GooglePayManager::TakeRequest(const StorePurchase& purchase) {
  // A sale of another product, such as an old one delivered late, leaves the current request open.
  if (!bIsPaying || purchase.product_id != requested_product_) return false;
  bIsPaying = false;
  return requester_.IsAlive();
}

// The sale is finished only once its goods and its id are on the disk; else the next start delivers it again.
PurchaseProcessingResult GooglePayManager::SaveGrant() {
  // The save is judged by its effect on the failure count: 2 before and 3 after means pending, 2
  // and 2 means complete.
  const int failures = VHSaveData::Inst().FailureCount();
  UserData::Instance().SaveData();
  GameSaveDataManager::Inst().UploadIfSignedIn();
  const bool is_saved = VHSaveData::Inst().FailureCount() == failures;
  return is_saved ? PurchaseProcessingResult::kComplete : PurchaseProcessingResult::kPending;
}

void GooglePayManager::OnPurchaseFailed(PurchaseFailureReason reason) {
  // The flag is cleared before the callback, so the screen already finds the payment over.
  const bool was_paying = std::exchange(bIsPaying, false);
  ShowTip(TipFor(reason));
  if (was_paying && requester_.IsAlive()) Run(std::exchange(PayFailedCall, nullptr));
}

void GooglePayManager::GrantProduct(const IAPConfigData& product) {
  RewardList rewards = {{EPropID::Gold, product.m_pGoldNum}};
  if (product.m_bRemoveAD) {
    rewards.push_back({EPropID::RemoveAD, 1});
    // The ads go at once, without waiting for the reward screen that Pay is given below.
    UserData::Instance().SetADRemoved();
    ADMediationManager::inst().HideBanner();
    EventManager::Dispatch(VHEventType::RefreshHomeLayer);
  }
  RewardManager::Inst().Pay(std::move(rewards), ERewardType::Buy);
}

void GooglePayManager::RestorePurchase(const Object& owner, const Action& restoreAction) {
  if (std::exchange(bIsRestore, true)) return;
  pResoreAction = Guard(owner, [restoreAction] { Run(restoreAction); });
  // Ends the restore as failed, so the player still gets a tip, the caller is still answered and
  // the flag is cleared.
  if (!IsStoreReady()) return OnRestoreCompleted(false);
  appStoreController->RestoreTransactions(*this, [this](bool restored) { OnRestoreCompleted(restored); });
}

void GooglePayManager::RestoreSuccess() {
  // Without this test, each restore would pay out the product's rewards again.
  if (!UserData::Instance().GetADIsRemoved()) GrantProduct(products::kRemoveAds);
}

void GooglePayManager::OnRestoreCompleted(bool restored) {
  ShowTip(restored ? txt::kCompleted : txt::kUnsolved);
  pResoreAction();
  // Cleared last, so a restore started from inside the callback is ignored and cannot replace the
  // action while it runs.
  bIsRestore = false;
}

// Prefers the store's localized price, then the default in the product table, then the fixed price
// for an id that neither knows.
std::string GooglePayManager::GetProductPriceById(const std::string& product_id) const {
  if (const auto price = priceData.find(product_id); price != priceData.end()) return price->second;
  const IAPConfigData* product = GetIAPConfigItemById(product_id);
  return product ? product->m_DefaultPrice : kPriceOfUnknownProduct;
}

const IAPConfigData* GooglePayManager::GetIAPConfigItemByIndex(int index) const {
  return index >= 0 && index < std::ssize(pAllIAPData) ? &pAllIAPData[index] : nullptr;
}

std::string GooglePayManager::GetOneAndOneNumOfIndex(int index, int& gold1, int& activity1, int& gold2,
                                                     int& activity2) const {
  const bool exists = index >= 0 && index < std::ssize(mOneAndOneGiftCfgs);
  const OneAndOneGiftCfg gift = exists ? mOneAndOneGiftCfgs[index] : OneAndOneGiftCfg("", 0, 0, 0, 0);
  gold1 = gift.m_nGoldNum1;
  activity1 = gift.m_nActivityNum1;
  gold2 = gift.m_nGoldNum2;
  activity2 = gift.m_nActivityNum2;
  return gift.m_nIAPID;
}
