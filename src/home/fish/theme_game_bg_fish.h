#pragma once

#include "engine/scene/component.h"
#include "engine/scene/pointer.h"

class ClipPlayer;

// An animal that drifts low across the screen, and hurries for a moment when tapped.
class ThemeGameBgFish : public Component, public PressHandler {
 public:
  void OnClick(const PointerEvent&) override { OnPointerClick(); }

  float m_nConfigSpeed = 40;
  Ref<ClipPlayer> pSkeletonGraphic;

 private:
  enum class EMoveState { Moving = 0, Stop = 1 };
  enum class Entry { Anywhere, FromTheSide };

  void Start() override { Init(Entry::Anywhere); }
  void Update() override;

  void Init(Entry entry);
  float OffScreenX() const;
  void OnPointerClick();
  void CancelSpeedUp() { bIsSpeedUping = false; }

  Vec2 pSpeed;
  EMoveState eMoveState = EMoveState::Stop;
  bool bIsLeft = true;  // it came from the left
  float nScaleFactor = 1;
  bool bIsSpeedUping = false;
};
