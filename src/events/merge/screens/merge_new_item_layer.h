#pragma once

#include "engine/core/geometry.h"
#include "frame/layers/vh_layer.h"

class ClipPlayer;

// Presents a newly reached level, and then flies its picture to the board's strip of levels.
class MergeNewItemLayer : public VHLayer {
 public:
  void Init(int mergeId, int mergeLv);
  void Close();
  bool IsLeaving() const { return m_bShowFly; }  // its picture flies, and the board is in play again

  // Asked once, however the screen closes: where in the world this level's picture belongs.
  std::function<Vec2(int mergeLv)> m_pGetNewItemPosDelegate;

  Ref<Button> m_pBtn_Close;
  Ref<Node> m_pShadow, m_NodeCanvasGroup, m_pItemNode;
  Ref<Image> m_pImageIcon;
  Ref<ClipPlayer> m_pAnimation_Boom, m_pAnimation_Cd;

 private:
  void OnShow() override;
  void OnHideLayer() override;
  Vec2 AskForTarget();

  int m_nMergeLv = -1;
  bool m_bShowFly = false;
};
