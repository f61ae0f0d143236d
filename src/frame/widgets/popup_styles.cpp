/*
 * Gives screen parts their entrance and exit tweens, which Follow ties to the layer's show and
 * hide signals. Styles that keep their tween stop or finish the old one before starting another,
 * so two do not pull at the same node.
 */
#include "frame/widgets/popup_styles.h"

#include "engine/motion/tweens.h"
#include "engine/scene/graphic.h"
#include "engine/scene/node.h"
#include "frame/layers/vh_layer.h"

void UIStyle::Follow(VHLayer& layer) {
  layer.on_show_animation.Add(*this, [this] { Show(); });
  layer.on_hide_animation.Add(*this, [this] { Hide(); });
}

void GreyedBackgroundStyle::Show() { DimTo(0.65f, 0.55f); }
void GreyedBackgroundStyle::Hide() { DimTo(0, 0.3f); }

void GreyedBackgroundStyle::DimTo(float alpha, float seconds) {
  tween_.Kill();
  if (auto* graphic = GetNode().Get<Graphic>()) tween_ = AlphaTo(*graphic, alpha, seconds);
}

void FadeInPopupStyle::Show() { FadeTo(GetNode().SetOpacity(0), 1, 0.3f); }

void ScaledPopupStyle::Show() {
  Node& target = m_pObjiect ? *m_pObjiect : GetNode();
  target.SetScale(0);
  sequence_.Kill();
  sequence_ = Sequence(*this)
                  .Append(ScaleTo(target, 1.1f, 0.2f).Ease(Ease::OutSine))
                  .Append(ScaleTo(target, 1, 0.2f).Ease(Ease::InSine));
  // The group and the shadow are faded in only when a separate node is scaled.
  if (!m_pObjiect) return;
  // Inserted at 0 so that the fade runs alongside the scaling, not after it.
  if (m_LayerCanvasGroup) sequence_.Insert(0, FadeTo(m_LayerCanvasGroup->SetOpacity(0), 1, 0.4f));
  if (m_pShadow) FadeTo(m_pShadow->SetOpacity(0), m_fShadowFade, 0.4f).Delay(0.1f);
}

void ScaledPopupStyle::Hide() {
  isHiding = true;
  sequence_.Kill();
  sequence_ = Sequence(*this);
  if (m_pObjiect) {
    // Swells for 0.16 s, then shrinks for 0.16 s; the fade starts with the shrinking and is over
    // before it ends.
    sequence_.Append(ScaleTo(m_pObjiect, 1.13f, 0.16f).Ease(Ease::Linear))
        .Append(ScaleTo(m_pObjiect, 0.65f, 0.16f).Ease(Ease::InSine))
        .Join(FadeTo(m_LayerCanvasGroup, 0, 0.1f).Ease(Ease::Linear));
  } else {
    sequence_.Append(ScaleTo(*this, 1.1f, 0.2f))
        .Append(ScaleTo(*this, 0.8f, 0.2f))
        .Join(FadeTo(m_LayerCanvasGroup, 0, 0.2f));
  }
}

void SlideDownAndDisappear::Show() {
  // Finishing a running drop first puts the banner back at its resting height. Measured halfway, y
  // would be too low and the banner would sink further with each Show.
  seq.Complete();
  const float y = GetNode().LocalPosition().y;
  seq = Sequence(*this)
            .Append(MoveYTo(*this, y - offsetY, 0.3f).Ease(Ease::OutBack))
            .Wait(2.5f)
            .Append(MoveYTo(*this, y, 0.3f).Ease(Ease::InBack));
}
