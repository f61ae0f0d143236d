/*
 * Builds the node trees of the tip toast and the confirm dialog and ties their parts to the fields
 * that the layer code works on. Registration links each builder to a prefab path.
 */
#include "engine/assets/template.h"
#include "frame/dialogs/common_warning_layer.h"
#include "frame/dialogs/templates.h"
#include "frame/dialogs/text_tips_layer.h"
#include "frame/kit/kit.h"

namespace {

void BuildTextTipsLayer(Node& root) {
  const kit::Panel toast(root);
  toast.Picture("Plate", "toast", kit::Fill());
  // Starts empty; TextTipsLayer::init fills it and then resizes the toast.
  root.Add<TextTipsLayer>().m_pText_des = toast.Label("m_pText_des", {}, kit::kLight, {0, 4, 600, 300});
}

void BuildCommonWarningLayer(Node& root) {
  auto& layer = root.Add<CommonWarningLayer>();
  // As high as it is without its message, which it grows by.
  kit::Dialog dialog(layer, {.title = txt::kWarning, .height = 400});
  dialog.Picture("Sign", "warning", kit::Top(0, -140));
  layer.m_pBgRect = dialog;
  layer.m_pTitleText = dialog.Title();
  // The margins of 220 and 160 leave the message 20 of the 400, and whatever m_pBgRect grows by
  // goes to it.
  layer.m_pContentText =
      dialog.Label("m_pContentText", {}, kit::kBody.Sized(26), kit::Fill({24, 220, 24, 160}));
  layer.m_pBtnNo = dialog.Button("m_pBtnNo", txt::kCancel, kit::kGreen);
  layer.m_pBtnYes = dialog.Button("m_pBtnYes", txt::kConfirm, kit::kRed);
  // SetData renames the buttons through these labels.
  layer.m_pCancelText = kit::LabelOf(*layer.m_pBtnNo);
  layer.m_pConfirmText = kit::LabelOf(*layer.m_pBtnYes);
  layer.m_pClose = dialog.CloseButton("m_pClose");
}

}  // namespace

void RegisterFrameDialogTemplates() {
  RegisterTemplate("Prefabs/Layer/TextTipsLayer", BuildTextTipsLayer);
  RegisterTemplate("Prefabs/Layer/CommonWarningLayer", BuildCommonWarningLayer);
}
