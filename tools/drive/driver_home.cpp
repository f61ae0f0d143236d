/*
 * Starts the game and steps it until the home screen takes taps. The first-run flags can be set
 * only once the records are loaded, which bCanSaveData tells; `prepare` runs after them and may
 * change them again.
 */
#include "drive/driver.h"
#include "engine/scene/scene.h"
#include "events/travel/activity_vayren_manager.h"
#include "frame/layers/layer_management.h"
#include "frame/layers/scene_roots.h"
#include "frame/player/user_data.h"
#include "home/screen/home_layer.h"

namespace {

constexpr int kPatienceFrames = 20 * kStepsPerSecond;

bool HomeHasSettled() {
  const HomeLayer* home = CommonUIRoot().GetInChildren<HomeLayer>();
  if (!home || UserData::Instance().m_bIsShowingLogo || LayerManagement::Instance().IsOpening()) return false;
  // The last tagged layer decides, so a popup over the home screen counts as settled once it is
  // unlocked.
  return Scene::Inst().FindWithTag(kLayerTag).back()->Get<VHLayer>()->IsUnlocked();
}

}  // namespace

void Driver::StartAtHome(AppOptions options, const Action& prepare) {
  Start(std::move(options));
  while (!UserData::Instance().bCanSaveData) Step();
  SolitaireMainData& record = *UserData::Instance().m_pSolitaireMainData;
  record.m_bFirstEnterGame = record.m_bDidShowHowToPlayLayer = true;
  record.m_bDidShowFirstGuide = record.m_bEveryDayFirstEnter = true;
  ActivityVayrenManager::Inst().pActivityData->m_bHasFirstShow = true;
  if (prepare) prepare();
  WaitAtHome();
}

void Driver::WaitAtHome() {
  for (int frames = 0; !HomeHasSettled(); ++frames) {
    // Steps do nothing after a quit, but the count goes on, so the wait still ends.
    if (frames >= kPatienceFrames) throw DriverError("the home screen does not come to rest");
    Step();
  }
}
