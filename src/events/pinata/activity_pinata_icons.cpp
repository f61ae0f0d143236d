/*
 * Drives the home buttons of the event, each with a countdown that is redrawn every second and
 * hides its button once the event is over. The piñata's button also listens for changes of the
 * stick count to keep its red dot right, and plays the gain of sticks won.
 */
#include "events/pinata/activity_pinata_icons.h"

#include "engine/ui/text.h"
#include "events/pinata/activity_pinata_manager.h"
#include "frame/events/event_manager.h"
#include "frame/kit/motions.h"

std::string PinataTimeLeft() {
  const std::string left = ActivityPinataManager::Inst().GetCDTimeStr();
  return left.empty() ? "00:00:00" : left;
}

void PinataCountdownIcon::OnEnable() {
  if (!ActivityPinataManager::Inst().IsActivityOpen()) return;
  countdown_ = Every(*this, /*first_delay=*/0, 1, [this] { RefreshCDTime(); });
}

void PinataCountdownIcon::RefreshCDTime() {
  if (!ActivityPinataManager::Inst().IsActivityOpen()) return SetActive(false);
  m_pActivityTime->SetText(PinataTimeLeft());
}

void ActivityPinataIcon::OnEnable() {
  PinataCountdownIcon::OnEnable();
  RefreshRedDot();
  // The dot is set once by hand above, as the event tells only of later changes.
  EventManager::Register(VHEventType::OnActivityPinataPropChange, *this, &ActivityPinataIcon::RefreshRedDot);
}

void ActivityPinataIcon::OnDisable() {
  PinataCountdownIcon::OnDisable();
  EventManager::UnRegisterAll(*this);
}

void ActivityPinataIcon::RefreshRedDot() {
  m_pRedDot->SetActive(ActivityPinataManager::Inst().IsCanHitPinata());
}

void ActivityPinataIcon::PlayCompleteAnim() {
  // A call during a running gain is dropped. The manager's sum is reset only when the gain ends,
  // so the number stays available until then.
  if (gain_.IsActive()) return;
  m_pGetPropNum->SetText("+" + std::to_string(ActivityPinataManager::Inst().m_nGetPropNum));
  gain_ = kit::PlayGain(*this, *m_pGetProp, *m_pGetEffect,
                        [] { ActivityPinataManager::Inst().ResetShowGetPropAni(); });
}

void ActivityPinataIcon::ShowAddEffect() {
  m_pGetEffect->SetActive(true);
  After(*this, 1, [this] { m_pGetEffect->SetActive(false); });
}

void ActivityPinataGiftIcon::RefreshCDTime() {
  // Asked again at each tick, so the button goes within about a second of the purchase.
  if (ActivityPinataManager::Inst().IsCanBuyGift()) {
    PinataCountdownIcon::RefreshCDTime();
  } else {
    SetActive(false);
  }
}
