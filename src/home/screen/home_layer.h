#pragma once

#include "engine/assets/asset_handle.h"
#include "engine/motion/routine.h"
#include "frame/layers/vh_layer.h"

class ActivityCinderellaIcon;
class ActivityPinataIcon;
class ActivityTreasureDigIcon;
class ActivityTurntableIcon;
class Atlas;
class BtnHelp;
class ChallengeIcon;
class ClipPlayer;
class HomeBtnItem;
class Toggle;
class TweenAnimation;

// The home screen. Whenever it comes to the front, its pop-up queue plays what was won and opens the first
// popup that is due; the buttons are locked meanwhile.
class HomeLayer : public VHLayer {
 public:
  static constexpr char kDrawModeChange[] = "HomeLayer_DrawModeChange";
  static constexpr char kNewLevel[] = "HomeLayer_NewLevel";

  // Runs the pop-up queue from its first step.
  void DoNext();

  Ref<BtnHelp> m_pStartBtn;
  Ref<Image> m_pStartPlayImage;
  Ref<TweenAnimation> m_pStartBtnTween;
  Ref<ClipPlayer> m_pBtnLightSpine;
  Ref<Node> m_pFigureSpine;
  Ref<Toggle> m_pDrawMode1Toggle;
  Ref<Toggle> m_pDrawMode3Toggle;

  Ref<HomeBtnItem> m_pBtn_Gold;
  Ref<Button> m_pBtn_GoldClick;
  Ref<Node> m_pGoldFlyStart;
  Ref<Node> m_pGoldFlyEnd;

  Ref<Button> m_pSetBtn;
  Ref<Button> m_pStatisticsBtn;
  Ref<Button> m_pBtn_Theme;
  Ref<Node> m_pThemeRedDot;
  Ref<Button> m_pBtn_RemoveAD;

  Ref<Button> m_pChallengeBtn;
  Ref<ChallengeIcon> m_pChallengeIcon;

  Ref<Button> m_pActivityVayrenBtn;

  Ref<Button> m_pTurntableBtn;
  Ref<ActivityTurntableIcon> m_pTurntableIcon;

  Ref<Button> m_pTreasureDigBtn;
  Ref<ActivityTreasureDigIcon> m_pTreasureDigIcon;

  Ref<Button> m_pPinataBtn;
  Ref<ActivityPinataIcon> m_pPinataIcon;
  Ref<Button> m_pPinataGiftBtn;

  Ref<Button> m_pBtn_Cinderella;
  Ref<ActivityCinderellaIcon> m_pCinderellaIcon;
  Ref<Button> m_pCinderellaGiftBtn;

  bool m_bIsLuck = false;  // the buttons are locked

  bool IsUnlocked() const override { return !m_bIsLuck && !m_bIsDismiss; }

 private:
  // With no popup over it, the home screen asks whether to quit.
  void OnBackKey() override;
  void OnInit() override;
  void RegisterEvents() override;
  void UnRegisterEvents() override;
  void OnShow() override;
  void OnHideLayer() override;
  void OnEnable() override;
  void OnDisable() override;

  void RefreshAllUI();
  void RefreshEventButtons();
  void RefreshThemeBtnState();
  void ShowDrawMode();

  // The buttons.
  void RegisterButtons();
  void OnTap(const Ref<Button>& button, Action action);  // unless locked
  void OnTapOpen(const Ref<Button>& button, ELayerName screen);
  void OnTouchHomeLayer();
  void StartGame();
  void OnDrawMode1ToggleChanged(bool isOn);

  // The pop-up queue.
  void LayerDismissDelegate(ELayerName closed);
  Routine DoNextCoroutine();
  bool PlayIconGains();
  bool OpenNextPopUp();
  bool OpenDailyBonus();
  void UnlockChallenge();
  bool ReturnToCalendar();
  void InviteToPlay();
  void OnEveryDayShowGuide();
  void ShowGoldChange();
  void ItemActionDone();

  // The rotating events.
  bool StartNextEvent();
  bool AnnounceEvent();
  void RefreshMergeActivityState();
  void RefreshOneAndOneState(bool is_open);
  void OnClickCinderellaGiftBtn();
  bool SettleMergeBoard();
  bool SettleDigLevel();
  void RefreshPinataActivityState();
  void OnClickPinataGiftBtn();
  void RefreshTreasureDigActivityState();
  void OnClickTreasureDigBtn();
  bool OpenTreasureDigExtension();
  void OnTreasureDidDelayPaySuccess(Node& clock);

  // The travel series.
  void RegisterTravelEvents();
  void RefreshVayrenActivityState();
  bool OpenTravelAnnouncement();
  bool OpenTravelMap();

  bool m_bShowChangeFly = false;
  bool bIsWaitingShowGuide = false;
  bool bIsPlayingClockAnim = false;
  bool daily_bonus_offered_ = false;  // in this visit, and so owed no more until the next
  AssetHandle<Atlas> m_pHomeSpriteAtlasHandle;
  RoutineHandle m_pNextCoroutine;
};

void RegisterHomeTemplate();
