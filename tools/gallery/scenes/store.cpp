/*
 * Shows the shop, the offer to remove ads and the purchase message, all starting from the home
 * screen. State that must exist early goes into the callback of StartAtHome, and the rest is set
 * just before the screen opens.
 */
#include "events/merge/screens/purchase_success_layer.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "frame/text/text_key.h"
#include "gallery/stage.h"

GALLERY_SCENE(shop) {
  stage.StartAtHome();
  stage.Open(ELayerName::ShoppingLayer);
  stage.Snap();
  stage.OpenStoreSheet("ShoppingLayer/m_pBuyBtn");
  stage.Snap("store_sheet");
}

GALLERY_SCENE(shop_without_ads) {
  stage.StartAtHome([] { UserData::Instance().SetADRemoved(); });
  stage.Open(ELayerName::ShoppingLayer);
  stage.Snap();
  stage.Back();
  stage.Wait(1);
  stage.Open(ELayerName::RemoveADLayer);  // the price has given way to a word
  stage.Snap("offer");
}

GALLERY_SCENE(shop_remove_ads) {
  stage.StartAtHome();
  stage.Open(ELayerName::RemoveADLayer);
}

GALLERY_SCENE(shop_purchase_success) {
  stage.StartAtHome();
  UserData::Instance().AddGoldChangeNum(600);
  // Goes around stage.Open because Init needs its amounts before the picture; its 600 repeats the
  // gold added above.
  LayerManagement::Instance().ShowLayer(
      ELayerName::PurchaseSuccessLayer, UserData::Instance(),
      [](VHLayer* layer) { static_cast<PurchaseSuccessLayer&>(*layer).Init(600, 0, 14, txt::kCongrats); });
  stage.Wait(1);
  stage.Snap();
  stage.Tap("PurchaseSuccessLayer/m_pBtn_Close");
  stage.Wait(0.7);
  stage.Snap("collecting");
}
