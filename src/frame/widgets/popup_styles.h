#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

class VHLayer;

// How a part of a screen comes and goes.
class UIStyle : public Component {
 public:
  virtual void Show() = 0;
  virtual void Hide() = 0;

  // Shows and hides along with the screen.
  void Follow(VHLayer& layer);
};

class PopupStyle : public UIStyle {};

// Dims the graphic of its node in and out.
class GreyedBackgroundStyle : public UIStyle {
 public:
  void Show() override;
  void Hide() override;

 private:
  void DimTo(float alpha, float seconds);

  Tween tween_;
};

class FadeInPopupStyle : public PopupStyle {
 public:
  void Show() override;
  void Hide() override {}
};

// The pop of a dialog. Outlines, shadows and clips fade with their group by themselves.
class ScaledPopupStyle : public PopupStyle {
 public:
  void Show() override;
  void Hide() override;

  Ref<Node> m_pObjiect;  // what is scaled; the style's own node when null
  Ref<Node> m_LayerCanvasGroup;
  Ref<Node> m_pShadow;
  float m_fShadowFade = 0.7f;
  bool isHiding = false;

 private:
  Tween sequence_;
};

// A banner that drops in, stays a while and leaves.
class SlideDownAndDisappear : public UIStyle {
 public:
  void Show() override;
  void Hide() override {}

  float offsetY = 0;

 private:
  Tween seq;
};
