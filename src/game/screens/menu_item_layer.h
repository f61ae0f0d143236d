#pragma once

#include "frame/layers/vh_layer.h"

class Text;

// The in-game menu. The player's choice takes effect when it has closed.
class MenuItemLayer : public VHLayer {
 public:
  static constexpr float kHeight = 656;
  static constexpr float kHeightWithoutNewDeal = 515;

  void ReplayItemAction() { Restart(/*same_deal=*/true); }
  void NewGameItemAction() { Restart(/*same_deal=*/false); }
  void BackHomeItemAction();

  Ref<Node> m_pLayerRootRect;
  Ref<Button> m_pBtn_Replay, m_pBtn_NewGame, m_pBtn_BackHome, m_pBtn_Close;
  Ref<Text> m_pTitleText, m_pTextDec_NewGame, m_pTextDec_Replay, m_pTextDec_BackHome;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHideLayer() override;

  void Restart(bool same_deal);
  bool CloseWithChoice();  // false when another button was first

  bool bIsReStart = false;
  bool bIsRePlay = false;
  bool bIsBackToHome = false;
};
