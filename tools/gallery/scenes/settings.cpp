/*
 * Registers pictures of the settings, language, statistics and developer screens, each opened
 * after StartBare has closed the others. The language, statistics and developer scenes never call
 * Snap, so Stage::Play takes their single picture when they return.
 */
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "gallery/stage.h"

GALLERY_SCENE(settings) {
  stage.StartBare();
  stage.Open(ELayerName::SetLayer);
  stage.Snap();
  stage.Drag("0,-450", "0,450");
  stage.Wait(1.5);
  stage.Snap("end");
}

GALLERY_SCENE(settings_signed_in) {
  stage.StartBare();
  stage.SignIn();
  // Clears the screens once more after signing in, so that the settings open alone here too.
  LayerManagement::Instance().RemoveAllCommonLayer();
  stage.Open(ELayerName::SetLayer);
  stage.Drag("0,-450", "0,450");
  stage.Wait(3);
}

GALLERY_SCENE(settings_language) {
  stage.StartBare();
  stage.Open(ELayerName::LanguageLayer);
}

GALLERY_SCENE(settings_statistics) {
  stage.StartBare();
  UserData& player = UserData::Instance();
  player.GetStatisticsData(false, false).AddAllGames(3);
  player.SetStatisticsData(false, 4200, 184, 104, false);
  player.SetStatisticsData(false, 3900, 251, 127, false);
  stage.Open(ELayerName::StatisticsLayer);
  stage.Wait(0.3);
}

GALLERY_SCENE(settings_developer) {
  stage.StartBare();
  stage.Open(ELayerName::TestLayer);
  stage.Tap("TestLayer/m_pGoldNum");
  stage.Type("500");
}
