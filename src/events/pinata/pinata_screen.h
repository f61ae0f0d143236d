#pragma once

#include "engine/motion/timer.h"
#include "events/pinata/activity_pinata_manager.h"
#include "frame/events/event_manager.h"
#include "frame/layers/vh_layer.h"

// A screen of the piñata party: it ignores taps while it is locked, and closes with the event.
class PinataScreen : public VHLayer {
 protected:
  void RegisterEvents() override {
    EventManager::Register(VHEventType::OnActivityPinataClosed, *this, &PinataScreen::ActivityClosed);
    held_ = Every(*this, 0, 1, [this] {
      if (ActivityPinataManager::Inst().IsBeforeItsStart()) LayerDismiss();
    });
  }
  void UnRegisterEvents() override {
    EventManager::UnRegisterAll(*this);
    held_.Cancel();
  }

  template <class Layer>
  void OnTap(const Ref<Button>& button, void (Layer::*handler)()) {
    OnClick(button, [this, handler] {
      if (!m_bLock) (static_cast<Layer*>(this)->*handler)();
    });
  }

 private:
  void ActivityClosed() {
    After(*this, 0.1f, [this] { LayerDismiss(); });
  }

  Timer held_;  // a clock set back before the start closes the screen
};
