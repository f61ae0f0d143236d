#pragma once

#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "services/analytics/analytics_service.h"
#include "services/online_core.h"

// Starts the online services, fetches the one remote value, and sends the game's analytics events.
class FirebaseManager : public Singleton<FirebaseManager> {
 public:
  using Name = const std::string&;

  // These work whether or not the services have started.
  static void LogEvent(Name event, const std::vector<AnalyticsParameter>& parameters = {});
  static void LogEvent_1Parameter(Name event, int levelid);
  static void LogEvent_1ParameterStr(Name event, const std::string& item_name);
  static void LogEventWithPara(Name event, Name parameter, const std::string& value);
  static void LogLevelStart(Name parameter, const std::string& value);
  static void LogLevelEnd(Name parameter, const std::string& value, Name second,
                          const std::string& second_value);
  static void LogPostScore(Name parameter, const std::string& value);
  static void AnalyticsGroupJoin();

  // When the device cannot run the services, they all stay off for this run.
  void Start();

  DependencyStatus dependencyStatus = DependencyStatus::kUnavailableOther;
  bool firebaseInitialized = false;

 private:
  void InitializeFirebase();
  void GetVHCountryCodeFromFirebase();
  void FetchComplete(bool fetched);
  void AuthStateChange();

  std::string m_pUser;  // the id last seen signed in
};
