/*
 * Builds the sheet that sells a product and the one that picks a sample account. Both give
 * `on_cancel` to the Cancel button and to Present, so the back key does the same as the button.
 * Picking an account closes its sheet at once, whereas Buy keeps the sheet open and hands it to
 * `on_buy`, which has to close it through Sheet::Choose.
 */
#include "sandbox/online/sheets.h"

#include <fmt/core.h>

#include "frame/kit/kit.h"
#include "sandbox/sheet.h"
#include "services/store/products.h"

namespace sandbox {
namespace {

struct Listing {
  std::string name;
  std::string_view picture;
};

// The order of the tests matters: a product that removes ads and also gives 500 coins must read
// "No ads + 500 coins", not "500 coins". The later tests compare addresses, so the product has to
// be the very entry that products::Find returns; a copy would be listed as "Gift pack".
Listing ListingOf(const IAPConfigData& product) {
  if (product.m_bRemoveAD) return {fmt::format("No ads + {} coins", product.m_pGoldNum), "no_ads"};
  if (product.m_pGoldNum > 0) return {fmt::format("{} coins", product.m_pGoldNum), "coins_3"};
  if (&product == products::Find(products::kTreasureDig)) return {"More time to dig", "clock"};
  if (&product == products::Find(products::kPinataGift)) return {"Piñata gift", "gift_red"};
  return {"Gift pack", "gift_purple"};
}

}  // namespace

void ShowStoreSheet(const IAPConfigData& product, const std::function<void(Sheet&)>& on_buy,
                    const Action& on_cancel) {
  Sheet& sheet = Sheet::Make("StoreSheet");
  kit::Dialog dialog(sheet, {.title = "Sample store", .height = 540, .accent = kit::kBlue});
  const Listing listing = ListingOf(product);
  const kit::Panel item = dialog.Frame("Item", "row", kit::Top(0, -170, 556, 180));
  item.Picture("Picture", listing.picture, kit::Left(96, 4, 136));
  item.Label("Name", listing.name, kit::kBody.Left().OneLine(), {80, 34, 350, 70});
  item.Label("Price", product.m_DefaultPrice, kit::kHeading.Sized(46).Left(), {80, -30, 350, 60});
  dialog.Label("Note", "This is a sample purchase.\nNo money is charged.", kit::kNote.Sized(28),
               {0, -56, 540, 100});
  // Cancel keeps working after Buy. If it comes first, the sheet is closed and a later Choose from
  // the payment does nothing.
  sheet.ChooseBy(dialog.Button("Cancel", "Cancel", kit::kBlue), on_cancel);

  Button& buy = dialog.Button("Buy", "Buy", kit::kAmber);
  Node& spinner = kit::Panel(buy).Spinner("Spinner", {0, 4, 56}).GetNode();
  spinner.SetActive(false);
  buy.on_click.Add(sheet, [&sheet, &buy, &spinner, on_buy] {
    // Disabled before `on_buy` runs, so that a second press cannot start another payment. Nothing
    // here enables it again, as the sheet closes with the result.
    buy.SetInteractable(false);
    kit::LabelOf(buy).GetNode().SetActive(false);
    spinner.SetActive(true);
    on_buy(sheet);
  });
  sheet.Present(on_cancel);
}

void ShowAccountSheet(const std::string& provider, const std::function<void(const std::string&)>& on_chosen,
                      const Action& on_cancel) {
  Sheet& sheet = Sheet::Make("AccountSheet");
  kit::Dialog dialog(sheet, {.title = "Sample sign-in", .height = 680, .accent = kit::kBlue});
  dialog.Label("Heading", "Choose an account", kit::kHeading.Sized(36), kit::Top(0, -100));
  const kit::Panel accounts = dialog.Column("Accounts", {0, 60, 556, 270}, 10);
  // The name is also the end of the picture's path, as in "SpriteAtlas/Account/avatar_Robin", so
  // another account needs a picture to match.
  for (const std::string name : {"Robin", "Sam"}) {
    Button& button = accounts.TapArea(name, {0, 0, 556, 130});
    const kit::Panel row = kit::Panel(button).Frame("Row", "row", kit::Fill());
    row.Picture("Avatar", "SpriteAtlas/Account/avatar_" + name, kit::Left(72, 3, 92));
    row.Label("Name", name, kit::kBody.Sized(36).Left(), {36, 22, 360, 48});
    row.Label("Kind", "Sample " + provider + " account", kit::kNote.Left(), {36, -20, 360, 36});
    row.Picture("Chevron", "chevron", kit::Right(-40, 3));
    // The name is captured by value, since the loop's variable is gone when the button is pressed.
    sheet.ChooseBy(button, [on_chosen, name] { on_chosen(name); });
  }
  dialog.Label("Note", "No password is asked for, and\nnothing leaves this device.", kit::kNote.Sized(26),
               {0, -136, 540, 90});
  sheet.ChooseBy(dialog.Button("Cancel", "Cancel", kit::kBlue), on_cancel);
  sheet.Present(on_cancel);
}

}  // namespace sandbox
