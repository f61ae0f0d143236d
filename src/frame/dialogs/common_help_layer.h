#pragma once

#include "engine/motion/tween.h"
#include "frame/layers/vh_layer.h"

// A help page whose elements pop in one after another. kit::HelpPage lays one out.
class CommonHelpLayer : public VHLayer {
 public:
  explicit CommonHelpLayer(std::string_view sequence_id = "CommonHelpShow") : sequence_id_(sequence_id) {}

  void OnClickOKBtn() { LayerDismiss(); }

  Ref<Button> m_pOKBtn;
  std::vector<Ref<Node>> m_pAllShowAnimTrans;
  Ease m_pCurve = Ease::OutBack;

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHideLayer() override { sequence_.Kill(); }

 private:
  std::string sequence_id_;
  Tween sequence_;
};
