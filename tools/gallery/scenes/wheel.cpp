/*
 * Photographs the wheel event from its announcement to the bonus. StartWithWheel writes the
 * event's record inside the start's callback, so each scene picks its stage of progress by two
 * numbers, spins made and levels won.
 */
#include "events/wheel/activity_turntable_manager.h"
#include "gallery/stage.h"

namespace {

void StartWithWheel(Stage& stage, int spins, int wins) {
  stage.StartAtHome([=] {
    ActivityTurntableData& record = *ActivityTurntableManager::Inst().m_pActivityData;
    record.m_nStartOpenLevel = 0;
    record.m_nFinishTurntableNum = spins;
    record.m_nCurFinishLevelNum = wins;
  });
}

}  // namespace

GALLERY_SCENE(wheel_announcement) {
  StartWithWheel(stage, 0, 1);
  stage.Snap("home");
  stage.Open(ELayerName::ActivityNewTurntableLayer);
  stage.Snap();
}

GALLERY_SCENE(wheel_waiting) {
  StartWithWheel(stage, 2, 1);
  stage.Open(ELayerName::ActivityTurntableLayer);
}

// Four spins are already recorded, so the one made here is the fifth and reaches the bonus.
GALLERY_SCENE(wheel_spin) {
  StartWithWheel(stage, 4, 8);
  stage.Open(ELayerName::ActivityTurntableLayer);
  stage.Snap("ready");
  stage.Tap("ActivityTurntableLayer/m_pStopBtn");
  stage.Wait(5.7);
  stage.Snap("prize");
  stage.Tap("ActivityTurntableLayer/m_pGetBtn");
  stage.Wait(0.4);
  stage.Snap("collect");
  stage.Wait(3.5);  // the fifth spin of the day brings the bonus
  stage.Snap("bonus");
}
