#include <algorithm>

#include "engine/platform/date_time.h"
#include "engine/platform/log.h"
#include "sandbox/online/database.h"
#include "sandbox/online/providers.h"
#include "sandbox/online/sheets.h"
#include "sandbox/settings.h"
#include "sandbox/sheet.h"
#include "services/provider.h"
#include "services/store/products.h"
#include "services/store/store_service.h"

namespace sandbox {
namespace {

using enum PurchaseFailureReason;

// Sells the game's products at their list prices, and writes each sale into the ledger before delivering it.
class LocalStore : public StoreService, public Object {
  void Initialize(const std::vector<std::string>& consumable_ids, StoreListener& listener) override {
    listener_ = &listener;
    Answer(*this, "store", [this, consumable_ids](Outcome outcome) {
      if (outcome != Outcome::kOk) return;
      on_sale_.clear();
      for (const std::string& id : consumable_ids) {
        if (const IAPConfigData* product = products::Find(id))
          on_sale_.push_back({id, product->m_DefaultPrice});
      }
      listener_->OnInitialized(on_sale_);
      DeliverOwed();
    });
  }

  bool IsAvailableToPurchase(const std::string& product_id) const override {
    return std::ranges::count(on_sale_, product_id, &StoreProduct::id) > 0;
  }

  void InitiatePurchase(const std::string& product_id) override {
    const IAPConfigData& product = *products::Find(product_id);
    ShowStoreSheet(
        product, [this, &product](Sheet& sheet) { Pay(product, sheet); },
        [this] { listener_->OnPurchaseFailed(kUserCancelled); });
  }

  void RestoreTransactions(const Object& owner, std::function<void(bool)> done) override {
    Answer(owner, "store", [this, done](Outcome outcome) {
      if (outcome != Outcome::kOk) return done(false);
      const auto rows = Database::Inst().Run(
          "SELECT product, sale FROM purchases WHERE completed AND id NOT IN (SELECT purchase FROM refunds) "
          "ORDER BY id");
      if (!rows) return done(false);
      for (const auto& row : *rows) listener_->ProcessPurchase({row[0], row[1], /*restored=*/true});
      done(true);
    });
  }

  void Refund(const StorePurchase& purchase) override {
    Log::Info("The sample store refunds sale {} of {}", purchase.transaction_id, purchase.product_id);
    // Twice over a crash between the two is still one refund.
    Database::Inst().Run(
        "INSERT OR IGNORE INTO refunds (purchase, time) SELECT id, ? FROM purchases WHERE sale = ?",
        {DateTime::Now().ToIso(), purchase.transaction_id});
    Complete(purchase);
  }

  // As a real store does at every start, until the game has finished them. A row that the game does not
  // take, such as one of a product it no longer sells, stays owed.
  void DeliverOwed() {
    const auto rows =
        Database::Inst().Run("SELECT product, sale FROM purchases WHERE NOT completed ORDER BY id");
    if (!rows) return;
    for (const auto& row : *rows) Deliver({row[0], row[1]});
  }

  // The sheet stays up meanwhile; leaving it drops the payment.
  void Pay(const IAPConfigData& product, Sheet& sheet) {
    Answer(sheet, "purchase", [this, &product, &sheet](Outcome outcome) {
      sheet.Choose([&] {
        if (outcome == Outcome::kCancel) return listener_->OnPurchaseFailed(kUserCancelled);
        if (outcome != Outcome::kOk) return listener_->OnPurchaseFailed(kOther);
        if (Is("purchase", "decline")) return listener_->OnPurchaseFailed(kPaymentDeclined);
        Sell(product);
      });
    });
  }

  // The sale's id is random, as no other ledger must repeat it.
  void Sell(const IAPConfigData& product) {
    const auto sale = Database::Inst().Run(
        "INSERT INTO purchases (product, price, time, sale) VALUES (?, ?, ?, lower(hex(randomblob(16)))) "
        "RETURNING sale",
        {product.m_Id, product.m_DefaultPrice, DateTime::Now().ToIso()});
    if (!sale) return listener_->OnPurchaseFailed(kOther);
    Deliver({product.m_Id, sale->front().front()});
  }

  void Deliver(const StorePurchase& purchase) {
    if (listener_->ProcessPurchase(purchase) == PurchaseProcessingResult::kComplete) Complete(purchase);
  }

  static void Complete(const StorePurchase& purchase) {
    Database::Inst().Run("UPDATE purchases SET completed = 1 WHERE sale = ?", {purchase.transaction_id});
  }

  StoreListener* listener_ = nullptr;
  std::vector<StoreProduct> on_sale_;
};

}  // namespace

void InstallStore() { Provider<StoreService>::Install(std::make_unique<LocalStore>()); }

}  // namespace sandbox
