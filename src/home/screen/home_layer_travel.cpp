/*
 * Keeps the travel button in step with ActivityVayrenManager and supplies the travel steps of the
 * pop-up queue. The button is refreshed on the closed event, on return from a pause and after an
 * announcement opens.
 */
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "events/travel/activity_vayren_manager.h"
#include "frame/events/event_manager.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "home/screen/home_layer.h"

void HomeLayer::RegisterTravelEvents() {
  EventManager::Register(VHEventType::ActivityVayrenClosed, *this, &HomeLayer::RefreshVayrenActivityState);
  Application::Inst().on_pause.Add(*this, [this](bool paused) {
    // Time goes on while the application is paused, so the activity may have opened or ended
    // meanwhile.
    if (!paused) RefreshVayrenActivityState();
  });
}

void HomeLayer::RefreshVayrenActivityState() {
  m_pActivityVayrenBtn->SetActive(ActivityVayrenManager::Inst().CheckActivityIsOpen());
}

bool HomeLayer::OpenTravelAnnouncement() {
  if (!ActivityVayrenManager::Inst().OwedAnnouncement().Ask(*this)) return false;
  RefreshVayrenActivityState();
  return true;
}

bool HomeLayer::OpenTravelMap() {
  ActivityVayrenManager& travel = ActivityVayrenManager::Inst();
  // A level in play leads back to the map first, ahead of any unpaid reward.
  if (travel.IsActivityVayrenLevelPlaying()) {
    LayerManagement::Instance().ShowLayer(ELayerName::ActivityVayrenMainLayer);
    return true;
  }
  // A series that is over has no map to pay what it still owes.
  if (!travel.IsShowReward() || m_pActivityVayrenBtn->IsLive()) return false;
  travel.ShowUnpaidRewards();
  return true;
}
