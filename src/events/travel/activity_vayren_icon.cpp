/*
 * Asks the travel manager for the time left, at once and then every second while enabled; an empty
 * answer leaves the previous text standing.
 */
#include "events/travel/activity_vayren_icon.h"

#include "engine/ui/text.h"
#include "events/travel/activity_vayren_manager.h"

void ActivityVayrenIcon::OnEnable() {
  countdown_ = Every(*this, /*first_delay=*/0, 1, [this] { RefreshCDTime(); });
}

void ActivityVayrenIcon::OnDisable() { countdown_.Cancel(); }

void ActivityVayrenIcon::RefreshCDTime() {
  const std::string left = ActivityVayrenManager::Inst().RefreshCDTime();
  if (!left.empty()) m_pActivityTime->SetText(left);
}
