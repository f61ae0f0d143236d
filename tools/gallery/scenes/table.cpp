#include "drive/table.h"

#include "frame/events/event_manager.h"
#include "frame/player/user_data.h"
#include "gallery/stage.h"
#include "home/themes/theme_layer_manager.h"

namespace {

const Piles kLongestColumn = {{"1_13", "2_12"},
                              {"#1_3", "4_5"},
                              {},
                              {"#1_5", "#1_6", "4_9", "1_8", "4_7"},
                              {"#1_9", "1_11", "4_10"},
                              {"#1_10", "#1_12", "4_2"},
                              {"#2_3", "#2_5", "#2_7", "#2_9", "#2_11", "#2_13", "3_13", "4_12", "3_11",
                               "2_10", "3_9", "2_8", "3_7", "2_6", "3_5", "2_4", "3_3", "2_2", "3_1"},
                              {"1_1", "1_2"},
                              {"2_1"},
                              {},
                              {},
                              {},
                              {"3_10", "4_11", "3_12"}};

}  // namespace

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
  EventManager::Dispatch(VHEventType::ThemeGameBgChanged, EThemeGameBG::ThemeGameBG_1004);
  LayTable(kLongestColumn);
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
