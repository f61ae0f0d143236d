/*
 * Sends the game's events to the analytics service and brings the online services up in order. The
 * logging functions all end in LogEvent, which passes straight to the provider. Start runs a chain
 * of callbacks: the dependency check, then the analytics settings, then the default, fetch and
 * activation of the remote country code, which ends up in UserData. A failed check stops the chain
 * before any of those settings are made.
 */
#include "services/analytics/firebase_manager.h"

#include "engine/platform/log.h"
#include "frame/cloud/game_save_data_manager.h"
#include "frame/player/user_data.h"
#include "services/account/firebase_auth_manager.h"
#include "services/analytics/remote_config_service.h"
#include "services/provider.h"

namespace {

constexpr char kCountryCodeKey[] = "VHCountryCode";
constexpr int kSessionTimeoutMinutes = 30;

AnalyticsService& Analytics() { return Provider<AnalyticsService>::Get(); }
RemoteConfigService& RemoteConfig() { return Provider<RemoteConfigService>::Get(); }

}  // namespace

void FirebaseManager::LogEvent(Name event, const std::vector<AnalyticsParameter>& parameters) {
  Analytics().LogEvent(event, parameters);
}

void FirebaseManager::LogEventWithPara(Name event, Name parameter, const std::string& value) {
  LogEvent(event, {{parameter, value}});
}

void FirebaseManager::LogEvent_1Parameter(Name event, int levelid) {
  // The level goes out as text, so level 12 is sent as "12" and not as a number.
  LogEventWithPara(event, "levelId", std::to_string(levelid));
}

void FirebaseManager::LogEvent_1ParameterStr(Name event, const std::string& item_name) {
  LogEventWithPara(event, "item_name", item_name);
}

void FirebaseManager::LogLevelStart(Name parameter, const std::string& value) {
  LogEventWithPara(analytics::kEventLevelStart, parameter, value);
}

void FirebaseManager::LogLevelEnd(Name parameter, const std::string& value, Name second,
                                  const std::string& second_value) {
  LogEvent(analytics::kEventLevelEnd, {{parameter, value}, {second, second_value}});
}

void FirebaseManager::LogPostScore(Name parameter, const std::string& value) {
  LogEventWithPara(analytics::kEventPostScore, parameter, value);
}

void FirebaseManager::AnalyticsGroupJoin() {
  Log::Info("Logging a group join event.");
  LogEventWithPara(analytics::kEventJoinGroup, analytics::kParameterGroupId, "spoon_welders");
}

void FirebaseManager::Start() {
  // Added before the check, so sign-in changes are followed whatever status the check gives.
  Provider<AuthService>::Get().on_state_changed.Add(*this, [this] { AuthStateChange(); });
  Provider<OnlineCore>::Get().CheckAndFixDependencies(*this, [this](DependencyStatus status) {
    dependencyStatus = status;
    if (status != DependencyStatus::kAvailable) {
      return Log::Error("The online services are unavailable: status {}", static_cast<int>(status));
    }
    InitializeFirebase();
    // Comes after InitializeFirebase, which turns collection on.
    AnalyticsGroupJoin();
  });
}

void FirebaseManager::InitializeFirebase() {
  Analytics().SetCollectionEnabled(true);
  Analytics().SetUserProperty(analytics::kPropertySignUpMethod, "Google");
  Analytics().SetSessionTimeout(kSessionTimeoutMinutes);
  // Says that the analytics settings are made, not that the remote country code has arrived, since
  // that comes through later callbacks.
  firebaseInitialized = true;
  // The fetch waits for this callback, so the default is in place before a fetched value can
  // replace it.
  RemoteConfig().SetDefault(kCountryCodeKey, DataConstant::kLevelCountryType_Ch, *this,
                            [this] { GetVHCountryCodeFromFirebase(); });
  FirebaseAuthManager::Inst().Initialize();
  GameSaveDataManager::Inst().Initialize();
}

void FirebaseManager::AuthStateChange() {
  const std::string user = Provider<AuthService>::Get().CurrentUserId();
  // True only on a sign-out: going from "a" to an empty id logs, while "a" to "b", or a repeated
  // empty id, does not.
  if (user != m_pUser && user.empty()) Log::Info("-------------");
  m_pUser = user;
}

void FirebaseManager::GetVHCountryCodeFromFirebase() {
  RemoteConfig().Fetch(*this, [this](bool fetched) { FetchComplete(fetched); });
}

void FirebaseManager::FetchComplete(bool fetched) {
  // A failed fetch activates nothing and leaves the player's country type as it was.
  if (!fetched) return;
  RemoteConfig().Activate(*this, [] {
    if (const auto code = RemoteConfig().GetInteger(kCountryCodeKey)) {
      UserData::Instance().eLevelCountryType =
          static_cast<DataConstant::LevelCountryType>(static_cast<int>(*code));
    }
  });
}
