#include "events/travel/activity_vayren_manager.h"
#include "frame/player/user_data.h"
#include "frame/vh_const_data.h"
#include "gallery/stage.h"
#include "home/themes/theme_layer_manager.h"

namespace {

// A player whose series is due, and who has won the first backgrounds on offer already.
void PrepareSeries(int backgrounds_owned) {
  constexpr int kOffered[] = {2005, 2001, 2002, 2003};
  UserData::Instance().m_pSolitaireMainData->m_nWinCard1Num = VHConstData::ActivityVayrenOpenLevel;
  for (int index = 0; index < backgrounds_owned; ++index) {
    ThemeLayerManager::Inst().UnlockThemeItemByTypeAndId(EThemeType::GameBG, kOffered[index]);
  }
}

void Announce(Stage& stage, int backgrounds_owned) {
  stage.StartBare();
  PrepareSeries(backgrounds_owned);
  stage.Open(ELayerName::ActivityNewVayrenLayer);
}

void OpenMap(Stage& stage, int backgrounds_owned, int level_index) {
  stage.StartBare();
  PrepareSeries(backgrounds_owned);
  ActivityVayrenManager::Inst().SetFirstShowed();
  ActivityVayrenManager::Inst().GMSetLevelIndex(level_index);
  stage.Open(ELayerName::ActivityVayrenMainLayer);
}

}  // namespace

GALLERY_SCENE(travel_announcement) { Announce(stage, 0); }
GALLERY_SCENE(travel_announcement_gold) { Announce(stage, 4); }
GALLERY_SCENE(travel_map_start) { OpenMap(stage, 0, 2); }
GALLERY_SCENE(travel_map_middle) { OpenMap(stage, 2, 22); }
GALLERY_SCENE(travel_map_end) { OpenMap(stage, 1, 81); }
GALLERY_SCENE(travel_map_last_locked) {
  OpenMap(stage, 3, 80);
  stage.Drag(Vec2(-200, 300), Vec2(-200, -200));
  stage.Wait(1);
}
GALLERY_SCENE(travel_map_completed) { OpenMap(stage, 4, TravelLevelCfg::kLevelCount); }

// The last level was won: the map pays its background, and then shows every station won.
GALLERY_SCENE(travel_map_won) {
  stage.StartBare();
  PrepareSeries(0);
  ActivityVayrenManager& travel = ActivityVayrenManager::Inst();
  travel.SetFirstShowed();
  travel.GMSetLevelIndex(TravelLevelCfg::kLevelCount - 1);
  travel.CompleteLevel();
  stage.Open(ELayerName::ActivityVayrenMainLayer);
  stage.Wait(1);
  stage.Snap("paying");
  stage.Tap("CommonRewardLayer/m_pGetBtn");
  stage.Wait(4);
  stage.Snap("completed");
}

// No list that the game builds offers this background, but a saved one may.
GALLERY_SCENE(travel_map_haunted) {
  stage.StartBare();
  ActivityVayrenManager& travel = ActivityVayrenManager::Inst();
  travel.pActivityData->m_pAllRewardIds = {2004, 2005};
  travel.pActivityData->m_bIsAddSpecialFestivalCfg = true;
  travel.SetFirstShowed();
  travel.GMSetLevelIndex(7);
  travel.CompleteLevel();
  stage.Open(ELayerName::ActivityVayrenMainLayer);
  stage.Wait(0.65);
  stage.Snap("won");
  stage.Wait(0.85);
  stage.Snap("unlocking");
}

GALLERY_SCENE(travel_home_icon) {
  stage.StartAtHome([] { ActivityVayrenManager::Inst().SetFirstShowed(); });
}

// A reward level was won: the map pays it before the station opens.
GALLERY_SCENE(travel_map_paying) {
  stage.StartBare();
  ActivityVayrenManager& travel = ActivityVayrenManager::Inst();
  travel.SetFirstShowed();
  travel.GMSetLevelIndex(9);
  travel.CompleteLevel();
  stage.Open(ELayerName::ActivityVayrenMainLayer);
  stage.Wait(1.5);
}
