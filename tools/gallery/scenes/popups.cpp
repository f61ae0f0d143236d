/*
 * Shows the popups around a hand: the win screen, the wand offer, the menu, the pause and the
 * rules. A bare stage serves where the popup is enough, and a table where the hand should lie
 * behind it. Any state a popup reads is set before it opens.
 */
#include "engine/assets/template.h"
#include "engine/scene/node.h"
#include "events/wheel/activity_turntable_manager.h"
#include "frame/layers/scene_roots.h"
#include "frame/player/user_data.h"
#include "gallery/stage.h"
#include "game/rules/game_data.h"
#include "game/screens/game_over_layer.h"

namespace {

// Builds the win screen from its prefab, since Init needs a hand and its result, which Stage::Open
// has no way to pass. The hand is made up here, so no game has to be played.
void ShowWin(Stage& stage, bool is_best_today) {
  const auto hand = std::make_shared<GameData>();
  hand->m_nScoreNum = 4835;
  hand->m_nMoveNum = 112;
  hand->m_dTimeNum = 207;
  Instantiate("Prefabs/Layer/GameOverLayer", CommonUIRoot())
      ->Get<GameOverLayer>()
      ->Init(hand, {.gold = 40, .is_best_today = is_best_today});
  stage.Wait(1.2);
}

}  // namespace

GALLERY_SCENE(popup_first_win) {
  stage.StartBare();
  ShowWin(stage, /*is_best_today=*/true);
  stage.Snap("opening");
  // With the 1.2 seconds inside ShowWin, this picture comes 3.9 seconds after the screen was made.
  stage.Wait(2.7);
  stage.Snap();
  stage.Tap("GameOverLayer/m_pBtnAd");
  stage.Wait(0.35);
  stage.Snap("doubled");
}

GALLERY_SCENE(popup_win) {
  stage.StartBare();
  // Both flags must be in place before ShowWin builds the screen.
  ActivityTurntableManager::Inst().m_bIsShowGetProp = true;
  UserData::Instance().m_pSolitaireMainData->m_bDidShowGameOverDoubleGuide = true;
  ShowWin(stage, /*is_best_today=*/false);
  stage.Wait(4);
}

GALLERY_SCENE(popup_wand) {
  stage.StartBare();
  stage.Open(ELayerName::NoMovesLayer);
  stage.Wait(0.4);
}

GALLERY_SCENE(popup_wand_for_sale) {
  stage.StartAtTable();
  // A negative amount takes wands away, which leads the layer to offer them for sale; the gold is
  // there to pay with.
  UserData::Instance().AddMagicNum(-3);
  UserData::Instance().AddGold(1400);
  stage.Open(ELayerName::NoMovesLayer);
}

GALLERY_SCENE(popup_menu) {
  stage.StartAtTable();
  stage.Open(ELayerName::MenuItemLayer);
}

GALLERY_SCENE(popup_menu_of_challenge) {
  stage.StartBare();
  // Chosen before the menu opens, so that it comes up in its challenge form.
  UserData::Instance().SetDrawType(EDrawType::ChallengeCfg);
  stage.Open(ELayerName::MenuItemLayer);
}

GALLERY_SCENE(popup_pause) {
  stage.StartBare();
  stage.Open(ELayerName::PauseLayer);
}

GALLERY_SCENE(popup_rules) {
  stage.StartBare();
  stage.Open(ELayerName::HowToPlayLayer);
  for (const std::string page : {"1", "2", "3", "4"}) {
    // Page 1 is showing already, so the arrow is tapped three times for four pictures. Later pages
    // wait a full second to let the turn finish.
    if (page != "1") stage.Tap("HowToPlayLayer/m_pBtnArrowRight");
    stage.Wait(page == "1" ? 0.5 : 1);
    stage.Snap(page);
  }
}
