#pragma once

#include "frame/layers/vh_layer.h"

class ClipPlayer;

// The rating prompt. Five stars lead to the store's page; fewer are thanked and go nowhere.
class EvaluateLayer : public VHLayer {
 public:
  static constexpr int kStars = 5;

  void OnClickStarBtn(int stars);
  void OnClickCommitBtn();
  void OnClickCloseBtn();

  Ref<Button> m_pBtn_Commit, m_pBtn_Close;
  std::vector<Ref<Button>> m_pStarButtons;   // each has a child "star"
  std::vector<Ref<Node>> m_pRateSelectShow;  // by the number of stars, from none
  Ref<Node> m_pCommitBeforeRoot, m_pCommitAfterRoot;
  Ref<ClipPlayer> m_pStarSpine, m_pStarCommitDoneSpine;

 private:
  void OnInit() override;
  void OnShow() override;
  void RefreshAllStar();
  void ShowThanks(bool show);

  int nCurSelectStarIndex = 0;
};
