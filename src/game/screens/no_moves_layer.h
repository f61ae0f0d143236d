#pragma once

#include "frame/layers/vh_layer.h"

class RewardedVideoButton;
class Text;

// Offers a move of the magic wand for a wand, for gold or for a video, or else the same deal again.
// The game screen makes the move; this popup only pays for it.
class NoMovesLayer : public VHLayer {
 public:
  // Where the three large buttons may stand, from the top of the dialog.
  static constexpr float kRows[] = {-530, -648, -766};

  void MagicStickAction();
  void GoldtemAction();
  void ReplayItemAction();
  void CloseitemAction();
  void OnClickTopGoldBtn();

  Ref<Button> m_pClose, m_pMagicStick, m_pBtn_Gold, m_pBtn_Replay, m_pBtn_TextReplay, m_pTopGoldBtn;
  Ref<Text> m_pTitleText, m_pTextDes, m_pGoldNum, m_pMagicNum, m_pGoldBtnText;
  Ref<RewardedVideoButton> m_pBtn_AD;
  Ref<Node> face;

 private:
  void OnInit() override;
  void RegisterEvents() override;
  void UnRegisterEvents() override;

  void RefreshBtns();
  void OnBuySuccess() { RefreshBtns(); }
  bool UseWandAndClose();  // true when the wand has a move to make
};
