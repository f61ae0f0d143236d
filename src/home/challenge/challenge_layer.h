/*
 * Declares the calendar layer. BuildCalendar fills the public Refs, while the private methods
 * handle input, redraw the month and play the rewards, with those for crowns and cups kept in a
 * source of their own.
 */
#pragma once

#include <vector>

#include "engine/motion/timer.h"
#include "engine/motion/tween.h"
#include "engine/platform/date_time.h"
#include "frame/layers/vh_layer.h"

class ChallengeDayItem;
class ClipPlayer;
class Image;
class Slider;
class Text;

// The calendar of one month, with its crowns and cups. It also hands over what the last hand has won.
class ChallengeLayer : public VHLayer {
 public:
  static constexpr int kWeekdays = 7;
  // Names the tip's animation for both the layout that adds it and the methods that play it.
  static constexpr char kCupTipShow[] = "ChallengeCupTipShow";

  // One cup on the crown bar. The threshold number shows until enough crowns are won, then the lit
  // picture does.
  struct Cup {
    Ref<Node> root;
    Ref<Text> threshold;
    Ref<Node> lit;
    Ref<ClipPlayer> cupSpine;
  };

  Ref<Button> m_pCloseBtn;
  Ref<Button> m_pHelpBtn;

  Ref<Text> m_pYear;
  Ref<Text> m_pMonth;
  Ref<Button> m_pLeftBtn;
  Ref<Image> m_pLeftBtnImage;
  Ref<Button> m_pRightBtn;
  Ref<Image> m_pRightBtnImage;
  Ref<Node> m_pDaysRoot;  // whole weeks of cells, from Sunday
  // A single medal clip shared by the grid, moved over whichever cell has just won.
  Ref<ClipPlayer> m_pMedalSpine;

  Ref<Text> m_pCrownProgressTex;
  Ref<Slider> m_pCrownProgressSlider;
  // Must hold ChallengeManager::kCups entries, in the order that CrownsForCup counts them.
  std::vector<Cup> m_pCupObjs;
  Ref<Text> m_pCrownNumText;
  Ref<Node> m_pCupTip;
  Ref<Text> m_pCupRewardNum;

  Ref<Text> m_pCurSelectMonthDayText;
  Ref<Text> m_pCurDayResoveTip;
  Ref<Image> m_pCurDayResoveImage;
  Ref<ClipPlayer> m_pCurDayResoveSpine;
  Ref<Button> m_pStartPlayBtn;
  Ref<Node> m_pCompletedBtn;

  Ref<Node> m_pCrownRootCanvas;  // the light behind a new crown
  Ref<Node> m_pCrownIcon;
  Ref<Node> m_pCrownTargetIcon;

 private:
  void OnInit() override;
  void RegisterEvents() override;
  void UnRegisterEvents() override;
  void OnShow() override;

  void OnClickCloseBtn();
  void OnClickLeftBtn();
  void OnClickRightBtn();
  void OnClickHelpBtn();
  void OnClickStartChallengeBtn();
  void OnClickDayItemRefresh(const DateTime& day);
  void OnHelpLayerDismiss(ELayerName closed);
  void TurnToMonth(DateTime day);

  void RefreshUI();
  void RefreshSelectedDay();
  void AwardNewMedal(ChallengeDayItem& cell, int wins);
  static void SetChallengeSprite(std::string_view spriteName, Image& targetImage);

  // challenge_layer_cups.cpp
  void RefreshCup();
  void ShowTipOnceADay(float delay);
  void FirstOpenNeedShow();
  void ShowTip(int index);
  void HideTip();
  void PlayCrownAnim();
  void PlayCupRewardAnim();

  // The day being looked at, whose month is the one on display.
  DateTime pCurSelectData;
  Timer medal_wait_;
  // Hides the cup tip; restarted with each new tip.
  Timer tip_wait_;
};
