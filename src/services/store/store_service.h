#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"

struct StoreProduct {
  std::string id;
  std::string localized_price;
};

struct StorePurchase {
  std::string product_id;
  std::string transaction_id;
  bool restored = false;  // delivered again by a restore, long after it was finished
};

enum class PurchaseFailureReason { kPaymentDeclined, kUserCancelled, kOther };

// The store keeps a pending purchase, and delivers it again at its next start.
enum class PurchaseProcessingResult { kComplete, kPending };

// Hears from the store on the main thread.
class StoreListener {
 public:
  // Not when the start fails. Right after it, every sale that is not finished yet is delivered.
  virtual void OnInitialized(const std::vector<StoreProduct>& products) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) = 0;
  virtual void OnPurchaseFailed(PurchaseFailureReason reason) = 0;

 protected:
  ~StoreListener() = default;
};

// The listener must last as long as the game runs.
class StoreService {
 public:
  virtual ~StoreService() = default;
  virtual void Initialize(const std::vector<std::string>& consumable_ids, StoreListener& listener) = 0;
  virtual bool IsAvailableToPurchase(const std::string& product_id) const = 0;
  // Ends in one delivery or one failure.
  virtual void InitiatePurchase(const std::string& product_id) = 0;
  // Delivers the earlier purchases again, then calls back.
  virtual void RestoreTransactions(const Object& owner, std::function<void(bool restored)> done) = 0;
  // Gives the money back for a delivered sale whose goods can no longer be given, and finishes it.
  virtual void Refund(const StorePurchase& purchase) = 0;
};
