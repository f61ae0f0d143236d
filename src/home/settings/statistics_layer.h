/*
 * Declares the statistics layer, whose three mode buttons all lead to Select with their own Mode.
 */
#pragma once

#include "frame/layers/vh_layer.h"

class Text;

// The player's statistics, of one mode at a time.
class StatisticsLayer : public VHLayer {
 public:
  void Card1ItemAction() { Select(kDrawOne); }
  void Card3ItemAction() { Select(kDrawThree); }
  void ChallengeItemAction() { Select(kChallenge); }
  void ResetItemAction();

  Ref<Button> m_pClose, m_pResetBtn;
  Ref<Button> m_pBtn1Card, m_pBtn3Card, m_pBtnChallenge;
  Ref<Node> m_pBtnSelect1Card, m_pBtnSelect3Card, m_pBtnSelectChallenge;
  Ref<Text> m_pText_WinNum, m_pText_AllNum, m_pText_WinPercent, m_pText_MinimumTime, m_pText_AverageWinTime,
      m_pText_MinimumSteps, m_pText_AverageWinSteps;
  Ref<Image> win_ring;  // fills with the share of games won

 private:
  // The order gives the numbers 0, 1 and 2, and m_nCardPattern is handed to the warning dialog, so
  // a new mode should not shift them.
  enum Mode { kDrawOne, kDrawThree, kChallenge };

  void OnInit() override;
  void RegisterEvents() override;
  void UnRegisterEvents() override;

  void Select(Mode mode);
  void UpdateText();

  // OnInit selects the same mode, which also draws the first view.
  Mode m_nCardPattern = kDrawOne;
};
