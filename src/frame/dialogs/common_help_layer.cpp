/*
 * Collapses the page's elements at setup and pops them in one by one when shown.
 */
#include "frame/dialogs/common_help_layer.h"

#include "engine/motion/tweens.h"
#include "engine/scene/node.h"

void CommonHelpLayer::OnInit() {
  for (const Ref<Node>& element : m_pAllShowAnimTrans) element->SetScale(0);
  OnClick(m_pOKBtn, &CommonHelpLayer::OnClickOKBtn);
}

void CommonHelpLayer::OnShow() {
  sequence_ = Sequence(*this).Id(sequence_id_);
  float start = 0.2f;
  for (const Ref<Node>& element : m_pAllShowAnimTrans) {
    sequence_.Insert(start, ScaleTo(element, 1, 0.4f).Ease(m_pCurve));
    // Shorter than a pop, so neighbours overlap: the starts fall at 0.2, 0.5, 0.8 seconds.
    start += 0.3f;
  }
}
