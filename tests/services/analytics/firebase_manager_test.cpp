/*
 * Checks what the analytics service is sent and how a remote value picks the country of the
 * levels. Each test prepares the sandbox before Start, because Start begins the fetch, and then
 * waits a second for the answers. Events are read back from the log in the data folder, where
 * their order and the kinds of their values can be seen.
 */
#include "services/analytics/firebase_manager.h"

#include <gmock/gmock.h>

#include "engine/platform/log.h"
#include "engine/scene/node.h"
#include "frame/player/player_fixture.h"
#include "sandbox/settings.h"
#include "services/account/firebase_auth_manager.h"
#include "support/analytics_log.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using AnalyticsTest = PlayerTest;

TEST_F(AnalyticsTest, EventsKeepTheirOrderAndTheKindsOfTheirValues) {
  FirebaseManager::Inst().Start();
  Wait(1);
  // The quotes and the line break must come back from the log unchanged, and the 0 of the next
  // event must stay a number.
  FirebaseManager::LogLevelEnd("Level_Failed", "level_7", "level_name", "level_\"7\"\n");
  FirebaseManager::LogEvent_1Parameter("Rv_EarnMore", 0);
  FirebaseManager::LogEvent("ad_impression", {{"value", 0.25}, {"currency", "USD"}});
  // The first event comes from Start itself, before any that the test logs.
  EXPECT_THAT(LoggedEvents(), ElementsAre("join_group group_id=spoon_welders",
                                          "level_end Level_Failed=level_7 level_name=level_\"7\"\n",
                                          "Rv_EarnMore levelId=0", "ad_impression value=0.25 currency=USD"));
}

TEST_F(AnalyticsTest, TheRemoteValueChoosesTheCountry) {
  constexpr int kByLanguage = DataConstant::kLevelCountryType_Us;
  const struct {
    const char* fetch;
    const char* value;
    int country;
  } kCases[] = {
      {"ok", "3", 3},
      {"ok", "", 1},
      {"ok", "0", kByLanguage},
      {"ok", "3x", kByLanguage},
      {"ok", "4294967298", 2},
      {"fail", "3", kByLanguage},
      {"stall", "3", kByLanguage},
  };
  for (const auto& each : kCases) {
    // Starts each case afresh, so a country chosen by the one before cannot stand in for a fetch
    // that fails or stalls.
    Reload();
    sandbox::Set("remote_config", each.fetch);
    sandbox::Set("VHCountryCode", each.value);
    FirebaseManager::Inst().Start();
    Wait(1);
    EXPECT_EQ(Player().GetLevelLanguage(), each.country) << each.fetch << " " << each.value;
  }
}

TEST_F(AnalyticsTest, WithoutTheServicesNothingStarts) {
  options.config = {{"sandbox.online_services", "fail"}, {"sandbox.VHCountryCode", "3"}};
  Reload();
  const LogCapture log;
  FirebaseManager::Inst().Start();
  Wait(1);
  // Listens before the login is tried, so the empty result below shows that it raised neither
  // event.
  Listen({VHEventType::OnLoginFailed, VHEventType::OnLoginCanceled});
  FirebaseAuthManager::Inst().GoogleLogin();
  FirebaseManager::LogEvent("Video_Completed");
  Wait(1);
  // The one error is for the whole run: the login and the event afterwards add none.
  EXPECT_EQ(log.Errors().size(), 1u);
  EXPECT_THAT(LoggedEvents(), IsEmpty());
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_EQ(Canvas().FindDeep("AccountSheet"), nullptr);
  // The settings hold the country code 3, but without the services it is not used.
  EXPECT_EQ(Player().GetLevelLanguage(), DataConstant::kLevelCountryType_Us);
}

}  // namespace
