/*
 * Plays the store's part against the pay manager, to see that a sale is granted once and is
 * finished only when it has been saved. The store installed here stays silent, so a request stays
 * open until the test calls ProcessPurchase or OnPurchaseFailed itself. PayTest asks on behalf of
 * a screen that adds 400 gold and counts failures. Sale ids are chosen by hand, which lets a test
 * send the same sale twice.
 */
#include "services/store/google_pay_manager.h"

#include "engine/platform/files.h"
#include "frame/player/player_fixture.h"
#include "frame/save/vh_save_data.h"
#include "home/rewards/reward_manager.h"
#include "services/provider.h"

namespace {

const std::string kGold = products::kAll[1].m_Id;
const std::string kNoAds = products::kRemoveAds.m_Id;

// Takes every request and answers none, so that a test can answer as no sound store would.
class SilentStore : public StoreService {
  void Initialize(const std::vector<std::string>&, StoreListener&) override {}
  // Knows the real products, so a request for one of them gets past this check and an unknown id
  // does not.
  bool IsAvailableToPurchase(const std::string& id) const override { return products::Find(id); }
  void InitiatePurchase(const std::string&) override {}
  void RestoreTransactions(const Object&, std::function<void(bool)>) override {}
  void Refund(const StorePurchase&) override {}
};

class PayTest : public PlayerTest {
 protected:
  // Installed in the constructor, so it is in place before a test first reaches the manager.
  PayTest() { Provider<StoreService>::Install(std::make_unique<SilentStore>()); }

  static GooglePayManager& Store() { return GooglePayManager::Inst(); }
  void Ask(const std::string& id) {
    Store().PayNew(
        id, screen, [] { Player().AddGold(400); }, [this] { ++failures; });
  }

  Object screen;
  int failures = 0;
};

TEST_F(PayTest, ARequestThatCannotStartFailsAtOnce) {
  Ask(kGold);  // the store is not ready
  Store().OnInitialized({});
  Ask("");
  Ask("unknown");
  EXPECT_EQ(failures, 3);
  // A request that failed at once must not leave the manager busy, or the next one could not
  // start.
  EXPECT_FALSE(Store().IsPaying());
}

TEST_F(PayTest, GoodsAreGrantedOnceByTheScreenThatAskedOrElseByTheProduct) {
  Store().OnInitialized({});
  Ask(kGold);
  // The open request is for gold, but another product's sale arrives. It is granted as its product
  // says and leaves the request open.
  EXPECT_EQ(Store().ProcessPurchase({kNoAds, "1"}), PurchaseProcessingResult::kComplete);
  RewardManager::Inst().AddAllReward(false);
  // All of this is the product's own gold; had the waiting screen granted it, its 400 would show
  // here.
  EXPECT_EQ(Player().GetGoldNum(), 2000);
  EXPECT_TRUE(Player().GetADIsRemoved());

  EXPECT_EQ(Store().ProcessPurchase({kGold, "2"}), PurchaseProcessingResult::kComplete);
  // Read from the disk, not from the player in memory: 2000 + 400 must be saved by the time the
  // sale is complete.
  EXPECT_EQ(VHSaveData::Inst().LoadOrNew<SolitaireMainData>(VHSaveDataType::SolitaireData)->m_nGoldNum, 2400);

  Store().ProcessPurchase({kGold, "2"});
  // No request is open any more, so this failure has nobody to go to and the count stays at 0.
  Store().OnPurchaseFailed(PurchaseFailureReason::kOther);
  EXPECT_EQ(failures, 0);
  // A sale granted before is no answer to a request, but its screen still hears back.
  Ask(kGold);
  // Complete, though nothing is granted, because this sale needs no more work. The gold stays at
  // 2400, and the screen that waited is told of a failure.
  EXPECT_EQ(Store().ProcessPurchase({kGold, "2"}), PurchaseProcessingResult::kComplete);
  EXPECT_EQ(Player().GetGoldNum(), 2400);
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(Store().IsPaying());
}

TEST_F(PayTest, ASaleIsFinishedOnlyOnceItsGrantIsOnTheDiskAndTheListOfGrantsStaysShort) {
  Store().OnInitialized({});
  // A folder under the name of the temporary file makes the save fail without touching the saved
  // file itself.
  files::MakeFolder(VHSaveData::PathOf(VHSaveDataType::SolitaireData) + ".tmp");  // the disk refuses it
  Ask(kGold);
  // Pending keeps the sale open with the store, since its grant is not on the disk.
  EXPECT_EQ(Store().ProcessPurchase({kGold, "1"}), PurchaseProcessingResult::kPending);
  files::Delete(VHSaveData::PathOf(VHSaveDataType::SolitaireData) + ".tmp");

  for (int sale = 2; sale < 100; ++sale) {
    Ask(kGold);
    ASSERT_EQ(Store().ProcessPurchase({kGold, std::to_string(sale)}), PurchaseProcessingResult::kComplete);
  }
  const auto saved = VHSaveData::Inst().LoadOrNew<SolitaireMainData>(VHSaveDataType::SolitaireData);
  // The loop makes 98 sales, 2 to 99, and the 99th share is that of sale 1: its gold stayed in
  // memory and was written by a later save.
  EXPECT_EQ(saved->m_nGoldNum, 99 * 400);
  EXPECT_EQ(saved->m_pGrantedSales.size(), SolitaireMainData::kGrantedSalesKept);
  // The list is cut at its old end, so the newest sale is still known.
  EXPECT_EQ(saved->m_pGrantedSales.back(), "99");
}

TEST_F(PayTest, PricesAndRowsHaveTheirFallbacks) {
  Store().OnInitialized({{kGold, "0,99 €"}});
  // The store's own text is passed on as it is. A known product without one falls back to its
  // listed price, and an unknown id to $4.99.
  EXPECT_EQ(Store().GetProductPriceById(kGold), "0,99 €");
  EXPECT_EQ(Store().GetProductPriceById(products::kPinataGift), "$1.99");
  EXPECT_EQ(Store().GetProductPriceById("unknown"), "$4.99");
  EXPECT_EQ(Store().GetIAPConfigItemByIndex(14), nullptr);

  std::array<int, 4> amounts{};
  const auto offer = [&](int index) {
    return Store().GetOneAndOneNumOfIndex(index, amounts[0], amounts[1], amounts[2], amounts[3]);
  };
  EXPECT_EQ(offer(1), "varnholt.zazidov.solitaire.mergecinderella2");
  EXPECT_EQ(amounts, (std::array{600, 14, 240, 6}));
  // One index below the range and one above it. The amounts still hold 600, 14, 240 and 6 when -1
  // is tried, so the zeros show that a miss clears them.
  for (const int index : {-1, 5}) {
    EXPECT_EQ(offer(index), "");
    EXPECT_EQ(amounts, (std::array{0, 0, 0, 0}));
  }
}

}  // namespace
