/*
 * Shows small dialogs, mostly over a bare stage. Those that need nothing but a layer name go
 * through Stage::Open; the confirmation, the tip and the earn-more dialog take words or an amount
 * and are raised by direct calls.
 */
#include "engine/assets/template.h"
#include "engine/scene/node.h"
#include "frame/layers/layer_management.h"
#include "frame/layers/scene_roots.h"
#include "frame/text/game_text.h"
#include "gallery/stage.h"
#include "home/dialogs/earn_more_layers.h"

GALLERY_SCENE(dialog_quit) {
  stage.StartBare();
  stage.Open(ELayerName::QuitGameLayer);
}

GALLERY_SCENE(dialog_reset) {
  stage.StartBare();
  stage.Open(ELayerName::WarningLayer);
}

GALLERY_SCENE(dialog_confirm) {
  stage.StartBare();
  LayerManagement& layers = LayerManagement::Instance();
  layers.ShowMessageWithOKAndCancel(txt::kSureToDeleteAccount, txt::kDeleteAccount, txt::kDelete,
                                    txt::kDeleteCancel, layers, nullptr);
  stage.Wait(1);
}

GALLERY_SCENE(dialog_rating) {
  stage.StartBare();
  stage.Open(ELayerName::EvaluateLayer);
  stage.Wait(0.6);
  stage.Snap();
  // Ends on one star, so that is the rating which stands when the commit button is tapped.
  for (const std::string stars : {"5", "1"}) {
    stage.Tap("EvaluateLayer/Star" + stars);
    stage.Wait(0.5);
    stage.Snap(stars);
  }
  stage.Tap("EvaluateLayer/m_pBtn_Commit");
  stage.Wait(0.7);
  stage.Snap("thanks");
}

GALLERY_SCENE(dialog_tip) {
  stage.StartAtHome();
  LayerManagement::Instance().ShowTips(GameText::Get(txt::kCheckNetwork));
  stage.Wait(0.5);
}

GALLERY_SCENE(dialog_earn_more) {
  stage.StartBare();
  // Built from its prefab by hand, because the amount has to go in through Init before InitLayer
  // runs. The result of Get is dereferenced unchecked, so the prefab must hold an
  // EarnMoreGoldLayer.
  auto& layer = *Instantiate("Prefabs/Layer/EarnMoreGoldLayer", CommonUIRoot())->Get<EarnMoreGoldLayer>();
  layer.Init(100);
  layer.InitLayer(ELayerName::None);
  stage.Wait(1);
}
