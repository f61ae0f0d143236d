/*
 * Checks the theme catalogue and the player's own theme record: the order of the list, the answers
 * for unknown ids, buying, the red dots on new backgrounds, and the card atlases held for a hand.
 * The catalogue tests need no player. The others use the player fixture to hear events, reload the
 * record and step through loading.
 */
#include <gmock/gmock.h>

#include "frame/player/player_fixture.h"
#include "home/themes/theme_cfg.h"

namespace {

using enum EThemeType;
using enum EThemeGameBG;
using testing::ElementsAre;
using testing::IsEmpty;
using ThemeStateTest = PlayerTest;

TEST(ThemeCfgTest, ListsBackgroundsFreeThenBoughtThenWon) {
  std::vector<int> ids;
  for (const auto& config : ThemeCfg::GetAllThemeGameBgConfigListBySort())
    ids.push_back(static_cast<int>(config.eType));
  EXPECT_THAT(ids, ElementsAre(0, 1, 2, 3, 7, 13, 14, 15, 18, 4, 5, 6, 8, 9, 10, 11, 12, 17, 19, 20, 21, 2001,
                               2002, 2003, 2004, 2005));
}

TEST(ThemeCfgTest, AnUnknownIdGivesAFreeItemAndAnUnknownKindNothing) {
  // The sorted list above has no 16, so this id falls back to a free background with sort index 0.
  const ThemeGameBgConfig background = ThemeCfg::GetThemeGameBGCfgOfId(EThemeGameBG{16});
  EXPECT_EQ(background.GetResPath(), "Theme/GameBg/SimpleBGLayer1");
  EXPECT_EQ(background.sortIndex, 0);
  for (const EThemeType type : {GameBG, CardFG, CardBG, GameBGEffect, CardClickEffect}) {
    // The result is dereferenced without a check, so each known kind must give an item even for
    // -7. The unknown kind below gives null.
    EXPECT_EQ(ThemeCfg::GetThemeCommonCfgByTypeAndId(type, -7)->price, 0);
  }
  EXPECT_FALSE(ThemeCfg::GetThemeCommonCfgByTypeAndId(EThemeType{5}, 0));
}

TEST_F(ThemeStateTest, BuyingTakesTheWholePriceOrChangesNothing) {
  Listen({VHEventType::RefreshHomeLayer, VHEventType::ThemeGameBgRedRefresh});
  Themes().SetThemeGameBg(ThemeGameBG_2);
  // One short of the price: a single coin more allows the sale and leaves exactly 0.
  Player().AddGold(1399);
  EXPECT_FALSE(Themes().BuyThemeItemByTypeAndId(GameBG, 21));
  EXPECT_FALSE(Themes().CheckThemeItemIsUnlockedByTypeAndId(GameBG, 21));
  EXPECT_THAT(Heard(), IsEmpty());

  Player().AddGold(1);
  EXPECT_TRUE(Themes().BuyThemeItemByTypeAndId(GameBG, 21));
  EXPECT_EQ(Player().GetGoldNum(), 0);
  EXPECT_TRUE(Themes().CheckThemeItemIsUnlockedByTypeAndId(GameBG, 21));
  EXPECT_THAT(Heard(), ElementsAre("RefreshHomeLayer", "ThemeGameBgRedRefresh"));
  EXPECT_EQ(Themes().GetThemeGameBg(), ThemeGameBg_1021);
  // The purchase has already put this background in use. Choosing it again must not overwrite the
  // previous one, which is still ThemeGameBG_2.
  Themes().SetThemeGameBg(ThemeGameBg_1021);
  EXPECT_EQ(Themes().GetThemePreGameBg(), ThemeGameBG_2);
}

TEST_F(ThemeStateTest, ANewBackgroundKeepsItsRedDotUntilItIsTapped) {
  Listen({VHEventType::ThemeGameBgRedRefresh});
  // A card back with id 4 must not mark the background with id 4 as new.
  Themes().UnlockThemeItemByTypeAndId(CardBG, 4);
  Themes().ClickGameBgItem(ThemeGameBG_1001);
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_FALSE(Themes().GetGameBgBtnCanShowRedAll());

  for (const int id : {4, 5}) Themes().UnlockThemeItemByTypeAndId(GameBG, id);
  Themes().ClickGameBgItem(ThemeGameBG_1001);
  // Unlocking 4 again must not bring back the dot its tap removed. After the reload only 5 has
  // one, until ThemeGameBG_1003 is tapped.
  Themes().UnlockThemeItemByTypeAndId(GameBG, 4);
  Player().SaveData();
  Reload();
  EXPECT_FALSE(Themes().GetGameBgCanShowRed(ThemeGameBG_1001));
  EXPECT_TRUE(Themes().GetGameBgBtnCanShowRedAll());
  Themes().ClickGameBgItem(ThemeGameBG_1003);
  EXPECT_FALSE(Themes().GetGameBgBtnCanShowRedAll());
}

TEST_F(ThemeStateTest, NothingIsSoldBeforeTheRecordIsLoaded) {
  Restart();
  Player().AddGold(5000);
  EXPECT_FALSE(Themes().BuyThemeItemByTypeAndId(CardFG, 2));
  EXPECT_EQ(Player().GetGoldNum(), 5000);
  EXPECT_EQ(Themes().GetThemeGameBgEff(), EThemeGameBgEffect::MapEffect_bird);
}

TEST_F(ThemeStateTest, HoldsTheChosenCardAtlasesForOneHand) {
  const int assets_before = LiveAssetCount();
  int starts = 0;
  Themes().SetThemeCardFg(EThemeCardFG::ThemeCardFG_3);
  Themes().InitGameSpriteAtlas(Themes(), [&] { ++starts; });
  // Loading ends in a later step, never inside the call, so the callback has not run yet.
  EXPECT_EQ(starts, 0);
  Step(2);
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(ThemeLayerManager::LoadSprite(Themes().m_pCardSuitFgHandle.Result(), "cardFace3"));

  // Asks again while the atlases are held. The single LeaveGame must still release everything, so
  // the asset count returns to where it began.
  Themes().InitGameSpriteAtlas(Themes(), nullptr);
  Step(2);
  Themes().LeaveGame();
  EXPECT_EQ(LiveAssetCount(), assets_before);
}

}  // namespace
