/*
 * Gives the ad tests a game at its home screen with the sandbox's ad networks behind it. Configure
 * fills the options that the next start reads, while Set changes the sandbox at once. The two
 * counters collect what the callbacks of a video report, and a test compares them as a pair.
 */
#pragma once

#include <algorithm>

#include "drive/inspect.h"
#include "frame/player/user_data.h"
#include "sandbox/settings.h"
#include "services/ads/ad_mediation_manager.h"
#include "support/analytics_log.h"
#include "support/journey.h"

// The game at its home screen, on the sandbox's networks.
class AdsTest : public Journey {
 protected:
  static constexpr double kFirstLoadsSeconds = 7;

  static ADMediationManager& Ads() { return ADMediationManager::inst(); }
  static void Set(const std::string& key, const std::string& value) {
    // No value back means that the setting was taken. A failed ASSERT leaves only this function,
    // and the test itself runs on.
    ASSERT_EQ(sandbox::Set(key, value), std::nullopt);
  }
  static long Logged(std::string_view start) {
    return std::ranges::count_if(LoggedEvents(),
                                 [start](const auto& event) { return event.starts_with(start); });
  }
  static void SetWins(int wins) { UserData::Instance().m_pSolitaireMainData->m_nWinCard1Num = wins; }

  void Configure(const std::string& key, const std::string& value) { options.config[key] = value; }
  // The optional step is handed to the start, for state that must be there before the first ads
  // load.
  void StartAndLoad(const Action& prepare = nullptr) {
    StartAtHome(prepare);
    Wait(kFirstLoadsSeconds);
  }
  bool ShowVideo() {
    return Ads().ShowRV([this] { ++rewards; }, [this] { ++failures; });
  }

  int rewards = 0;
  int failures = 0;
};
