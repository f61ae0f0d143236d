#pragma once

#include <string>

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

class Text;

// A short message that rises and fades. A new one restarts it.
class TextTipsLayer : public Component {
 public:
  // `starPos` is in world units.
  void init(const std::string& pDec, Vec2 starPos);
  void dismiss() { SetActive(false); }

  Ref<Text> m_pText_des;

 private:
  void FitToText();

  Tween m_pSeq;
};
