/*
 * Runs the start of the game behind the logo. Init loads the records, settles what depends on them
 * and starts a routine, which waits for advertising and then calls jumpScene. That opens the home
 * screen or the table and plays the exit animation, whose last step is DestroySelf. UserData's
 * m_bIsShowingLogo is true from Init until then.
 */
#include "frame/root/logo_layer.h"

#include "engine/motion/clip_player.h"
#include "engine/motion/tween_animation.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/scene/node.h"
#include "events/rotation/activity_loop_manager.h"
#include "events/travel/activity_vayren_manager.h"
#include "events/wheel/activity_turntable_manager.h"
#include "frame/events/event_manager.h"
#include "frame/layers/layer_management.h"
#include "frame/player/user_data.h"
#include "frame/save/vh_save_data.h"
#include "frame/sound/audio_manager.h"
#include "frame/text/text_key.h"
#include "home/bonus/daily_bonus_manager.h"
#include "home/challenge/challenge_manager.h"
#include "home/rewards/reward_manager.h"
#include "home/themes/theme_layer_manager.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/google_ump_manager.h"
#include "services/store/google_pay_manager.h"

void CoverTallCanvas(Node& backdrop) {
  constexpr float kBackdropHeight = 1844;
  const Vec2 canvas = UserData::Instance().GetCanvasSize();
  // A canvas 2000 high resizes the backdrop to the whole canvas, width included; one 1800 high
  // leaves it as it was laid out.
  if (canvas.y > kBackdropHeight) backdrop.SetSize(canvas);
}

void LogoLayer::Init() {
  UserData& player = UserData::Instance();
  player.m_bIsShowingLogo = true;
  m_pLogoSpine->Play("play").ThenLoop("loop");
  // Comes before the steps below, which work on the player's data and the managers initialized
  // here.
  LoadRecords();
  RewardManager::Inst().GrantOwedRewards();
  AudioManager::Instance().init();
  player.CheckEveryDayTime();
  // A help status still at Cooming from an earlier run moves on to New at this start.
  if (player.GetHelpStatusType() == DataConstant::kHelpStatusType_Cooming) {
    player.SetHelpStatusType(DataConstant::kHelpStatusType_New);
  }
  CoverTallCanvas(*m_pLogoBg);
  StartRoutine(*this, DelayInitAD());
}

void LogoLayer::LoadRecords() {
  UserData::Instance().initData(Device::Inst().system_language);
  ThemeLayerManager::Inst().Initialize();
  ActivityVayrenManager::Inst().Initialize();
  ChallengeManager::Inst().Initialize();
  DailyBonusManager::Inst().Initialize();
  ActivityTurntableManager::Inst().Initialize();
  ActivityLoopManager::Inst().Initialize();
}

// The logo stays for at least a second. When advertising has not begun or the device is banned,
// the first screen follows without a further wait.
Routine LogoLayer::DelayInitAD() {
  co_await Seconds(1);
  GoogleUMPManager::Inst().InitUMP();
  const ADMediationManager& ads = ADMediationManager::inst();
  // A blocked device begins the start of advertising and never completes it.
  if (ads.bIsInit && !ads.isBanned) co_await Until([&ads] { return ads.m_bIsInitCompleted; });
  jumpScene();
}

namespace {

// Said once, over the first screen: a player who plays on should know that it is for nothing.
void WarnIfProgressCannotBeKept() {
  if (VHSaveData::CanWrite()) return;
  Log::Error("Cannot write in {}: progress will not be kept", DataFolder::Inst().PersistentDataPath());
  LayerManagement::Instance().ShowWarning(txt::kProgressNotKept);
}

}  // namespace

void LogoLayer::jumpScene() {
  AudioManager::Instance().PlayBGM(sound::kBackground);
  // The events sell too, and a request fails unless the store is ready by then. What it still owes is shown
  // over the first screen, which would close it under the logo.
  GooglePayManager::Inst().Initiliaze();
  // Despite its name, the flag is true once the table has been opened at start-up. The very first
  // start therefore goes to the table, after its sprites are loaded, and later ones go to the home
  // screen.
  if (UserData::Instance().m_pSolitaireMainData->m_bFirstEnterGame) {
    EventManager::Dispatch(VHEventType::ShowHomeLayer);
    WarnIfProgressCannotBeKept();
    m_pExitAnimation->Play();
    return;
  }
  ThemeLayerManager::Inst().InitGameSpriteAtlas(*this, [this] {
    EventManager::Dispatch(VHEventType::ShowGameLayer);
    WarnIfProgressCannotBeKept();
    // Set only when the table is shown, so a start that ends while the sprites load still counts
    // as the first.
    UserData::Instance().m_pSolitaireMainData->m_bFirstEnterGame = true;
    m_pExitAnimation->Play();
  });
}

void LogoLayer::DestroySelf() {
  // Cleared first, because destroying the node takes this component with it.
  UserData::Instance().m_bIsShowingLogo = false;
  GetNode().Destroy();
}
