/*
 * Runs a screen's life. InitLayer sets it up, locks it and starts a timer, at whose end EndShow
 * unlocks it. Closing goes through BeginClose, which marks the screen and takes it off the stack,
 * and EndClose, which gives up its name and node, at once or after kHideSeconds. The flags m_bLock
 * and m_bIsDismiss carry the state between these steps.
 */
#include "frame/layers/vh_layer.h"

#include <algorithm>

#include "engine/motion/routine.h"
#include "engine/motion/timer.h"
#include "engine/motion/tween_animation.h"
#include "engine/scene/hit_test.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "frame/assets/ui_object_pool.h"
#include "frame/events/event_manager.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"

namespace {

// A node named "SetLayer" plays "SetLayer_Show"; without a TweenAnimation nothing plays.
void PlayTweens(const Node& layer, const char* suffix) {
  if (const auto* animation = layer.Get<TweenAnimation>()) animation->Play(layer.Name() + suffix);
}

}  // namespace

void VHLayer::InitLayer(ELayerName name) {
  m_eLayerName = name;
  GetNode().SetTag(std::string(kLayerTag));
  OnInit();
  OnAdapter();
  RegisterEvents();
  m_bLock = true;
  m_bIsDismiss = false;
  PlayShowAnimation();
  // The timer is tied to LayerManagement and not to the screen, so ShowLayerComplete runs even
  // when the screen has closed meanwhile. The Ref is tested because the screen may be gone by
  // then.
  After(LayerManagement::Instance(), kShowSeconds, [layer = Ref(*this)] {
    if (layer) layer->EndShow();
    LayerManagement::Instance().ShowLayerComplete();
  });
  OnShow();
}

void VHLayer::OnAdapter() {
  const Vec2 notch{0, UserData::Inst().m_nBangsHeight};
  for (const Ref<Node>& node : m_pTopAdapterTrans) {
    // The shift is relative: a notch of 80 moves a node from y 0 to y -80, and a second run would
    // move it again.
    if (node) node->SetLocalPosition(node->LocalPosition() - notch);
  }
}

void VHLayer::EndShow() {
  m_bLock = false;
  // A closing screen has already given the background back, and would hide it for good.
  if (IsFullWindow() && !m_bIsDismiss) EventManager::Dispatch(VHEventType::OnOpenFullWindowLayer);
}

void VHLayer::LayerDismiss() {
  if (m_bIsDismiss) return;
  UnRegisterEvents();
  Dismiss();
}

void VHLayer::LayerDismissImm() {
  if (m_bIsDismiss) return;
  UnRegisterEvents();
  DismissImm();
}

void VHLayer::AnswerBackKey() {
  if (IsUnlocked()) OnBackKey();
}

void VHLayer::AnswerBackKeyWith(Button& button) { back_key_buttons_.emplace_back(button); }

void VHLayer::OnBackKey() {
  if (back_key_buttons_.empty()) return LayerDismiss();
  // A screen that hides its close button while something runs is not to be closed under it.
  const auto shown = std::ranges::find_if(back_key_buttons_, [](const Ref<Button>& button) {
    return button && button->GetNode().IsActiveInScene();
  });
  if (shown == back_key_buttons_.end()) return;
  if ((*shown)->IsInteractable() && ReachablePoint((*shown)->GetNode())) (*shown)->on_click.Emit();
}

void VHLayer::Dismiss() {
  BeginClose();
  // Keeps the second half of a double tap from answering the screen again.
  GetNode().AddChild("Closing").Stretch().SetBlocksInput();
  After(*this, kHideSeconds, [this] { EndClose(); });
}

void VHLayer::DismissImm() {
  BeginClose();
  EndClose();
}

void VHLayer::BeginClose() {
  // Must come before Dismiss starts the EndClose timer on this same object, or the closing would
  // be stopped too.
  StopRoutines(*this);
  m_bIsDismiss = true;
  PlayHideAnimation();
  LayerManagement& layers = LayerManagement::Instance();
  // Closing ThemeLayer over an open SetLayer sends nothing; closing the last full-window screen
  // sends the event.
  if (IsFullWindow() && !layers.HasFullWindow(m_eLayerName)) {
    EventManager::Dispatch(VHEventType::OnHideFullWindowLayer);
  }
  layers.PreRemoveLayer(m_eLayerName);
}

void VHLayer::EndClose() {
  // A screen whose config has a name keeps its node and its registered name, and only OnHideLayer
  // runs.
  if (m_pUIConfig.Name.empty()) {
    LayerManagement::Instance().RemovesLayer(m_eLayerName);
    if (m_eLayerName != ELayerName::GameLayer) UIObjectPool::Inst().CleanPoolByLayerName(m_eLayerName);
    GetNode().Destroy();
  }
  OnHideLayer();
}

void VHLayer::SetAlphaDisable() { GetNode().SetOpacity(0); }
void VHLayer::SetAlphaEnable() { GetNode().SetOpacity(1); }

void VHLayer::PlayShowAnimation() {
  on_show_animation.Emit();
  PlayTweens(GetNode(), "_Show");
}

void VHLayer::PlayHideAnimation() {
  on_hide_animation.Emit();
  PlayTweens(GetNode(), "_Hide");
}

void VHLayer::OnDestroy() {
  // Covers a screen destroyed while still open; LayerDismiss has already unregistered one that
  // closed through it.
  if (!m_bIsDismiss) UnRegisterEvents();
}

void VHLayer::OnClick(const Ref<Button>& button, Action action) {
  if (button) button->on_click.Add(*this, std::move(action));
}
