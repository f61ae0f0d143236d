/*
 * Shows and hides the tutorial's bubble. Init must come first, as ShowGuideStoryItemNode uses the
 * stored text key to choose between the introduction's controls and a plain down arrow. A closing
 * tap is reported to the listeners once the bubble has shrunk.
 */
#include "events/merge/board/guide_layer.h"

#include "engine/motion/timer.h"
#include "engine/motion/tweens.h"
#include "frame/kit/kit.h"

namespace {

constexpr float kShrinkSeconds = 0.25f;

}  // namespace

void GuideLayer::Awake() { OnClick(m_pBtn_Close, &GuideLayer::CloseItemAction); }

void GuideLayer::Init(int textId, float height, Rect lit) {
  m_ntextId = textId;
  if (textId != kNoText) kit::SetKey(*m_pText_GuideLabel, textId);
  m_pGuideStoryItemNode->SetCanvasPosition({0, height});
  m_pSpotlight->SetSize(lit.Size()).SetCanvasPosition(lit.Center());
  m_nArrowDown->At(lit.Center().x, m_nArrowDown->AnchoredPosition().y);
}

void GuideLayer::ShowGuideStoryItemNode() {
  const bool is_introduction = m_ntextId == txt::kMergeChecklist;
  SetActive(true);
  m_pBtn_Close->SetActive(is_introduction);
  m_pText_Top->SetActive(is_introduction);
  m_nArrowUp->SetActive(is_introduction);
  m_nArrowDown->SetActive(!is_introduction);
  if (is_introduction) PulseTopLabel();

  m_pCanClose = false;
  m_pGuideStoryItemNode->SetScale(1);
  m_pTextBg->SetActive(m_ntextId != kNoText).SetScale({0.2f, 1.1f});
  pop_up_.Kill();
  // The stretch takes 0.4 seconds and taps count from 0.5 on. Killing the sequence earlier leaves
  // m_pCanClose false.
  pop_up_ = Sequence(*this).Append(ScaleXTo(m_pTextBg, 1.1f, 0.4f).Ease(Ease::OutBack)).At(0.5f, [this] {
    m_pCanClose = true;
  });
}

void GuideLayer::PulseTopLabel() {
  m_pSeq1.Kill();
  // Each round lasts 3 + 4 * 0.15 = 3.6 seconds, and two are played.
  m_pSeq1 = Sequence(*this).Loops(2).Wait(3);
  for (const float scale : {1.2f, 0.95f, 1.03f, 1.0f}) m_pSeq1.Append(ScaleTo(m_pText_Top, scale, 0.15f));
}

void GuideLayer::HiddenGuideStoryItemNode() {
  pop_up_.Kill();
  pop_up_ = ScaleTo(m_pGuideStoryItemNode, 0, kShrinkSeconds);
}

void GuideLayer::CloseItemAction() {
  // Clearing the flag at once keeps a second tap during the shrinking from sending the key twice.
  if (!std::exchange(m_pCanClose, false)) return;
  HiddenGuideStoryItemNode();
  After(*this, kShrinkSeconds, [this] { m_pNetGuideActionDelegate.Emit(m_ntextId); });
}
