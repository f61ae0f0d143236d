#pragma once

#include "engine/core/signal.h"
#include "engine/motion/timer.h"
#include "engine/platform/date_time.h"
#include "frame/layers/vh_layer.h"

class ClipPlayer;
class RewardedVideoButton;
class Text;

// Offered in the grace day: two more days to dig, for a price.
class ActivityTreasureDigDelayTimeLayer : public VHLayer {
 public:
  Ref<Text> m_pLeftTime;
  Ref<Node> m_pGoldReward;
  Ref<Node> m_pMagicReward;
  Ref<ClipPlayer> m_pGoldNo;
  Ref<ClipPlayer> m_pMagicNo;
  Ref<Button> m_pBuyBtn;
  Ref<Text> m_pPrice;
  Ref<Button> m_pCloseBtn;
  Ref<Button> m_pCancelBtn;
  Ref<Node> m_pLoading;
  Ref<Node> m_pClock;
  Ref<ClipPlayer> m_pClockAnim;
  Ref<Node> m_pPanel;

 private:
  void RegisterEvents() override;
  void OnShow() override;
  void OnHideLayer() override { countdown_.Cancel(); }
  void PlayLoss(Node& reward, ClipPlayer& no_sign, float delay);
  void RefreshLeftTime();
  void OnClickBuyBtn();
  void OnPaySuccess();
  void OnPayFailed();
  void OnClickCloseBtn();

  Timer countdown_;
};

// Out of pickaxes: a video for five more, or a hand to win some.
class ActivityTreasureDigTipLayer : public VHLayer {
 public:
  enum DigLayerStatus { kDigLayerStatus_Normal, kDigLayerStatus_Watching, kDigLayerStatus_VideoCompleted };
  static constexpr int kVideoHammers = 5;

  Ref<RewardedVideoButton> m_pAdBtn;
  Ref<Node> m_pHui;
  Ref<Button> m_pDraw1Btn;
  Ref<Button> m_pDraw3Btn;
  Ref<Button> m_pCloseBtn;

  DigLayerStatus m_eLayerStatus = kDigLayerStatus_Normal;
  Action m_successCallback;

 private:
  DateTime offered_on_;

  void OnInit() override;
  void VideoAds_Completed();
  void VideoAds_DidDismiss();
  void StartGame(bool draws_three);
  void OnClickCloseBtn();
};

// Opens with every new dig.
class ActivityNewTreasureDiggingLayer : public VHLayer {
 public:
  Ref<Button> m_pStartBtn;
  Ref<Text> m_pActivityTime;

 private:
  void RegisterEvents() override;
  void OnShow() override;
  void OnClickStartBtn();
};

// The dig is over, because every level is done or its time ran out.
class ActivityFinishTreasureDiggingLayer : public VHLayer {
 public:
  Ref<Button> m_pOKBtn;
  Ref<Text> m_pMessage;

 private:
  void RegisterEvents() override;
  void OnShow() override;
  void OnClickOKBtn();
};
