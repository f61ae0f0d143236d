#pragma once

#include <array>

#include "engine/motion/routine.h"
#include "frame/layers/vh_layer.h"

class ScrollView;
class Text;

// Four pages of rules, turned by a swipe or with the arrows.
class HowToPlayLayer : public VHLayer {
 public:
  static constexpr int kPages = 4;

  void ArrowLeftItemAction() { TurnTo(m_nCurIndex - 1); }
  void ArrowRighttItemAction() { TurnTo(m_nCurIndex + 1); }
  float GetMoveX() const;  // the scroll position of the current page

  Ref<ScrollView> m_pScrollRect;
  std::array<Ref<Node>, kPages> m_pScrollItem;
  Ref<Button> m_pBtnColse, m_pBtnPlay, m_pBtnArrowLeft, m_pBtnArrowRight;
  Ref<Node> m_pImage_ArrowLeft, m_pImage_ArrowRight;  // stand in for an arrow that leads nowhere
  Ref<Node> m_pPos1, m_pPos2, m_pPos3, m_pPos4;
  Ref<Text> m_pTitleText, m_pBtnPlay_Text, m_pTextDec;

 private:
  void OnInit() override;
  void Update() override;
  void OnDisable() override { snap_.Stop(); }

  void TurnTo(int page);
  void ReshUi();
  void OnScroll(float position);
  Routine ScrollMove();

  int m_nCurIndex = 1;
  float m_fTgagetPos = 0;
  bool m_bSlide = false;     // the player is swiping
  bool m_bSlideEnd = false;  // the swipe has come to rest, and the snap may run
  RoutineHandle snap_;
};
