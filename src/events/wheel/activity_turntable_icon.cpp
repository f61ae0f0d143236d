/*
 * Shows the wins toward the next spin and animates the latest one. While m_bIsShowGetProp is set,
 * RefreshIcon holds back one win, and PlayCompleteAnim then fills it in and clears the flag.
 */
#include "events/wheel/activity_turntable_icon.h"

#include <algorithm>

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "events/wheel/activity_turntable_manager.h"
#include "frame/kit/motions.h"

void ActivityTurntableIcon::RefreshIcon() {
  const auto& wheel = ActivityTurntableManager::Inst();
  const int target = wheel.GetCurTargetLevelCount();
  // The last win is left for the gain animation to fill in.
  const int shown = std::max(wheel.GetCurLevelCount() - (wheel.m_bIsShowGetProp ? 1 : 0), 0);
  // With 3 wins of 3 and a gain pending, this shows 2/3 and no red dot; once the gain has played,
  // the ready text replaces the numbers.
  const bool ready = shown >= target;
  m_pProgressText->SetText(std::to_string(shown) + "/" + std::to_string(target));
  m_pProgressText->SetActive(!ready);
  m_pCanGetText->SetActive(ready);
  m_pRedDot->SetActive(ready);
  m_pTurntableProgress->SetRange(0, target);
  m_pTurntableProgress->SetValue(shown);
}

void ActivityTurntableIcon::PlayCompleteAnim() {
  // The pop-up queue starts over after the coins, and may find this still running.
  if (gain_.IsActive()) return;
  const auto fill = [this](float wins) { m_pTurntableProgress->SetValue(wins); };
  const int count = ActivityTurntableManager::Inst().GetCurLevelCount();
  gain_ = kit::JumpGain(*this, *m_pGetProp, *m_pGetEffect)
              .Append(ValueTo(*this, m_pTurntableProgress->Value(), count, 0.5f, fill))
              .Then([this] {
                m_pGetEffect->SetActive(false);
                // The flag must be cleared before the refresh, or the icon would drop back by one
                // win.
                ActivityTurntableManager::Inst().ResetShowGetPropAni();
                RefreshIcon();
              });
}
