// What the store still owes at a start, and what a kill can take of a sale or a payout.

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include "engine/platform/files.h"
#include "events/dig/activity_treasure_dig_mananger.h"
#include "events/merge/merge_data.h"
#include "events/pinata/activity_pinata_manager.h"
#include "events/rotation/activity_loop_manager.h"
#include "frame/layers/layer_name.h"
#include "frame/player/user_data.h"
#include "sandbox/online/database.h"
#include "sandbox/settings.h"
#include "services/store/products.h"
#include "support/journey.h"

namespace {

const char* const kGoldPack = products::kAll[1].m_Id;  // 400 gold
constexpr char kSmallestPack[] = "ShoppingLayer/Item1/m_pBuyBtn";

class Sales : public Journey {
 protected:
  static UserData& Player() { return UserData::Instance(); }
  static int Gold() { return Player().GetGoldNum() + Player().GetGoldChangeNum(); }
  static sandbox::Database& Ledger() { return sandbox::Database::Inst(); }
  static size_t Rows(const char* sql) { return Ledger().Run(sql)->size(); }
  static size_t Owed() { return Rows("SELECT id FROM purchases WHERE NOT completed"); }

  // As a kill between the store's charge and the grant leaves it.
  static void AddOwedSale(std::string_view product) {
    Ledger().Run(
        "INSERT INTO purchases (product, price, time, sale) "
        "VALUES (?, '$0.99', '2026-03-14T09:00:00', lower(hex(randomblob(16))))",
        {product});
  }

  void OpenShop() {
    Tap("HomeLayer/m_pBtn_GoldClick");
    WaitFor("ShoppingLayer");
  }
  // Home, with nothing more to come by itself.
  void Settle() {
    WaitAtHome();
    Wait(2);
  }
};

TEST_F(Sales, AnOwedGoldPackIsGrantedAtTheNextStartAndOnlyOnce) {
  StartAtHome([] { AddOwedSale(kGoldPack); });
  CollectReward();
  EXPECT_EQ(Player().GetGoldNum(), 400);
  EXPECT_EQ(Owed(), 0u);

  Restart();
  Settle();
  EXPECT_FALSE(IsShowing("CommonRewardLayer"));
  EXPECT_EQ(Player().GetGoldNum(), 400);
}

TEST_F(Sales, ASaleThatWasGrantedBeforeTheStoreFinishedItIsNotGrantedAgain) {
  StartAtHome();
  OpenShop();
  Buy(kSmallestPack);
  CollectReward();
  Ledger().Run("UPDATE purchases SET completed = 0");  // killed between the save and the store's end
  Restart(Ending::kCrash);
  Settle();
  EXPECT_FALSE(IsShowing("CommonRewardLayer"));
  EXPECT_EQ(Player().GetGoldNum(), 400);
  EXPECT_EQ(Owed(), 0u);

  OpenShop();
  Buy(kSmallestPack);
  CollectReward();
  EXPECT_EQ(Player().GetGoldNum(), 800);
  EXPECT_EQ(Rows("SELECT id FROM purchases"), 2u);
}

// The goods keep the ids of the sales they came from, as older saves did with the ledger's row numbers. A
// ledger that is lost or replaced must not take its new sales for those.
TEST_F(Sales, ANewLedgerSellsAsTheOldOneDid) {
  StartAtHome([] { Player().m_pSolitaireMainData->m_pGrantedSales = {"1", "2"}; });
  OpenShop();
  Buy(kSmallestPack);
  CollectReward();
  Quit();
  files::Delete(folder.PathOf("services.db"));
  Restart();
  WaitAtHome();
  for (const int gold : {800, 1200}) {
    OpenShop();
    Buy(kSmallestPack);
    CollectReward();
    EXPECT_EQ(Player().GetGoldNum(), gold);
  }
  EXPECT_EQ(Rows("SELECT id FROM purchases"), 2u);
}

// As the version before sale ids left it: the first sale finished, the second granted but not finished.
void WriteOlderLedger(const std::string& path) {
  sqlite3* ledger = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &ledger), SQLITE_OK);
  const std::string sql = fmt::format(R"(
    CREATE TABLE purchases (
      id INTEGER PRIMARY KEY, product TEXT NOT NULL, price TEXT NOT NULL, time TEXT NOT NULL,
      completed INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE refunds (purchase INTEGER PRIMARY KEY REFERENCES purchases, time TEXT NOT NULL);
    INSERT INTO purchases VALUES (1, '{0}', '$0.99', '2026-03-14T09:00:00', 1);
    INSERT INTO purchases VALUES (2, '{0}', '$0.99', '2026-03-14T09:00:00', 0);
  )",
                                      kGoldPack);
  EXPECT_EQ(sqlite3_exec(ledger, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(ledger);
}

TEST_F(Sales, AnOlderLedgerStillNamesItsSalesByTheirRows) {
  WriteOlderLedger(folder.PathOf("services.db"));
  StartAtHome([] { Player().m_pSolitaireMainData->m_pGrantedSales = {"1", "2"}; });
  Settle();
  EXPECT_FALSE(IsShowing("CommonRewardLayer"));
  EXPECT_EQ(Owed(), 0u);
  OpenShop();
  Buy(kSmallestPack);
  CollectReward();
  EXPECT_EQ(Player().GetGoldNum(), 400);
}

class SalesOfAStoreThat : public Sales, public testing::WithParamInterface<const char*> {};

TEST_P(SalesOfAStoreThat, FailsOrStallsAtStartDeliverLaterAndOnce) {
  options.config["sandbox.store"] = std::string(GetParam());
  StartAtHome([] { AddOwedSale(kGoldPack); });
  Settle();
  EXPECT_EQ(Gold(), 0);
  sandbox::Set("store", "ok");
  if (std::string_view(GetParam()) == "fail") OpenShop();  // which starts it again
  CollectReward();
  EXPECT_EQ(Player().GetGoldNum(), 400);
  Restart();
  Settle();
  EXPECT_EQ(Player().GetGoldNum(), 400);
  EXPECT_EQ(Owed(), 0u);
}
INSTANTIATE_TEST_SUITE_P(, SalesOfAStoreThat, testing::Values("fail", "stall"));

TEST_F(Sales, AnUnknownProductIsSkippedAndTheOtherSalesAreDelivered) {
  StartAtHome([] {
    AddOwedSale("varnholt.zazidov.solitaire.goldgift9");
    AddOwedSale(kGoldPack);
  });
  CollectReward();
  Settle();
  EXPECT_EQ(Player().GetGoldNum(), 400);
  EXPECT_EQ(Owed(), 1u);
}

TEST_F(Sales, ADamagedLedgerSellsNothingAndBreaksNothing) {
  files::Write(folder.PathOf("services.db"), std::string(4096, 'x'));
  StartAtHome();
  OpenShop();
  Buy(kSmallestPack);
  EXPECT_TRUE(ShowsText("Purchase Failed"));
  Restart();
  Settle();
  EXPECT_EQ(Gold(), 0);
}

TEST_F(Sales, AnEventPackIsGrantedWhileItsEventRunsAndRefundedAfter) {
  const auto pinata_runs = [] {
    ActivityLoopManager::Inst().m_pActivityLoopData->m_nCurActivityLoopIndex = EActivityLoopType::EPinata;
    ActivityPinataManager::Inst().StartNewActivity();
    ActivityPinataManager::Inst().SetFirstShow();
    ActivityPinataManager::Inst().SetHelpShow();
  };
  StartAtHome([&] {
    pinata_runs();
    AddOwedSale(products::kPinataGift);
  });
  CollectReward();
  EXPECT_EQ(ActivityPinataManager::Inst().GetPropNum(), 35);

  Skip(4 * 24 * 3600);  // the party is over
  Restart();
  Settle();
  AddOwedSale(products::kPinataGift);
  Restart();
  WaitUntil([this] { return ShowsText("your purchase was refunded"); });
  Settle();
  EXPECT_FALSE(IsShowing("CommonRewardLayer"));
  EXPECT_EQ(Owed(), 0u);
  EXPECT_EQ(Rows("SELECT purchase FROM refunds"), 1u);
  EXPECT_EQ(Gold(), 0);
}

// Each event grants its own pack, by the grant it gave the store as it started up: a sale of it that is owed
// at a start is granted before any screen of the event has opened, and shown as its screen shows it.
TEST_F(Sales, AnEventPackOwedAtAStartIsGrantedBeforeAnyScreenOfItsEventHasOpened) {
  using enum EActivityLoopType;
  const struct {
    std::string_view product;
    EActivityLoopType event;
    Action runs;
    std::function<bool()> is_granted;
    std::string_view shown_on;  // empty: home only
  } kPacks[] = {
      {products::kPinataGift, EPinata,
       [] {
         ActivityPinataManager::Inst().StartNewActivity();
         ActivityPinataManager::Inst().SetFirstShow();
         ActivityPinataManager::Inst().SetHelpShow();
       },
       [] { return ActivityPinataManager::Inst().GetPropNum() == 35; }, "CommonRewardLayer"},
      {products::kOneAndOneGifts[0].m_nIAPID, MergeCinderella, [] { MergeData::StartNewActivity(); },
       [] {
         return MergeData::Instance().GetIsBuyOneAndOne() &&
                MergeData::Instance().m_nActivityMonetaryNum == 14;
       },
       "PurchaseSuccessLayer"},
      {products::kTreasureDig, ETreasureDig,
       [] {
         ActivityTreasureDigMananger& dig = ActivityTreasureDigMananger::Inst();
         dig.StartNewActivity();
         dig.m_pActivityData->m_pEndTime = DateTime::Now().AddSeconds(-3600);  // in its last day
         dig.FirstPopDelayUI();
       },
       [] { return ActivityTreasureDigMananger::Inst().m_pActivityData->m_bIsDelay; }, ""},
  };
  for (const auto& pack : kPacks) {
    SCOPED_TRACE(pack.product);
    StartAtHome([&] {
      ActivityLoopManager::Inst().m_pActivityLoopData->m_nCurActivityLoopIndex = pack.event;
      pack.runs();
      AddOwedSale(pack.product);
    });
    WaitUntil(pack.is_granted, "the pack");
    if (!pack.shown_on.empty()) WaitFor(pack.shown_on);
    EXPECT_EQ(Owed(), 0u);
    EXPECT_EQ(Rows("SELECT purchase FROM refunds"), 0u);
    Stop();
  }
}

// A pack is granted by the same grant on its screen's road as when it is owed: one whose event ends while the
// store's sheet is up is refunded, and the screen that sold it stays as it was.
TEST_F(Sales, AnEventPackWhoseEventEndsUnderTheStoresSheetIsRefunded) {
  const struct {
    const char* name;
    Action runs;  // to end a minute on
    ELayerName screen;
    const char* buy;
    std::function<bool()> is_granted;
  } kPacks[] = {
      {"dig",
       [] {
         ActivityLoopManager::Inst().m_pActivityLoopData->m_nCurActivityLoopIndex =
             EActivityLoopType::ETreasureDig;
         ActivityTreasureDigMananger& dig = ActivityTreasureDigMananger::Inst();
         dig.StartNewActivity();
         dig.FirstPopDelayUI();
         dig.m_pActivityData->m_pEndTime = DateTime::Now().AddSeconds(-3600);
         dig.m_pActivityData->m_pDelayEndTime = DateTime::Now().AddSeconds(60);
       },
       ELayerName::ActivityTreasureDigDelayTimeLayer, "ActivityTreasureDigDelayTimeLayer/m_pBuyBtn",
       [] { return ActivityTreasureDigMananger::Inst().m_pActivityData->m_bIsDelay; }},
      {"merge",
       [] {
         ActivityLoopManager::Inst().m_pActivityLoopData->m_nCurActivityLoopIndex =
             EActivityLoopType::MergeCinderella;
         MergeData::StartNewActivity();
         MergeData::Instance().m_pEndTime = DateTime::Now().AddSeconds(60);
       },
       ELayerName::OneAndOneLayer, "OneAndOneLayer/m_pBtn_Pay",
       [] {
         return MergeData::Instance().GetIsBuyOneAndOne() ||
                MergeData::Instance().m_nActivityMonetaryNum != 7;
       }},
  };
  size_t refunds = 0;
  for (const auto& pack : kPacks) {
    SCOPED_TRACE(pack.name);
    StartAtHome(pack.runs);
    Open(pack.screen);
    OpenStoreSheet(pack.buy);
    Skip(120);
    Tap("StoreSheet/Buy");
    WaitUntil([this] { return ShowsText("your purchase was refunded"); });
    EXPECT_FALSE(pack.is_granted());
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Owed(), 0u);
    EXPECT_EQ(Rows("SELECT purchase FROM refunds"), ++refunds);
    Stop();
  }
}

// The party pack is granted alike whether its screen sold it or the store delivered it at a start: what still
// fits of the track, shown as such; nothing of it, refunded with word of it. An event held by a clock set
// back still takes it.
TEST_F(Sales, APinataPackAddsAndShowsWhatFitsOrIsRefundedWhenNothingDoesOnBothRoads) {
  const struct {
    int held, added;
    bool is_held_by_the_clock;
  } kCases[] = {{0, 35, false}, {100, 20, false}, {0, 35, true}, {120, 0, false}};
  size_t refunds = 0;
  for (const bool by_its_screen : {false, true}) {
    for (const auto [held, added, is_held_by_the_clock] : kCases) {
      if (by_its_screen && is_held_by_the_clock) continue;  // its screen closes then
      SCOPED_TRACE(testing::Message()
                   << (by_its_screen ? "sold on its screen, " : "owed at a start, ") << held);
      StartAtHome([=] {
        ActivityLoopManager::Inst().m_pActivityLoopData->m_nCurActivityLoopIndex = EActivityLoopType::EPinata;
        ActivityPinataManager& party = ActivityPinataManager::Inst();
        party.StartNewActivity();
        if (is_held_by_the_clock) party.m_pActivityData->m_pStartTime = DateTime::Now().AddSeconds(3600);
        party.SetFirstShow();
        party.SetHelpShow();
        party.GMAddProp(held);
        party.ShowGift();
        if (!by_its_screen) AddOwedSale(products::kPinataGift);
      });
      if (by_its_screen) {
        Open(ELayerName::ActivityPinataGiftLayer);
        Buy("ActivityPinataGiftLayer/m_pBuyBtn");
      }
      if (added > 0) {
        WaitFor("CommonRewardLayer");
        EXPECT_EQ(TextOf("CommonRewardLayer/rewardNum"), std::to_string(added));
        CollectReward();
      } else {
        WaitUntil([this] { return ShowsText("your purchase was refunded"); });
        Settle();
        EXPECT_FALSE(IsShowing("CommonRewardLayer"));
        EXPECT_EQ(Rows("SELECT purchase FROM refunds"), ++refunds);
      }
      EXPECT_EQ(ActivityPinataManager::Inst().GetPropNum(), held + added);
      EXPECT_EQ(ActivityPinataManager::Inst().m_pActivityData->m_bHasBuyGift, added > 0);
      EXPECT_EQ(Owed(), 0u);
      Stop();
    }
  }
}

}  // namespace
