#pragma once

#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "frame/assets/asset_behaviour.h"
#include "frame/layers/layer_config.h"

class Button;

// The scene tag of the screens that the back key may close.
inline constexpr std::string_view kLayerTag = "LayerTagType_normal";

// The base of every screen: brings it up, locks it while it appears, and takes it down.
class VHLayer : public AssetBehaviour {
 public:
  static constexpr float kShowSeconds = 0.45f;
  static constexpr float kHideSeconds = 0.3f;

  // OnInit, RegisterEvents, PlayShowAnimation and OnShow, in this order.
  void InitLayer(ELayerName name);
  void SetUIConfig(const LayerConfig& config) { m_pUIConfig = config; }

  // The usual ways to close: UnRegisterEvents, then Dismiss or DismissImm. They do nothing a second time.
  void LayerDismiss();
  void LayerDismissImm();
  // The back key, when this screen is on top: OnBackKey, unless the screen takes no input now.
  void AnswerBackKey();
  // The screen has come up, nothing that it started holds its buttons, and it is not closing.
  virtual bool IsUnlocked() const { return !m_bLock && !m_bIsDismiss; }
  // The back key acts as this button. A screen with several faces names the close button of each.
  void AnswerBackKeyWith(Button& button);
  // The screen goes after its hide animation, or at once; then OnHideLayer runs.
  void Dismiss();
  void DismissImm();

  void SetAlphaDisable();
  void SetAlphaEnable();
  bool IsFullWindow() const { return ::IsFullWindow(m_eLayerName); }

  ELayerName m_eLayerName = ELayerName::None;
  bool m_bLock = false;
  bool m_bIsDismiss = false;
  std::vector<Ref<Node>> m_pTopAdapterTrans;  // moved down below the display's notch

  // The base show and hide animations emit these; a layout hangs its popup styles on them.
  Signal<> on_show_animation;
  Signal<> on_hide_animation;

 protected:
  virtual void OnInit() {}
  virtual void OnShow() {}
  virtual void RegisterEvents() {}
  virtual void UnRegisterEvents() {}
  virtual void OnHideLayer() {}
  // The key taps the first shown button that was named to answer it, and does nothing where a tap would not
  // reach it, or while the screen shows none of them. Only a screen that named none closes.
  virtual void OnBackKey();
  virtual void PlayShowAnimation();
  virtual void PlayHideAnimation();
  // An override calls this one too.
  void OnDestroy() override;

  // Listens to a button, when the layout has it.
  void OnClick(const Ref<Button>& button, Action action);
  template <class Layer>
  void OnClick(const Ref<Button>& button, void (Layer::*handler)()) {
    OnClick(button, [this, handler] { (static_cast<Layer*>(this)->*handler)(); });
  }

 private:
  void OnAdapter();
  void EndShow();
  void BeginClose();
  void EndClose();

  LayerConfig m_pUIConfig;
  std::vector<Ref<Button>> back_key_buttons_;
};
