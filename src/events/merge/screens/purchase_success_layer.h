#pragma once

#include "frame/layers/vh_layer.h"

class ClipPlayer;
class HomeBtnItem;
class Text;

// Shows a pack of the gift offer that its opener has booked as pending amounts, and flies them into their
// counters on a tap.
class PurchaseSuccessLayer : public VHLayer {
 public:
  using PurchaseSuccess = Signal<>;
  // Raised whenever such a screen has finished.
  static inline PurchaseSuccess m_pPurchaseSuccessDelegate;

  bool Init(int goldNum, int removeAd, int activityNum, int textIndex);
  void ShowRemoveAdGuang();

  Ref<Button> m_pBtn_Close;
  Ref<Text> m_pText_Top, m_pText_Reward;

  Ref<HomeBtnItem> m_pBtn_Gold;
  Ref<Node> m_pGoldNode, m_pGoldFlyEnd, m_pRewardNodeCanvasGroup;
  Ref<Text> m_pText_RewardNum;

  Ref<HomeBtnItem> m_pBtn_Activity;
  Ref<Node> m_pActivityNode, m_pActivityFlyEnd, m_pRewardActivityNodeCanvasGroup;
  Ref<Text> m_pText_Activity;
  Ref<ClipPlayer> m_pAnimation_ActivityLight;

  Ref<Node> m_pRemoveAdNode, m_pRemoveAdIcon;
  Ref<ClipPlayer> m_pRemoveAdGuang;

 private:
  void RegisterEvents() override;
  void Update() override;

  // The closing timeline, in order.
  void OnClickClose();
  void ShowCloseAni();
  void ShowActivityNum();
  void ShowGoldChange();
  void ItemActionDone();

  int m_mRemoveAd = 0;
  int m_nActivityNum = 0;
  bool m_bDidClick = false;
  bool m_bisActivityHiding = false;
};

// Its looks.
void BuildPurchaseSuccessLayer(Node& root);
