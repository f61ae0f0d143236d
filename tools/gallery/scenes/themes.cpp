/*
 * Photographs the themes: the screen that offers them, and backgrounds, card faces, card backs and
 * effects in use. Some scenes dispatch the change events directly, which needs no unlocking or
 * tapping, while others go through ChooseOnTable and unlock the items first. The lists come from
 * ThemeCfg, so an item added there gets its picture without a change here.
 */
#include "drive/table.h"
#include "frame/events/event_manager.h"
#include "gallery/stage.h"
#include "home/fish/fish_maps.h"
#include "home/themes/theme_cfg.h"
#include "home/themes/theme_layer_manager.h"

namespace {

// Stores the background and then announces it, since the home screen is already up when the choice
// is made.
void StartOn(Stage& stage, int background) {
  stage.StartAtHome();
  ThemeLayerManager::Inst().SetThemeGameBg(EThemeGameBG{background});
  EventManager::Dispatch(VHEventType::ThemeGameBgChanged, EThemeGameBG{background});
}

}  // namespace

GALLERY_SCENE(theme_screen) {
  StartOn(stage, 1);
  ThemeLayerManager::Inst().UnlockThemeItemByTypeAndId(EThemeType::GameBG, 13);
  stage.Open(ELayerName::ThemeLayer);
  stage.Wait(7);
  stage.Snap("backgrounds");
  // Pairs a tab with an item on it, both by node name. The tab also names the picture, so the
  // first one is "theme_screen_CardFgTab".
  const std::pair<std::string, std::string> kChoices[] = {{"CardFgTab", "CardFace_3"},
                                                          {"CardBgTab", "cardback_2"},
                                                          {"GameBgEffectTab", "bgEff_sakura"},
                                                          {"CardClickEffectTab", "cardEff_candies"}};
  for (const auto& [tab, item] : kChoices) {
    stage.Tap("ThemeLayer/" + tab);
    stage.Tap("ThemeLayer/" + item);
    stage.Wait(0.75);
    stage.Snap(tab);
  }
  stage.Tap(Vec2{-300, 200});
  stage.Wait(0.5);
  stage.Snap("closed_list");
}

GALLERY_SCENE(theme_preview) {
  stage.StartAtHome();
  for (const int background : {14, 2004, 2005}) {
    ThemeLayerManager::Inst().SetPreviewBG(EThemeGameBG{background});
    stage.Open(ELayerName::ThemeLayer);
    stage.Wait(6);
    stage.Snap(std::to_string(background));
    stage.Back();
    stage.Wait(0.5);
  }
}

GALLERY_SCENE(aquarium) {
  StartOn(stage, 1);
  stage.Wait(6.5);
}

GALLERY_SCENE(table_on) {
  stage.StartAtTable();
  const std::vector<int> effects = ThemeCfg::IdsOf(EThemeType::GameBGEffect);
  size_t count = 0;
  for (const int background : ThemeCfg::IdsOf(EThemeType::GameBG)) {
    EventManager::Dispatch(VHEventType::ThemeGameBgChanged, EThemeGameBG{background});
    // Cycles through the effects as the backgrounds advance: with three effects, the fourth
    // background gets the first again. The list of effects must not be empty, as its size is the
    // divisor.
    EventManager::Dispatch(VHEventType::ThemeGameBgEffChanged,
                           EThemeGameBgEffect{effects[count++ % effects.size()]});
    // Backgrounds with fish get eight seconds before the picture, the others only a tenth.
    stage.Wait(HasFish(EThemeGameBG{background}) ? 8 : 0.1);
    stage.Snap(std::to_string(background));
  }
}

namespace {

// Chooses an item on the theme screen, opened over the table, as a player would.
void ChooseOnTable(Stage& stage, const std::string& tab, const std::string& item) {
  stage.Tap("GameLayer/m_pTheme");
  stage.Wait(0.5);
  stage.Tap("ThemeLayer/" + tab);
  stage.Tap("ThemeLayer/" + item);
  stage.Wait(0.5);
  stage.Tap("ThemeLayer/m_pCloseBtn");
  stage.Wait(0.5);
}

// Six court cards whole, and a run of the other suits' thirteen ranks.
Piles CourtsAndARun() {
  // Columns 0 to 5 hold one card each and column 6 the run; 7 to 12 stay empty. The 19 cards are
  // all different, which an edit should preserve.
  Piles table(13);
  const char* courts[] = {"1_13", "2_13", "3_12", "4_12", "1_11", "2_11"};
  for (int column = 0; column < 6; ++column) table[column] = {courts[column]};
  table[6] = {"3_13", "2_12", "3_11", "4_10", "1_9", "2_8", "3_7", "4_6", "1_5", "2_4", "3_3", "4_2", "1_1"};
  return table;
}

// Called from the start's callback, before ChooseOnTable taps any of these items.
void UnlockEvery(EThemeType kind) {
  for (const int id : ThemeCfg::IdsOf(kind)) ThemeLayerManager::Inst().UnlockThemeItemByTypeAndId(kind, id);
}

}  // namespace

GALLERY_SCENE(theme_cards) {
  stage.StartAtTable([] {
    UnlockEvery(EThemeType::CardFG);
    UnlockEvery(EThemeType::CardBG);
  });
  for (const int face : ThemeCfg::IdsOf(EThemeType::CardFG)) {
    ChooseOnTable(stage, "CardFgTab", "CardFace_" + std::to_string(face));
    // Lays the same cards after every choice, so that the pictures differ in the face alone.
    LayTable(CourtsAndARun());
    stage.Wait(0.3);
    stage.Snap("face_" + std::to_string(face));
  }
  // One layout serves all the backs; the face chosen last in the loop above stays on.
  LayTable(LongestColumn());
  for (const int back : ThemeCfg::IdsOf(EThemeType::CardBG)) {
    ChooseOnTable(stage, "CardBgTab", "cardback_" + std::to_string(back));
    stage.Snap("back_" + std::to_string(back));
  }
}

// Each effect over the plain felt, once it has filled the screen.
GALLERY_SCENE(theme_effects) {
  stage.StartAtTable();
  for (const int effect : ThemeCfg::IdsOf(EThemeType::GameBGEffect)) {
    EventManager::Dispatch(VHEventType::ThemeGameBgEffChanged, EThemeGameBgEffect{effect});
    stage.Wait(6);
    stage.Snap(ThemeCfg::GetThemeGameBgEffCfgOfId(EThemeGameBgEffect{effect}).resName);
  }
}

// Each click effect a moment after a tap on a card that cannot move.
GALLERY_SCENE(theme_clicks) {
  stage.StartAtTable([] { UnlockEvery(EThemeType::CardClickEffect); });
  for (const int effect : ThemeCfg::IdsOf(EThemeType::CardClickEffect)) {
    if (effect == 0) continue;
    // The resource name serves twice: behind "cardEff_" it finds the item to tap, and alone it
    // names the picture.
    const std::string name = ThemeCfg::GetThemeCardClickEffCfgOfId(EThemeCardClickEffect{effect}).resName;
    ChooseOnTable(stage, "CardClickEffectTab", "cardEff_" + name);
    stage.Tap("card:3_10");
    stage.Wait(0.2);
    stage.Snap(name);
    stage.Wait(1);
  }
}
