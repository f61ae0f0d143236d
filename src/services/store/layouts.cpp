/*
 * Builds the shop page and the remove-ads dialog in code and registers each builder under its
 * prefab path. A builder adds the layer component, lays out its nodes with the kit helpers, and
 * stores the buttons, texts and lists that the layer works with in its fields. The shop's rows go
 * through MakeItem, which gives the offer and the packs the same ShoppingItem wiring. Gold amounts
 * and prices are left empty here.
 */
#include <algorithm>

#include "engine/assets/template.h"
#include "frame/kit/busy.h"
#include "frame/kit/kit.h"
#include "frame/player/user_data.h"
#include "services/store/remove_ad_layer.h"
#include "services/store/shopping_item.h"
#include "services/store/shopping_layer.h"
#include "services/store/templates.h"

namespace {

constexpr float kRowWidth = 716;
constexpr float kRowGap = 4;
constexpr float kOfferHeight = 256;
constexpr float kAwningRoom = 52;
constexpr float kBannerRoom = 84;
// One pack row is made for each picture, in this order, so the length of this list also sets how
// the height is shared out.
constexpr std::string_view kPackPictures[] = {"coins_1", "coins_2", "coins_3",
                                              "coins_4", "coins_5", "SpriteAtlas/Shop/hoard"};

ShoppingItem& MakeItem(kit::Panel row, Text& gold, kit::Place button) {
  auto& item = row->Add<ShoppingItem>();
  item.m_pGoldNumText = gold;
  item.m_pBuyBtn = row.Button("m_pBuyBtn", {}, kit::kAmber, button);
  // The price is the button's own label, not a separate text on the row.
  item.m_pBuyBtnPriceText = kit::LabelOf(*item.m_pBuyBtn);
  return item;
}

ShoppingItem& AddOfferRow(kit::Panel list) {
  const kit::Panel row = list.Frame("Item0", "SpriteAtlas/Shop/offer", {0, 0, kRowWidth, kOfferHeight});
  row.Rays("Rays", kit::Left(124, 4, 216));
  kit::Pulse(row.Picture("Sign", "no_ads", kit::Left(124, 4, 164)));
  row.Label("Title", txt::kNoMoreAds, kit::kTitle.Sized(42).Outlined(kit::kPurple.outline).Left().OneLine(),
            {110, 80, 436, 58});
  row.Label("Words", txt::kShopRemoveAdsForever, kit::kLight.Sized(24).Left(), {110, 24, 436, 58});
  row.Picture("Coins", "coins_2", {-68, -52, 88});
  Text& gold = row.Label("m_pGoldNumText", {}, kit::kAmount.Sized(40).Left().OneLine(), {48, -54, 132, 60});
  return MakeItem(row, gold, kit::Right(-128, -55, 204, 84));
}

ShoppingItem& AddPackRow(kit::Panel list, std::string_view picture, float height) {
  // Counted before the row is added: with the offer already there as Item0, the first pack becomes
  // Item1. The offer must therefore be added first.
  const int index = list->ChildCount();
  const kit::Panel row = list.Frame("Item" + std::to_string(index), "card", {0, 0, kRowWidth, height});
  // Keeps the coins from growing with tall rows: a height of 230 gives 180 and a picture of about
  // 155, while a height of 118 gives about 101.
  const float side = std::min(height, 180.0f);
  row.Frame("Tile", "SpriteAtlas/Shop/tile", kit::Left(116, 4, 200, height - 32));
  row.Picture("Coins", picture, kit::Left(116, 6, side * 0.86f));
  // With the offer as Item0, this picks the last three of the six packs.
  if (index > 3) row.Twinkle("Sparkles", kit::Left(116, 5, side));
  Text& gold = row.Label("m_pGoldNumText", {}, kit::kHeading.Sized(50).Left().OneLine(), {4, 4, 224, 70});
  return MakeItem(row, gold, kit::Right(-128, 3, 204, 84));
}

void BuildShoppingLayer(Node& root) {
  auto& layer = root.Add<ShoppingLayer>();
  const kit::Page page(layer, txt::kShop);
  layer.m_pCloseBtn = page.BackButton("m_pCloseBtn");
  page.Title().GetNode().Sized(330, 100);
  layer.m_pGoldNumText = page.Header().Pill("m_pGoldNumText", "coin", kit::Right(-108, 0, 184, 56));

  // Once the ads are removed, no room is kept for a banner and the list reaches the bottom.
  const float banner = UserData::Inst().GetADIsRemoved() ? 0 : kBannerRoom;
  layer.m_pScrollRect = page.List("m_pScrollRect", kit::Fill({0, kAwningRoom, 0, banner}), kRowGap);
  const kit::Panel list = layer.m_pScrollRect->Content();
  layer.m_pScrollContent = list;
  // Added even when the ads are already removed, so that entry 0 is the offer and the packs start
  // at entry 1.
  layer.m_pAllShoppingItem.emplace_back(AddOfferRow(list));
  // The packs share out the room that is left.
  const float room = list->Parent()->Size().y - (banner > 0 ? kOfferHeight : 0) - 40;
  // With a banner, a view 1496 high leaves 1496 - 256 - 40 = 1200, so each of the six packs gets
  // 200 - 4 = 196. Without one, 1456 would give about 239, which is cut to 230. The lower limit
  // keeps rows readable on short screens, where the list scrolls instead.
  const float height = std::clamp(room / std::size(kPackPictures) - kRowGap, 118.0f, 230.0f);
  for (const std::string_view picture : kPackPictures) {
    layer.m_pAllShoppingItem.emplace_back(AddPackRow(list, picture, height));
  }
  page.Picture("Awning", "SpriteAtlas/Shop/awning", kit::Top(0, -34));
  layer.m_pLoading = kit::Busy(root, "m_pLoading");

  layer.on_show_animation.Add(layer, [&layer] {
    // The lambdas refer to the layer itself, not to a local of this function, so they stay valid
    // after it returns. The layer owns both the handler and the wait.
    After(layer, VHLayer::kShowSeconds, [&layer] { layer.OnShowAnimationComplete(); });
  });
}

void BuildRemoveADLayer(Node& root) {
  auto& layer = root.Add<RemoveADLayer>();
  kit::Dialog dialog(layer, {.title = txt::kNoMoreAds, .height = 680, .accent = kit::kPurple});
  const kit::Panel offer = dialog.Frame("Offer", "SpriteAtlas/Shop/offer", kit::Top(0, -236, 572, 320));
  offer.Rays("Rays", {-140, 4, 280});
  kit::Pulse(offer.Picture("Sign", "no_ads", {-140, 4, 196}));
  offer.Label("Plus", "+", kit::kTitle.Sized(72), {6, 8, 70, 100});
  offer.Twinkle("Sparkles", {148, 30, 260});
  layer.m_pGiftGoldTex = offer.Reward("m_pGiftGoldTex", "coins_4", {}, {148, 12, 236});
  dialog.Message(txt::kRemoveAdsForever, /*below=*/340);
  layer.m_pBtnYes = dialog.Button("m_pBtnYes", {}, kit::kAmber);
  // As in the shop rows, the price is written into the label of the buy button.
  layer.m_pBtnYesPrice = kit::LabelOf(*layer.m_pBtnYes);
  layer.m_pClose = dialog.CloseButton("m_pClose");
  layer.m_pLoading = kit::Busy(root, "m_pLoading");
}

}  // namespace

// Must run before either layer is made from its path.
void RegisterStoreTemplates() {
  RegisterTemplate("Prefabs/Layer/ShoppingLayer", BuildShoppingLayer);
  RegisterTemplate("Prefabs/Layer/RemoveADLayer", BuildRemoveADLayer);
}
