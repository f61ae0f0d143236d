#pragma once

#include <string>

#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/pointer.h"

class ClipPlayer;

enum class EFishType {
  Normal = 0,         // darts away when touched
  AnimationLack = 1,  // either darts away, or slows down and puffs up
};

// A fish that crosses the screen again and again, smaller and dimmer the higher it swims.
class FishSprite : public Component, public PressHandler {
 public:
  // Well inside the screen, and with half of its way still ahead: there is time for a speech bubble.
  bool IsInHalf() const;
  static bool IsWellOnScreen(const Node& fish);

  void OnPointerDown(const PointerEvent& event) override { BtnItmeAction(event.WorldPosition()); }

  EFishType m_eFishType = EFishType::Normal;
  Ref<ClipPlayer> m_pFishAnimation;
  float m_fMaxScale = 0.8f;
  float m_fMaxColour = 1;      // the brightness at the bottom of the screen
  float m_fMinColour = 0.45f;  // and at the top
  float m_fDelayTime = 0;      // before the first crossing

 private:
  void Start() override { Init(); }
  void Update() override;
  void OnDisable() override;

  void Init();
  void NormalFishMove();
  void FishMove(Vec2 from, Vec2 to);
  void Head(Vec2 from, Vec2 to);
  void MeasureDepth();
  void ShowPose();

  void BtnItmeAction(Vec2 world_position);
  void React(const char* animation, float speed, float dash_seconds);
  void CalmDown();
  void SlowDownAfterDash();

  int m_nDirection = 1;  // -1 mirrors the picture, so that a fish heading left is not upside down
  float m_fRotation = 0;
  Vec2 m_eOldPos;
  bool m_bStarMove = false;
  float m_fScale = 1;
  float m_fColour = 1;
  float m_fScreenHeight = 1;  // world units
  bool m_bIsTouch = false;
  float m_fQuicklyTime = 0;
  float m_fTimeScale = 1;
  Tween m_pMoveSeq;
  Tween scaleTweener;
  Tween seqtouch;
};
