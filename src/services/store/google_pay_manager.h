#pragma once

#include <map>
#include <string>

#include "engine/core/singleton.h"
#include "services/store/products.h"
#include "services/store/store_service.h"

// The one door to the store. A shop screen grants the gold it sold in its success callback; what an event
// sells is granted by the grant that the event registered (product_grants.h), before that callback.
class GooglePayManager : public Singleton<GooglePayManager>, public StoreListener {
 public:
  static constexpr char k_Environment[] = "production";
  static constexpr const auto& pAllIAPData = products::kAll;
  static constexpr const auto& mOneAndOneGiftCfgs = products::kOneAndOneGifts;

  void Initiliaze();
  bool IsStoreReady() const { return appStoreController != nullptr; }

  // Exactly one of the callbacks runs, and all records are saved after a success. Before the store is ready
  // the request fails at once, and starts the store. A sale that no screen is left to grant, or that a crash
  // cut short, is granted when the store delivers it again, by what its product holds.
  void PayNew(const std::string& product_id, const Object& owner, Action on_success, Action on_failure);
  bool IsPaying() const { return bIsPaying; }
  // Brings back a bought ad removal. Ignored while another restore runs.
  void RestorePurchase(const Object& owner, const Action& restoreAction);
  // Puts a shop product on the reward screen, and removes the ads if it does that.
  static void GrantProduct(const IAPConfigData& product);

  std::string GetProductPriceById(const std::string& product_id) const;
  // Both give null for a product that is not in the table.
  const IAPConfigData* GetIAPConfigItemByIndex(int index) const;
  const IAPConfigData* GetIAPConfigItemById(std::string_view id) const { return products::Find(id); }
  // Gives the product id; past the last offer, an empty one and zeros.
  std::string GetOneAndOneNumOfIndex(int index, int& gold1, int& activity1, int& gold2, int& activity2) const;

  void OnInitialized(const std::vector<StoreProduct>& products) override;
  PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) override;
  void OnPurchaseFailed(PurchaseFailureReason reason) override;

  bool bIsPaying = false;

 private:
  void InitializeGameService();
  void OnSuccess() { Init(); }  // also when the services' core failed
  void Init();
  void RestoreSuccess();
  void OnRestoreCompleted(bool restored);
  bool TakeRequest(const StorePurchase& purchase);
  static PurchaseProcessingResult SaveGrant();

  StoreService* appStoreController = nullptr;  // once it has initialised
  std::map<std::string, std::string> priceData;

  std::string requested_product_;
  Lifeline requester_;
  Action PaySuccessCall, PayFailedCall;

  bool bIsRestore = false;
  Action pResoreAction;
};
