// What the ad facade tells analytics.

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "engine/motion/timer.h"
#include "engine/platform/preferences.h"
#include "frame/player/user_data.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/analytics/firebase_manager.h"

namespace {

constexpr const char* total_Ads_Revenue_001 = "Total_Ads_Revenue_001";  // a preference and an event
constexpr double kReportedRevenue = 0.01f;                              // a hair below 0.01
constexpr float kStoreDelay = 0.1f;

// Stands in for a missing currency code. The cast turns a negative number into a huge one, so 18
// and -1 both give kVHCountryNum_None, while 2 gives kVHCountryNum_En.
std::string LanguageName() {
  constexpr const char* kNames[] = {"None", "Zh", "En", "Ja",  "De", "Ru", "Pl", "Pt", "Fr",
                                    "Sp",   "It", "Ko", "Zht", "Nl", "Id", "Th", "Vi", "Ar"};
  const auto language = static_cast<std::size_t>(UserData::Instance().GetVHCountryNum());
  return fmt::format("kVHCountryNum_{}", kNames[language < std::size(kNames) ? language : 0]);
}

void LogLoadError(const char* event, EADLoadState state) {
  // The names follow the order of EADLoadState, whose value is the index; a state added there
  // needs its name here too.
  constexpr const char* kNames[] = {"None",          "Loading", "Internal_Error", "Invalid_Request",
                                    "Network_Error", "No_Fill"};
  if (state != EADLoadState::None)
    FirebaseManager::LogEventWithPara(event, "code", kNames[static_cast<int>(state)]);
}

}  // namespace

void ADMediationManager::LoadRevenue() {
  const std::string text = Preferences::Inst().GetString(total_Ads_Revenue_001);
  const char* end = text.data() + text.size();
  // Text left over after the number, an infinity or a NaN resets the total. An empty preference
  // parses nothing and leaves the total as it was.
  if (std::from_chars(text.data(), end, totalAds001).ptr != end || !std::isfinite(totalAds001))
    totalAds001 = 0;
}

void ADMediationManager::OnAdPaidEventCall(const std::string& type, double adValue,
                                           const std::string& adCountryCode) {
  const std::string currency = adCountryCode.empty() ? LanguageName() : adCountryCode;
  for (const char* event : {"OnPaidEvent", "ad_impression"}) {
    FirebaseManager::LogEvent(event, {{analytics::kParameterContentType, type},
                                      {analytics::kParameterValue, adValue},
                                      {analytics::kParameterCurrency, currency}});
  }
  totalAds001 += adValue;
  // Small payments add up before they are reported: 0.004 twice stays at 0.008, and a third makes
  // 0.012, which is sent whole before the sum starts again from 0.
  if (totalAds001 >= kReportedRevenue) {
    FirebaseManager::LogEvent(total_Ads_Revenue_001, {{analytics::kParameterValue, totalAds001},
                                                      {analytics::kParameterCurrency, "USD"}});
    totalAds001 = 0;
  }
  // The total is formatted when the timer fires, so what is stored is the sum as it stands then,
  // including a reset by the report above.
  After(*this, kStoreDelay,
        [this] { Preferences::Inst().SetString(total_Ads_Revenue_001, fmt::format("{}", totalAds001)); });
}

void ADMediationManager::DispatchFirebaseEventInterSuccess() const {
  FirebaseManager::LogEvent("AdInt_Success");
}
void ADMediationManager::DispatchFirebaseEventRVSuccess() const { FirebaseManager::LogEvent("AdRV_Success"); }
void ADMediationManager::DispatchFirebaseEventInterError() const {
  LogLoadError("AdInt_Failed", nIntersitialLoadState);
}
void ADMediationManager::DispatchFirebaseEventRVError() const { LogLoadError("AdRV_Failed", nRVLoadState); }
