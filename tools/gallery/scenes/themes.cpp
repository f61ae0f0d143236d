#include "frame/events/event_manager.h"
#include "gallery/stage.h"
#include "home/fish/fish_maps.h"
#include "home/themes/theme_cfg.h"
#include "home/themes/theme_layer_manager.h"

namespace {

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
    EventManager::Dispatch(VHEventType::ThemeGameBgEffChanged,
                           EThemeGameBgEffect{effects[count++ % effects.size()]});
    stage.Wait(HasFish(EThemeGameBG{background}) ? 8 : 0.1);
    stage.Snap(std::to_string(background));
  }
}
