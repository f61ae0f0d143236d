#pragma once

#include "engine/core/geometry.h"
#include "engine/motion/tween.h"
#include "frame/layers/vh_layer.h"

class Text;

// The speech bubble of the merge board's tutorial. It darkens the board and takes its touches, but for one
// lit area. The board owns it; it is not on the stack of screens.
class GuideLayer : public VHLayer {
 public:
  static constexpr int kNoText = 0;

  // The bubble's height and the lit area are on the canvas. Only the introduction can be tapped away.
  void Init(int textId, float height, Rect lit);
  void ShowGuideStoryItemNode();
  void HiddenGuideStoryItemNode();

  Signal<int> m_pNetGuideActionDelegate;  // a bubble was tapped away; with its text key

  Ref<Button> m_pBtn_Close;
  Ref<Node> m_pSpotlight;
  Ref<Node> m_pGuideStoryItemNode, m_pTextBg, m_nArrowUp, m_nArrowDown;
  Ref<Text> m_pText_GuideLabel, m_pText_Top;

 private:
  void Awake() override;
  void CloseItemAction();
  void PulseTopLabel();

  int m_ntextId = kNoText;
  bool m_pCanClose = false;
  Tween m_pSeq1, pop_up_;
};
