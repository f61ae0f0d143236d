#pragma once

#include "engine/core/geometry.h"
#include "frame/layers/vh_layer.h"

class ClipPlayer;

// Presents a newly reached level. At its close, the board flies the picture to its strip of levels.
class MergeNewItemLayer : public VHLayer {
 public:
  void Init(int mergeId, int mergeLv);
  void Close();  // also on the back key

  // Takes over the picture, the burst and what fades, which it may move under itself.
  std::function<void(MergeNewItemLayer& closing)> m_pFlyItemDelegate;

  Ref<Button> m_pBtn_Close;
  Ref<Node> m_pShadow, m_NodeCanvasGroup, m_pItemNode;
  Ref<Image> m_pImageIcon;
  Ref<ClipPlayer> m_pAnimation_Boom, m_pAnimation_Cd;

 private:
  void OnShow() override;

  int m_nMergeLv = -1;
};
