#pragma once

#include "engine/assets/asset_handle.h"
#include "events/pinata/pinata_screen.h"

struct Clip;
class ClipPlayer;
class Slider;
class Text;
class TweenAnimation;

// The party: the stick track, the piñata that is next, and the view in which it is broken.
class ActivityPinataLayer : public PinataScreen {
 public:
  static constexpr char kTipShow[] = "ChallengeCupTipShow";

  // Tells for two seconds what the piñata at that box holds.
  void ShowTip(int index);

  Ref<Text> m_pCdTime;
  Ref<Button> m_pCloseBtn;
  Ref<Button> m_pHitBtn;
  Ref<Button> m_pPlayBtn;
  Ref<Slider> m_pPropSlider;
  std::vector<Ref<Node>> m_pBoxList;  // each with a label "Text" and a glow "guang"
  Ref<Node> m_pBoxRewardTip;
  Ref<TweenAnimation> m_pBoxRewardTipAnim;
  Ref<Node> m_pBreakPinataRoot;
  Ref<ClipPlayer> m_pPinataSpine;
  Ref<ClipPlayer> m_pBreakPinataSpine;
  Ref<Button> m_pBreakBtn;
  Ref<Text> m_pStickNumTex;
  Ref<Text> m_pPinataTipTex;
  Ref<Button> m_pHelpBtn;
  Ref<Node> m_pTipGold;
  Ref<Node> m_pTipMagic;
  Ref<Text> m_pTipGoldNum;
  Ref<Text> m_pTipMagicNum;
  Ref<Node> m_pPinataBg;

 private:
  void RegisterEvents() override;
  void OnShow() override;
  void PlayHideAnimation() override;
  void OnHideLayer() override { m_pPinataSpineHandle.Release(); }

  void RefreshPropSliderUI();
  void RefreshPinataSpine();
  void RefreshStickState();
  void OnCommonRewardDismiss();
  void BuySuccessRefreshPropSliderUI();
  void HideTip();

  void OnClickHitBtn();
  void OnClickBreakBtn();
  void OnClickPlayBtn();
  void OnClickCloseBtn();
  void OnClickHelpBtn();

  AssetHandle<Clip> m_pPinataSpineHandle;
  bool m_bIsBreaking = false;
  Timer tip_wait_;
};
