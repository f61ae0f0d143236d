/*
 * Shows the logo and two states of the home screen. State goes in during the start, and events
 * tell the screen about later changes.
 */
#include "frame/events/event_manager.h"
#include "frame/player/user_data.h"
#include "gallery/stage.h"
#include "home/themes/theme_layer_manager.h"

GALLERY_SCENE(logo) {
  // Names the base class's Start to get past Stage's own.
  stage.Driver::Start(stage.options);
  stage.Wait(0.9);
}

GALLERY_SCENE(home) {
  stage.StartAtHome([] { UserData::Instance().m_pSolitaireMainData->m_bDidShowFirstGuide = false; });
  stage.Wait(0.6);
}

GALLERY_SCENE(home_gold) {
  stage.StartAtHome([] { ThemeLayerManager::Inst().SetThemeGameBg(EThemeGameBG::ThemeGameBG_1004); });
  EventManager::Dispatch(VHEventType::ThemeGameBgChanged, EThemeGameBG::ThemeGameBG_1004);
  stage.Tap("HomeLayer/m_pDrawMode3Toggle");
  // Recorded before the event, which makes the home screen show it.
  UserData::Instance().AddGoldChangeNum(240);
  EventManager::Dispatch(VHEventType::ShowHomeLayer);
  stage.Wait(1.35);
}
