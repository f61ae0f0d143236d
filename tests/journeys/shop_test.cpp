/*
 * Buys through the shop's screens against the sandbox store and compares the player's gold with
 * the rows in the store's ledger. The sandbox settings make the store or the network fail, stall
 * or recover in the middle of a test. Further tests cover what the ad removal changes, on this
 * device and on a second one, and how the result screen settles pending amounts.
 */
#include "engine/scene/node.h"
#include "events/merge/merge_data.h"
#include "events/merge/screens/purchase_success_layer.h"
#include "frame/layers/layer_management.h"
#include "frame/layers/scene_roots.h"
#include "frame/player/user_data.h"
#include "frame/text/text_key.h"
#include "sandbox/online/database.h"
#include "sandbox/settings.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/store/google_pay_manager.h"
#include "support/journey.h"

namespace {

constexpr char kSmallestPack[] = "ShoppingLayer/Item1/m_pBuyBtn";

class ShopJourney : public Journey {
 protected:
  static UserData& Player() { return UserData::Instance(); }
  // Counts the rows of all sales, finished or not, so a purchase that did not go through must
  // leave none.
  static size_t Sales() { return sandbox::Database::Inst().Run("SELECT id FROM purchases")->size(); }

  void OpenShop() {
    Tap("HomeLayer/m_pBtn_GoldClick");
    WaitFor("ShoppingLayer");
  }
};

TEST_F(ShopJourney, ABoughtPackIsPaidOnceEvenAcrossACrash) {
  StartAtHome();
  OpenShop();
  EXPECT_EQ(TextOf("ShoppingLayer/Item6/m_pGoldNumText"), "23000");
  Buy(kSmallestPack);
  CollectReward();
  EXPECT_FALSE(IsShowing("ShoppingLayer"));
  EXPECT_EQ(Player().GetGoldNum(), 400);

  OpenShop();
  Buy("ShoppingLayer/Item2/m_pBuyBtn");
  // The second reward is never collected on screen, yet its 1400 must be in the counter after the
  // crash.
  Restart(Ending::kCrash);
  WaitAtHome();
  EXPECT_EQ(Player().GetGoldNum(), 400 + 1400);
  EXPECT_EQ(Sales(), 2u);
}

TEST_F(ShopJourney, APurchaseThatDoesNotGoThroughChangesNothing) {
  const struct {
    const char* key;
    const char* value;
    const char* tip;
  } kEndings[] = {
      {"purchase", "cancel", "Purchase Canceled"},
      {"purchase", "decline", "Your account has not been charged!"},
      {"purchase", "fail", "Purchase Failed"},
      {"network", "off", "Purchase Failed"},
  };
  StartAtHome();
  OpenShop();
  CancelPurchase(kSmallestPack);
  EXPECT_TRUE(ShowsText("Purchase Canceled"));

  sandbox::Set("purchase", "stall");
  Buy(kSmallestPack);
  Wait(5);
  Back();  // leaves the sheet, not the shop
  sandbox::Set("purchase", "ok");
  Wait(1);

  for (const auto& ending : kEndings) {
    // Undoes the row before. Without it the "network" row would still run with "purchase" set to
    // "fail", and would pass on the same tip without testing the network. That row stands last
    // because nothing turns the network on again.
    sandbox::Set("purchase", "ok");
    sandbox::Set(ending.key, ending.value);
    Buy(kSmallestPack);
    EXPECT_TRUE(ShowsText(ending.tip)) << ending.value;
    // Two neighbouring rows share a tip, so the old one must be gone before the next purchase or
    // it would be taken for the new one.
    WaitUntil([&] { return !ShowsText(ending.tip); });
  }
  Tap("ShoppingLayer/m_pCloseBtn");
  WaitForGone("ShoppingLayer");
  EXPECT_EQ(Player().GetGoldNum(), 0);
  EXPECT_EQ(Sales(), 0u);
}

TEST_F(ShopJourney, AStoreThatFailedToStartIsStartedByTheNextTap) {
  options.config["sandbox.store"] = "fail";
  StartAtHome();
  OpenShop();
  sandbox::Set("store", "ok");
  // This tap only starts the store again; the sheet opens on the next.
  Tap(kSmallestPack);
  Wait(1);
  EXPECT_FALSE(IsShowing("StoreSheet"));
  Tap(kSmallestPack);
  WaitFor("StoreSheet");
}

TEST_F(ShopJourney, APurchaseWhoseScreenHasGoneIsGrantedByItsProduct) {
  StartAtHome();
  OpenShop();
  OpenStoreSheet(kSmallestPack);
  // The sheet stays up while the shop goes, so the sale finishes with no shop screen to receive
  // it.
  LayerManagement::Instance().DismissLayer(ELayerName::ShoppingLayer);
  WaitForGone("ShoppingLayer");
  Tap("StoreSheet/Buy");
  CollectReward();
  EXPECT_EQ(Player().GetGoldNum(), 400);
  EXPECT_EQ(Sales(), 1u);
}

TEST_F(ShopJourney, TheAdRemovalIsSoldOnceAndRestoredOnAnotherDevice) {
  const TempFolder other_device;
  // The ledger stays in the first folder while the data folder changes below: the second device
  // has the purchases but not the save.
  options.services_db = folder.PathOf("services.db");
  StartAtHome();
  Tap("HomeLayer/m_pBtn_RemoveAD");
  WaitFor("RemoveADLayer");
  Buy("RemoveADLayer/m_pBtnYes");
  CollectReward();
  EXPECT_EQ(Player().GetGoldNum(), 2000);
  EXPECT_FALSE(IsShowing("HomeLayer/m_pBtn_RemoveAD"));

  Open(ELayerName::RemoveADLayer);
  Tap("RemoveADLayer/m_pBtnYes");
  EXPECT_FALSE(IsShowing("StoreSheet"));
  WaitForGone("RemoveADLayer");
  OpenShop();
  EXPECT_FALSE(IsShowing("ShoppingLayer/Item0"));
  Buy(kSmallestPack);

  Stop();
  options.data_dir = other_device.Path();
  options.config["sandbox.store"] = "stall";
  StartAtHome();
  int answers = 0;
  const auto restore = [&] { GooglePayManager::Inst().RestorePurchase(Player(), [&] { ++answers; }); };
  restore();
  EXPECT_TRUE(ShowsText("Unsolved"));  // the store is not ready
  sandbox::Set("store", "ok");
  Wait(1);
  restore();
  restore();
  CollectReward();
  // Three requests, two answers, one grant: the gold is 2000, not 4000, and the 400 of the pack
  // bought on the first device are not restored.
  EXPECT_EQ(answers, 2);
  EXPECT_TRUE(Player().GetADIsRemoved());
  EXPECT_EQ(Player().GetGoldNum(), 2000);
  // Ends the game while the second folder and the counter that the callbacks write to still exist;
  // the fixture is torn down only after both are gone.
  Stop();
}

TEST_F(ShopJourney, AfterTheAdRemovalNoBannerOrInterstitialShows) {
  const auto banner_shows = [] {
    const Node* banner = TopRoot().FindDeep("AdBanner");
    return banner && banner->IsVisible();
  };
  StartAtHome();
  ADMediationManager& ads = ADMediationManager::inst();
  // Proves first that a banner shows and an interstitial is loaded, since their absence later
  // would otherwise mean nothing.
  WaitUntil([&] {
    ads.ShowBanner();
    return banner_shows() && ads.InterstitialLoaded();
  });
  OpenShop();
  Buy("ShoppingLayer/Item0/m_pBuyBtn");
  EXPECT_FALSE(banner_shows());
  CollectReward();

  Player().AddWinNum(EDrawType::Draw1Cfg, 50);  // new players see no interstitials anyway
  ads.ShowBanner();
  ads.ShowInterstitial();
  Wait(2);
  EXPECT_FALSE(IsShowing("InterstitialSheet"));
  EXPECT_FALSE(banner_shows());
}

TEST_F(ShopJourney, TheResultScreenMovesPendingAmountsIntoTheirCounters) {
  StartAtHome();
  // The second round starts from the first one's 600 and must end at 1200. The currency also
  // serves as the flag for the ad removal: 0 is false, 14 is true.
  for (const int currency : {0, 14}) {
    const int gold_before = Player().GetGoldNum();
    Player().AddGoldChangeNum(600);
    MergeData::Instance().AddActivityMonetaryChangeNum(currency);
    LayerManagement::Instance().ShowLayer(ELayerName::PurchaseSuccessLayer, Player(), [=](VHLayer* layer) {
      static_cast<PurchaseSuccessLayer&>(*layer).Init(600, /*removeAd=*/currency, currency, txt::kCongrats);
    });
    WaitFor("PurchaseSuccessLayer");
    EXPECT_EQ(IsShowing("PurchaseSuccessLayer/m_pBtn_Activity"), currency > 0);
    Tap("PurchaseSuccessLayer/m_pBtn_Close");
    // A second tap while the screen closes must not pay the 600 again.
    Tap("PurchaseSuccessLayer/m_pBtn_Close");
    WaitForGone("PurchaseSuccessLayer");
    EXPECT_EQ(Player().GetGoldNum(), gold_before + 600);
    EXPECT_EQ(Player().GetGoldChangeNum(), 0);
    EXPECT_EQ(MergeData::Instance().GetActivityMonetaryChangeNum(), 0);
  }
}

}  // namespace
