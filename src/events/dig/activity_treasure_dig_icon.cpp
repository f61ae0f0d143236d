/*
 * Each second a timer asks the dig manager for its countdown text and turns the answer into one of
 * four looks: time left, extension label, solved label or a hidden button. Disabling the component
 * cancels the timer and drops its event registrations, so enabling it starts both afresh.
 */
#include "events/dig/activity_treasure_dig_icon.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "events/dig/activity_treasure_dig_mananger.h"
#include "frame/events/event_manager.h"
#include "frame/kit/kit.h"
#include "frame/kit/motions.h"

namespace {

ActivityTreasureDigMananger& Dig() { return ActivityTreasureDigMananger::Inst(); }

}  // namespace

void ActivityTreasureDigIcon::OnEnable() {
  if (Dig().IsActivityOpen()) countdown_ = Every(*this, /*first_delay=*/0, 1, [this] { RefreshCDTime(); });
  RefreshRedDot();
  EventManager::Register(VHEventType::OnTreasureHummerChange, *this, &ActivityTreasureDigIcon::RefreshRedDot);
}

void ActivityTreasureDigIcon::OnDisable() {
  countdown_.Cancel();
  EventManager::UnRegisterAll(*this);
}

void ActivityTreasureDigIcon::RefreshCDTime() {
  const std::string left = Dig().RefreshCDTime();
  if (!left.empty()) {
    bIsActivitying = true;
    m_pStateLabel->GetNode().SetActive(false);
    m_pActivityTime->GetNode().SetActive(true);
    m_pActivityTime->SetText(left);
    return;
  }
  if (Dig().IsCanShowDelayUI()) {
    ShowLabel(txt::kExtend);
    // The extension label stays up after its time has run out; just the ticking ends.
    if (Dig().RefreshDelayTime().empty()) countdown_.Cancel();
    // Asked on each tick here, but only if this button has itself shown a running countdown.
    if (bIsActivitying) Dig().OwedDelayOffer().Ask(*this);
    return;
  }
  if (Dig().CheckActivityStartTime()) {
    ShowLabel(txt::kSolved);
  } else {
    GetNode().SetActive(false);
  }
  countdown_.Cancel();
}

void ActivityTreasureDigIcon::ShowLabel(int key) {
  m_pActivityTime->GetNode().SetActive(false);
  m_pStateLabel->GetNode().SetActive(true);
  kit::SetKey(*m_pStateLabel, key);
}

void ActivityTreasureDigIcon::RefreshRedDot() { m_pRedDot->SetActive(Dig().GetPropNum() > 0); }

void ActivityTreasureDigIcon::PlayCompleteAnim() {
  // Ends a gain still playing, so that two tweens never drive the same nodes.
  gain_.Kill();
  m_pGetPropNum->SetText("+" + std::to_string(ActivityTreasureDigMananger::HammersOfThisHand()));
  gain_ = kit::PlayGain(*this, *m_pGetProp, *m_pGetEffect, [] { Dig().ResetShowGetPropAni(); });
}

void ActivityTreasureDigIcon::ShowAddEffect() {
  m_pGetEffect->SetActive(true);
  After(*this, 1, [this] { m_pGetEffect->SetActive(false); });
}
