// Start-up, the new day and saving: where the player's data meets every feature that has a record.

#include <algorithm>
#include <cmath>

#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "events/merge/merge_data.h"
#include "events/rotation/activity_loop_manager.h"
#include "events/travel/activity_vayren_manager.h"
#include "events/wheel/activity_turntable_manager.h"
#include "frame/events/event_manager.h"
#include "frame/player/language.h"
#include "frame/player/user_data.h"
#include "frame/save/vh_save_data.h"
#include "frame/vh_const_data.h"
#include "game/rules/game_data.h"
#include "home/bonus/daily_bonus_manager.h"
#include "home/challenge/challenge_manager.h"
#include "home/themes/theme_layer_manager.h"

using namespace DataConstant;

namespace {

constexpr float kBangsHeight = 60;
// Compared with the whole hardware name after ToUpper, so an entry must be in upper case to match.
constexpr std::string_view lowCpuNameArray[] = {"MT6580", "MT6737",  "MT6739", "MT6750",  "MT6761", "MT6762",
                                                "MT6765", "SC7731E", "SC9832", "MSM8917", "SDM439", "SDM450"};

}  // namespace

UserData::UserData()
    : m_pSolitaireMainData(std::make_unique<SolitaireMainData>()),
      m_pSolitaireCardData(std::make_unique<SolitaireCardData>()) {
  SetVHCountryNum(kVHCountryNum_En);  // for the texts shown before the player's record is loaded
}

UserData::~UserData() = default;

void UserData::initData(std::string system_language) {
  m_SystemLanguageStr = std::move(system_language);
  // A later call only takes over the language name; loading again would throw away unsaved
  // changes.
  if (std::exchange(m_bInitData, true)) return;
  CheckDeviceQuality();
  LoadData();
  GetLevelId();  // fixes the country's deals by the language that the game starts in
  MeasureScreen();
  // Set last, when the loaded records have taken the place of the constructor's defaults.
  bCanSaveData = true;
}

void UserData::CheckDeviceQuality() {
  const Device& device = Device::Inst();
  bIsLowQualityDevice = device.memory_megabytes <= VHConstData::LowMemoryTotalSize ||
                        std::ranges::count(lowCpuNameArray, ToUpper(device.hardware)) > 0;
}

void UserData::LoadData() {
  // Replaces the object made by the constructor, its English setting included, so a reference to
  // the old record must not be kept across this.
  m_pSolitaireMainData = VHSaveData::Inst().LoadOrNew<SolitaireMainData>(VHSaveDataType::SolitaireData);
  m_pSolitaireCardData = VHSaveData::Inst().LoadOrNew<SolitaireCardData>(VHSaveDataType::SolitaireCard);
  m_bIsDataChange = false;

  // A record that has a language keeps it, and no event is sent. Otherwise the system's language
  // is taken if it has texts, and English if not.
  if (GetVHCountryNum() != kVHCountryNum_None) return;
  const VHCountryNum language = GetSystemLanguage();
  if (!m_SystemLanguageStr.empty()) SetVHCountryNum(HasTexts(language) ? language : kVHCountryNum_En);
  EventManager::Dispatch(VHEventType::LanguageChanged);
}

VHCountryNum UserData::GetSystemLanguage() const {
  Log::Info("System language: {}", m_SystemLanguageStr);
  return LanguageNamed(m_SystemLanguageStr);
}

void UserData::MeasureScreen() {
  const Device& device = Device::Inst();
  // Above 1 when the screen has more pixels in height than the reference. m_fCanvasHeightScale
  // runs the other way: a canvas twice the reference height gives 0.5.
  ScreeScaleY = device.screen_size.y / kMinCanvasHeight;
  m_pCanvasSize = Scene::Inst().Canvas().Size();
  m_fCanvasWidth = m_pCanvasSize.x;
  m_fCanvasHeight = m_pCanvasSize.y;
  m_fCanvasHeightScale = kMinCanvasHeight / m_fCanvasHeight;

  // The strip above the safe area, with heights counted from the bottom: a screen of 2400 with a
  // safe area up to 2310 leaves 90.
  const float cut_out = device.screen_size.y - device.SafeArea().max.y;
  // An infinite strip would pass the second test alone, hence the first. Any cut-out that counts
  // moves the bars by the same 60, however tall it is.
  m_bIsBangs = std::isfinite(cut_out) && cut_out >= 1;
  m_nBangsHeight = m_bIsBangs ? kBangsHeight : 0;
}

// Counts from today and not from the old deadline, so several days away end in one reset. The best
// score and the features are left to CheckEveryDayTime.
void UserData::ResetEveryDayTime() {
  SolitaireMainData& main = Changed();
  main.m_pEveryDayTime = DateTime::Today().AddDays(1);
  main.m_bEveryDayFirstEnter = false;
  main.m_nWinNumToday = 0;
}

void UserData::CheckEveryDayTime() {
  // Opening the game again on the same day stops here, because the deadline is tomorrow's midnight
  // once the day has been reset.
  if (DateTime::Today() < Main().m_pEveryDayTime) return;
  ResetEveryDayTime();
  SetEveryDayBestScore(0);
  ChallengeManager::Inst().ResetEveryDay();
  ActivityTurntableManager::Inst().ResetEveryDay();
  MergeData::Instance().ResetOneAndOneIndex();
}

void UserData::SaveData() {
  // A record must be saved between BeginSet and EndSet to belong to the same set as the others,
  // such as a feature's progress and the gold it paid out.
  VHSaveData::Inst().BeginSet();
  ThemeLayerManager::Inst().SaveData();
  ActivityVayrenManager::Inst().SaveData();
  ChallengeManager::Inst().SaveData();
  DailyBonusManager::Inst().SaveData();
  ActivityTurntableManager::Inst().SaveData();
  ActivityLoopManager::Inst().SaveData();
  VHSaveData::Inst().SaveData(VHSaveDataType::SolitaireData, m_pSolitaireMainData);
  VHSaveData::Inst().SaveData(VHSaveDataType::SolitaireCard, m_pSolitaireCardData);
  VHSaveData::Inst().EndSet();
  // The request is cleared here and not in SaveIfAsked, so a direct save also settles it and the
  // end of the step does not write everything again.
  m_bIsDataChange = m_bIsSaveAsked = false;
}

void UserData::SaveIfAsked() {
  if (m_bIsSaveAsked) SaveData();
}
