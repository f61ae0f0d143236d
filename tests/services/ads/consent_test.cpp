/*
 * Follows the consent form from the start of the game to what the ad adapters are told. The
 * fixture captures the log from its construction on, and Told turns the adapters' lines into one
 * string. The tests cover a required choice, a place where none is required, and failures on the
 * way to the form.
 */
#include "engine/platform/log.h"
#include "frame/text/game_text.h"
#include "services/ads/ads_fixture.h"
#include "services/ads/google_ump_manager.h"

namespace {

class Consent : public AdsTest {
 protected:
  static GoogleUMPManager& Manager() { return GoogleUMPManager::Inst(); }

  // What the adapters were told since the last call.
  std::string Told() {
    // The 12 is the length of "Ad adapter: ", so only the message itself is kept.
    std::string told;
    for (const std::string& line : log_->Lines()) {
      if (line.starts_with("Ad adapter: ")) told += line.substr(12) + ";";
    }
    // A new capture replaces the old one, so each call returns only what was logged after the one
    // before.
    log_.emplace();
    return told;
  }

 private:
  std::optional<LogCapture> log_{std::in_place};
};

TEST_F(Consent, TheAdaptersHearTheRealChoiceWhichIsRemembered) {
  Configure("sandbox.consent", "required");
  Start();
  WaitFor("ConsentSheet");
  Wait(3);
  // Three seconds with the sheet open have not started the ads: they wait for the answer.
  EXPECT_FALSE(Ads().bIsInit);
  Tap("ConsentSheet/Decline");
  EXPECT_EQ(Told(), "user consent false;GDPR v1.0.0 false;gdpr.consent false;");
  WaitFor("AdBanner");

  Restart();
  WaitFor("AdBanner");
  EXPECT_FALSE(IsShowing("ConsentSheet"));
  EXPECT_EQ(Told(), "");

  Manager().ShowPrivacyOptionsForm([this] { ++rewards; });
  // A second request while the first is still open is dropped, and its callback never runs; the
  // pair (1, 0) below shows it.
  Manager().ShowPrivacyOptionsForm([this] { ++failures; });
  WaitFor("ConsentSheet");
  Tap("ConsentSheet/Accept");
  EXPECT_EQ(Told(), "user consent true;GDPR v1.0.0 true;gdpr.consent true;");
  EXPECT_EQ(std::pair(rewards, failures), std::pair(1, 0));
}

TEST_F(Consent, WhereItIsNotRequiredNobodyIsAskedAndNothingIsSold) {
  Start();
  WaitFor("AdBanner");
  EXPECT_FALSE(Manager().IsPrivacyOptionsRequired());
  EXPECT_EQ(Told(), "do not sell true;CCPA true;privacy.consent false;");
}

TEST_F(Consent, AFailedStepStillStartsAdvertising) {
  Configure("sandbox.consent", "required");
  for (const char* step : {"sandbox.consent_update", "sandbox.consent_form"}) {
    Configure(step, "fail");
    Start();
    WaitFor("AdBanner");
    EXPECT_EQ(Told(), "");
    // Takes the failure away again, so that the next round fails at the form alone.
    options.config.erase(step);
    // Only the first game is stopped here; the second stays open for the request for the privacy
    // form after the loop.
    if (step == std::string("sandbox.consent_update")) Stop();
  }
  Manager().ShowPrivacyOptionsForm([this] { ++failures; });
  Wait(0.6);
  EXPECT_TRUE(ShowsText(GameText::Get(txt::kNoValidResponse)));
  EXPECT_EQ(failures, 1);
}

}  // namespace
