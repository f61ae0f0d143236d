/*
 * Starts the pinata event with a given number of sticks and pinatas already broken, then shows its
 * screens. The break and the pack scenes go on from there by tapping and buying, so they run
 * through the game's own handling.
 */
#include "events/pinata/activity_pinata_manager.h"
#include "gallery/stage.h"

namespace {

// Sticks and breaks are put in after StartNewActivity, so that they change the record of the event
// just started.
void StartAtParty(Stage& stage, int sticks, int broken) {
  stage.StartAtHome([=] {
    ActivityPinataManager& party = ActivityPinataManager::Inst();
    party.StartNewActivity();
    party.GMAddProp(sticks);
    party.m_pActivityData->m_nBeatNum = broken;
    party.SetFirstShow();
    party.SetHelpShow();
  });
}

}  // namespace

GALLERY_SCENE(pinata_waiting) {
  StartAtParty(stage, 12, 0);
  stage.Open(ELayerName::ActivityPinataLayer);
  stage.Tap("ActivityPinataLayer/Box3");
  stage.Wait(1);
}

GALLERY_SCENE(pinata_one_stick_short) {
  // Holds one stick less than the next pinata takes, so the screen shows its bar at the last step
  // before full.
  StartAtParty(stage, 59, 1);
  stage.Open(ELayerName::ActivityPinataLayer);
  stage.Wait(1);
}

GALLERY_SCENE(pinata_break) {
  StartAtParty(stage, 120, 2);
  stage.Snap("home");
  stage.Open(ELayerName::ActivityPinataLayer);
  stage.Wait(1);
  stage.Snap("ready");
  stage.Tap("ActivityPinataLayer/m_pHitBtn");
  stage.Wait(1);
  stage.Snap("hanging");
  stage.Tap("ActivityPinataLayer/m_pBreakBtn");
  // The times run from the tap: the blow is caught at 0.52 seconds and the burst at 0.52 + 0.8 =
  // 1.32.
  stage.Wait(0.52);
  stage.Snap("blow");
  stage.Wait(0.8);
  stage.Snap("burst");
}

GALLERY_SCENE(pinata_pack) {
  StartAtParty(stage, 12, 0);
  stage.Open(ELayerName::ActivityPinataGiftLayer);
}

// Bought as the party screen is left: the sticks fly to its count.
GALLERY_SCENE(pinata_pack_bought) {
  StartAtParty(stage, 12, 0);
  stage.Open(ELayerName::ActivityPinataLayer);
  stage.Wait(1);
  // Leaving the party is what brings up the pack; no call here opens it, and Buy fails if its
  // button isn't there.
  stage.Tap("ActivityPinataLayer/m_pCloseBtn");
  stage.Wait(1);
  stage.Buy("ActivityPinataGiftLayer/m_pBuyBtn");
  stage.Wait(1);
}

GALLERY_SCENE(pinata_help) {
  stage.StartBare();
  stage.Open(ELayerName::ActivityPinataHelpLayer);
  stage.Wait(1);
}

// Near the end of the track the pack holds only what still fits.
GALLERY_SCENE(pinata_pack_last_sticks) {
  // 100 sticks against the 12 of the ordinary pack scene, so the offer shrinks to the room that is
  // left.
  StartAtParty(stage, 100, 0);
  stage.Open(ELayerName::ActivityPinataGiftLayer);
  stage.Snap("offer");
  stage.Buy("ActivityPinataGiftLayer/m_pBuyBtn");
  stage.Wait(1);
  stage.Snap("bought");
}
