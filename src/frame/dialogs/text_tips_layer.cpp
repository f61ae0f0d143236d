/*
 * Places the toast, fits it to its message and plays one sequence that ends by hiding it.
 */
#include "frame/dialogs/text_tips_layer.h"

#include "engine/motion/tweens.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"

void TextTipsLayer::init(const std::string& pDec, Vec2 starPos) {
  // Stops the earlier run first, which would otherwise end by hiding the new message.
  m_pSeq.Kill();
  Node& toast = GetNode().SetActive(true).SetWorldPosition(starPos).SetOpacity(0.4f).SetScale(0.5f);
  if (m_pText_des) {
    m_pText_des->SetText(pDec);
    FitToText();
  }
  const float y = toast.LocalPosition().y;
  // The fade ends at 1.5 seconds and the rise at 1.6, when dismiss runs.
  m_pSeq = Sequence(*this)
               .Append(FadeTo(toast, 1, 0.1f))
               .Join(ScaleTo(toast, 1, 0.1f))
               .Join(MoveYTo(toast, y + 50, 0.1f))
               .Append(MoveYTo(toast, y + 150, 1.5f))
               .Insert(1, FadeTo(toast, 0, 0.5f))
               .Then([this] { dismiss(); });
}

void TextTipsLayer::FitToText() {
  constexpr Vec2 kPadding{104, 56};
  GetNode().SetSize(m_pText_des->ShownSize() + kPadding);
}
