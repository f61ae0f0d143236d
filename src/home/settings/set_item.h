#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/pointer.h"
#include "frame/data_constant.h"

class Text;

// A row of the settings: a switch or an action.
class SetItem : public Component, public PressHandler {
 public:
  void Init(DataConstant::SetLayerItem kind);
  void RefreshUi();
  void Flip();  // the setting behind a switch

  Ref<Node> m_pOn, m_pOff;  // null in an action row
  Ref<Text> m_pText_Des;
  float m_fMaxMove = 200;  // the longest travel of a press that is still a tap
  Signal<DataConstant::SetLayerItem> m_pBackActionDelegate;

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void Update() override;

  DataConstant::SetLayerItem m_eItemType = DataConstant::kSetLayerItem_None;
  bool m_bDidTouchBegin = false;
  Vec2 m_eTouchPod;
};
