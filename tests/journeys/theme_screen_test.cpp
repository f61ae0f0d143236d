/*
 * Plays the theme screen as a player would, with taps, drags and the back key, and then checks the
 * table's background, the gold and the theme manager's record. The fixture gets to the screen from
 * home and brings items into reach in their scrolled lists. The tests build on that to buy,
 * preview, unlock and switch themes, at home and during a hand. Pictures are checked by comparing
 * the texture on the node with the one that the config's path loads.
 */
#include <gmock/gmock.h>

#include "drive/table.h"
#include "drive/targets.h"
#include "engine/assets/assets.h"
#include "engine/motion/clip_player.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "frame/events/event_manager.h"
#include "frame/layers/layer_name.h"
#include "frame/layers/scene_roots.h"
#include "frame/player/user_data.h"
#include "game/table/card_layer.h"
#include "game/table/card_sprite.h"
#include "home/fish/fish_sprite.h"
#include "home/themes/theme_cfg.h"
#include "home/themes/theme_layer_manager.h"
#include "support/journey.h"

namespace {

using enum EThemeType;

constexpr char kBuy[] = "ThemeLayer/m_pBuyBtn";
constexpr char kTip[] = "ThemeLayer/m_pActivityTip";
// ShowTab indexes this with the integer value of an EThemeType, so the order here has to match the
// enum's.
constexpr const char* kTabs[] = {"GameBgTab", "CardFgTab", "CardBgTab", "GameBgEffectTab",
                                 "CardClickEffectTab"};

class ThemeScreen : public Journey {
 protected:
  static UserData& Player() { return UserData::Instance(); }
  static ThemeLayerManager& Themes() { return ThemeLayerManager::Inst(); }
  static bool Shows(const Image& image, std::string_view address) {
    return image.GetSprite().GetTexture() == LoadSprite(address).GetTexture();
  }
  // Takes the id that the config uses, which differs from the number in some enumerators' names:
  // the tests expect ThemeGameBG_1003 to lie on the table as 5 and ThemeGameBg_1012 as 14.
  static bool TableLiesOn(int background) {
    const ThemeGameBgConfig config = ThemeCfg::GetThemeGameBGCfgOfId(EThemeGameBG{background});
    return Shows(*FindNodes("GameBgLayer/m_pGameBg").at(0)->Get<Image>(),
                 config.GetResPath() + "/" + config.resName);
  }

  // The tests compare exact balances, such as 1050 - 1000 = 50, so they count on a player who
  // starts with no gold of his own.
  void OpenWithGold(int gold) {
    StartAtHome([gold] { Player().AddGold(gold); });
    OpenFromHome();
  }
  void OpenFromHome() {
    Tap("HomeLayer/m_pBtn_Theme");
    WaitFor("ThemeLayer");
  }
  void Close() {
    Tap("ThemeLayer/m_pCloseBtn");
    WaitForGone("ThemeLayer");
  }
  void ShowTab(EThemeType kind) { Tap(std::string("ThemeLayer/") + kTabs[static_cast<int>(kind)]); }

  // Drags the list until the item can be reached, and taps it.
  void Choose(EThemeType kind, int id) {
    ShowTab(kind);
    // Rows are named after the config's iconName and not after the id: background 4 is the row
    // bg_6.
    const std::string name = "ThemeLayer/" + ThemeCfg::GetThemeCommonCfgByTypeAndId(kind, id)->iconName;
    const Node& row = *FindNodes(name).at(0);
    // A row within 330 units of the middle counts as reachable. The limit of 20 ends the loop if
    // the list can't bring the row there.
    for (int drags = 0; drags < 20 && std::abs(row.CanvasPosition().x) > 330; ++drags) {
      const Vec2 at = row.CanvasPosition();
      // The drag runs from reach to -reach, so it covers the row's own distance from the middle,
      // up to 600 units. With a list that follows the finger, a row at 900 is dragged by 600 to
      // 300, which ends the loop.
      const float reach = std::clamp(at.x / 2, -300.0f, 300.0f);
      Drag(Vec2{reach, at.y}, Vec2{-reach, at.y});
      // Without this the list could glide on after the drag, and the next position would be read
      // from a moving row.
      row.GetInParents<ScrollView>()->StopMovement();
      Wait(0.5);
    }
    Tap(name);
  }
};

TEST_F(ThemeScreen, BuyingTakesThePriceOnceAndAppliesTheItemWhenThePadlockHasOpened) {
  OpenWithGold(1050);
  Choose(GameBG, 4);
  EXPECT_EQ(TextOf(kBuy), "1000");
  // Choosing an item that isn't owned only offers it; the selection stays at item 0 until it is
  // paid for.
  EXPECT_EQ(Themes().GetSelected(GameBG), 0);
  Tap(kBuy);
  EXPECT_EQ(TextOf("ThemeLayer/m_pGoldNum"), "50");
  EXPECT_FALSE(IsShowing(kBuy));
  // The gold is gone by now, but the old background has to stay until the padlock's animation is
  // over.
  EXPECT_TRUE(TableLiesOn(0));
  Wait(1.2);
  EXPECT_TRUE(TableLiesOn(4));
  EXPECT_TRUE(IsShowing("ThemeLayer/bg_6/m_pSelectedTag"));
  EXPECT_FALSE(Themes().GetGameBgBtnCanShowRedAll());
}

TEST_F(ThemeScreen, TooLittleGoldOpensTheShopAndChangesNothing) {
  OpenWithGold(999);
  Choose(CardBG, 3);
  Tap(kBuy);
  WaitFor("ShoppingLayer");
  Back();
  WaitForGone("ShoppingLayer");
  EXPECT_EQ(Player().GetGoldNum(), 999);
  EXPECT_EQ(Themes().GetSelected(CardBG), 0);
  // The offer has to outlast the visit to the shop, so that the player can buy after getting gold.
  EXPECT_TRUE(IsShowing(kBuy));
}

TEST_F(ThemeScreen, WhatWasPaidForIsAppliedThoughThePadlockIsCutShort) {
  OpenWithGold(9000);
  // Another tab, another row and the back key. The tap on bg_11 must not keep the paid background
  // off the table. The back key comes last, as no Choose has to follow it.
  const std::pair<int, Action> kInterruptions[] = {
      {4, [this] { ShowTab(CardFG); }}, {5, [this] { Tap("ThemeLayer/bg_11"); }}, {6, [this] { Back(); }}};
  for (const auto& [background, interrupt] : kInterruptions) {
    Choose(GameBG, background);
    Tap(kBuy);
    interrupt();
    // Longer than the 1.2 seconds in which an undisturbed purchase is applied.
    Wait(1.5);
    EXPECT_TRUE(TableLiesOn(background)) << background;
  }
  EXPECT_EQ(Player().GetGoldNum(), 9000 - 1000 - 1000 - 1200);
}

// Items that are earned show a tip and no price, and items that are sold show the reverse. No gold
// is needed, since nothing is bought.
TEST_F(ThemeScreen, TheOfferFollowsTheChosenItemAcrossTabs) {
  OpenWithGold(0);
  Choose(GameBG, 13);
  EXPECT_EQ(TextOf(kTip), "Complete Daily Bonus to get");
  Choose(GameBG, 2001);
  EXPECT_EQ(TextOf(kTip), "Complete the Mission to get");
  EXPECT_FALSE(IsShowing(kBuy));
  Choose(CardFG, 3);
  EXPECT_FALSE(IsShowing(kTip));
  EXPECT_EQ(TextOf(kBuy), "1500");
  // Nothing is chosen on this tab, so the price of the card face from the tab before must not
  // linger.
  ShowTab(CardBG);
  EXPECT_FALSE(IsShowing(kBuy));
}

TEST_F(ThemeScreen, ANewBackgroundHasRedDotsUntilItIsChosen) {
  // Unlocking gives the item without choosing it, which is the state that the red dots announce.
  StartAtHome([] { Themes().UnlockThemeItemByTypeAndId(GameBG, 13); });
  OpenFromHome();
  EXPECT_TRUE(IsShowing("ThemeLayer/m_pGameBgRedDot"));
  Choose(GameBG, 13);
  EXPECT_FALSE(IsShowing("ThemeLayer/m_pGameBgRedDot"));
  EXPECT_FALSE(IsShowing("ThemeLayer/bg_daily_1/m_pRedDot"));
}

TEST_F(ThemeScreen, ThePreviewModeHasNoListAndEndsWithTheBackKeyToo) {
  StartAtHome();
  // Has to come before Open, since the layer is expected to come up in preview mode. OpenFromHome
  // later shows that the mode ended with the layer.
  Themes().SetPreviewBG(EThemeGameBG::ThemeGameBg_1012);
  Open(ELayerName::ThemeLayer);
  EXPECT_TRUE(IsShowing(kTip));
  EXPECT_FALSE(IsShowing("ThemeLayer/Drawer"));
  Back();
  WaitForGone("ThemeLayer");
  OpenFromHome();
  EXPECT_TRUE(IsShowing("ThemeLayer/Drawer"));
  EXPECT_TRUE(TableLiesOn(0));
}

TEST_F(ThemeScreen, ThePreviewModeSellsTheBackgroundThatItShows) {
  StartAtHome([] { Player().AddGold(1500); });
  Themes().SetPreviewBG(EThemeGameBG::ThemeGameBG_1003);
  Open(ELayerName::ThemeLayer);
  EXPECT_EQ(TextOf(kBuy), "1000");
  Tap(kBuy);
  EXPECT_EQ(Player().GetGoldNum(), 500);
  EXPECT_FALSE(IsShowing(kBuy));
  Wait(0.5);
  EXPECT_TRUE(TableLiesOn(5));
}

TEST_F(ThemeScreen, ChangesDuringAHandShowAtOnceAndSurviveARestart) {
  // Fetches the card and the background anew at each call, because it runs again after the
  // restart, on a newly built table.
  const auto expect_new_looks = [] {
    const CardSprite& card = *CurrentTable().GetCardSprite(1);
    EXPECT_TRUE(Shows(*card.m_pCardFaceImage, "SpriteAtlas/CardSuit_1/cardFace1"));
    EXPECT_TRUE(Shows(*card.m_pCardBgImage, "SpriteAtlas/CardSuitBg/cardback_2"));
    EXPECT_TRUE(TableLiesOn(2));
  };
  StartAtTable();
  Tap("GameLayer/m_pTheme");
  WaitFor("ThemeLayer");
  Choose(GameBG, 2);
  Choose(CardFG, 1);
  Choose(CardBG, 2);
  Choose(CardClickEffect, 2);
  Close();
  // No wait before this: the cards already dealt must have changed by the time the screen is gone.
  expect_new_looks();
  Tap("pile:11");
  EXPECT_EQ(FindNodes("GameLayer/CardClickEffSpine").at(0)->Get<ClipPlayer>()->Current(), "red");

  Restart();
  WaitAtHome();
  Tap("HomeLayer/m_pStartBtn");
  WaitAtTable();
  expect_new_looks();
}

TEST_F(ThemeScreen, ASlowDeviceDealsOnThePlainTableAndHasItsFishBackAtHome) {
  const auto shows_fish = [] { return !BackgroundRoot().AllInChildren<FishSprite>().empty(); };
  const auto shows_effect = [] { return IsShowing("GameBgLayer/m_pGameBgEffectSpine"); };
  StartAtHome([] { Player().bIsLowQualityDevice = true; });
  for (const EThemeGameBG background : {EThemeGameBG::ThemeGameBG_1003, EThemeGameBG::ThemeGameBg_1012}) {
    Themes().SetThemeGameBg(background);
    // Here no tap applies the theme, so the test sends the event that tells the background to
    // change.
    EventManager::Dispatch(VHEventType::ThemeGameBgChanged, background);
  }
  Themes().SetThemeGameBgEff(EThemeGameBgEffect::MapEffect_Green_leaves);
  EventManager::Dispatch(VHEventType::ThemeGameBgEffChanged, EThemeGameBgEffect::MapEffect_Green_leaves);
  Wait(0.5);
  // Asserted first, because the later checks that the fish and the effect are gone would prove
  // nothing if they had never come.
  ASSERT_TRUE(TableLiesOn(14) && shows_fish() && shows_effect());

  Tap("HomeLayer/m_pStartBtn");
  WaitAtTable();
  // The chosen background 14 gives way to the plain one only at the table; the choice itself is
  // kept, as the return home shows.
  EXPECT_TRUE(TableLiesOn(0));
  EXPECT_FALSE(shows_fish() || shows_effect());
  EXPECT_TRUE(IsShowing("GameBgLayer/Button"));

  Tap("GameLayer/m_pMenu");
  WaitFor("MenuItemLayer");
  Tap("MenuItemLayer/m_pBtn_BackHome");
  WaitAtHome();
  Wait(0.5);
  EXPECT_TRUE(TableLiesOn(14) && shows_fish() && shows_effect());
}

TEST_F(ThemeScreen, ChoosingEveryItemLeavesNothingBehind) {
  options.config["sandbox.ads"] = std::string("off");  // the banner comes and changes in its own time
  OpenWithGold(0);
  // One opening and closing before the first count, so that anything the screen loads once and
  // keeps isn't taken for a leak.
  Close();
  const LiveCounts before = CountLive();
  OpenFromHome();
  for (const EThemeType kind : {GameBG, CardFG, CardBG, GameBGEffect, CardClickEffect}) {
    // Every item must be owned, or Choose would only offer it and GetSelected would not follow.
    for (const int id : ThemeCfg::IdsOf(kind)) Themes().UnlockThemeItemByTypeAndId(kind, id);
  }
  ShowTab(CardBG);
  for (const EThemeType kind : {GameBG, CardFG, CardBG, GameBGEffect, CardClickEffect}) {
    for (const int id : ThemeCfg::IdsOf(kind)) {
      Choose(kind, id);
      EXPECT_EQ(Themes().GetSelected(kind), id);
    }
    // Back to item 0, so that both counts are taken with the same themes in use.
    Choose(kind, 0);
  }
  Close();
  const LiveCounts after = CountLive();
  EXPECT_EQ(after.assets, before.assets);
  EXPECT_EQ(after.nodes, before.nodes);
  EXPECT_EQ(after.listeners, before.listeners);
}

}  // namespace
