/*
 * Photographs play at the table: a hint, a collected card, the wand, a long column and a win.
 * Scenes either play the dealt hand or replace it with LayTable, and wait between input and
 * picture because the moves are animated.
 */
#include "drive/table.h"

#include "frame/events/event_manager.h"
#include "frame/player/user_data.h"
#include "gallery/stage.h"
#include "home/themes/theme_layer_manager.h"

GALLERY_SCENE(table) {
  stage.StartAtTable();
  stage.Snap("dealt");
  stage.Tap("GameLayer/m_pHint");
  stage.Wait(0.85);
  stage.Snap("hint");
  stage.Tap("card:2_1");
  stage.Wait(0.55);
  stage.Snap("collect");
  stage.WaitAtTable();
  stage.Tap("GameLayer/m_pBtn_MagicStick");
  stage.Wait(0.85);
  stage.Snap("wand");
}

GALLERY_SCENE(table_longest_column) {
  stage.StartAtTable([] {
    UserData::Instance().SetLeftHanded(true);
    UserData::Instance().SetIQState(true);
    ThemeLayerManager::Inst().SetThemeGameBg(EThemeGameBG::ThemeGameBG_1004);
  });
  // The callback stored this background during the start; the event announces it to the table that
  // now stands.
  EventManager::Dispatch(VHEventType::ThemeGameBgChanged, EThemeGameBG::ThemeGameBG_1004);
  LayTable(LongestColumn());
  stage.Wait(0.5);
}

GALLERY_SCENE(table_win) {
  stage.StartAtTable([] { UserData::Instance().SetQuickCollection(false); });
  LayTable(NearlyWon(6));
  stage.Tap("card:1_13");
  stage.Wait(0.5);
  stage.Snap("offer");
  stage.Tap("GameLayer/m_pAutoWin");
  stage.WaitAtTable();
  stage.Wait(1.1);
  stage.Snap("tip");
  stage.Wait(3);
  stage.Snap("celebration");
}
